#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// Traffic and vehicle package: removes a traffic vehicle once it is left far behind. While enabled,
// each frame it destroys its own object when that is farther than `distance` from `center` (the
// player, as the scene sets it). Without a center it removes nothing.
class Despawner : public engine::Component {
public:
    engine::Handle<engine::SceneObject> center;
    float distance = 300.0f;

protected:
    void update() override;
};

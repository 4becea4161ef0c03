#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// A water zone: the on-foot character (tagged "dambul") swims while inside, its footsteps muted;
// leaving, it walks again with its footsteps heard.
class Swimming : public engine::Component {
public:
    engine::Handle<engine::SceneObject> animPivot;  // the character: its animator and walker

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void swim(engine::Collider& other, bool inside);
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// The interior's opening: the chair (`Ator`) holds the player with its box collider for the first
// second of the scene, then lets go. Not the start menu's operation of that name: a component of
// the interior scenes.
class StartScene : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Ator;

    static constexpr double kHeldFor = 1.0;

    void ator_sit();
    void ator_Box_false();

protected:
    void start() override;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// Lets the girl's animation run only while the player is in this trigger: her animator is switched
// off before the first frame, on when the player comes in and off when the player leaves.
class fartrigger2 : public engine::Component {
public:
    engine::Handle<engine::SceneObject> girl;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void start() override;

private:
    void animate(engine::Collider& other, bool on);

    engine::Handle<engine::Animator> animator_;
};

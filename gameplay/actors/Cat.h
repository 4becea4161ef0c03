#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// The cat. The player coming near startles it once: its run animation ("CatRun") and its sound,
// and its trigger goes off. The run itself begins with `catTrue`, which the scene calls: from then
// on every physics step moves the model towards `target` at `speed` and calls `catTrue` again 5 s
// later, so from 5 s into the run `catTrue` keeps the cat's own object at its spot every step (at
// most one call pending per step of the last 5 s) while the model walks on to the target.
class Cat : public engine::Component {
public:
    engine::Handle<engine::Animator> AnimObject;
    float speed = 5.0f;  // metres per second
    engine::Handle<engine::SceneObject> target;

    static constexpr double kRecallAfter = 5.0;

    bool running() const { return isClicked_; }

    void catTrue();

    void onTriggerEnter(engine::Collider& other) override;

protected:
    void fixedUpdate() override;

private:
    bool isClicked_ = false;
};

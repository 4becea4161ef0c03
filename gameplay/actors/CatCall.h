#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
class SceneObject;
}  // namespace engine

// A runner called by a button: once armed (`func1`) and at least 8 m from its target (the object
// tagged "GirlTarget"), it switches its agent on and dashes to where the target stood; within 2 m
// it stops, falls ("Falling") and is held at the fall spot for as long as it stays that close. The
// call button shows while the character is in its trigger.
class CatCall : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Player;  // the run target
    engine::Handle<engine::Animator> anim;        // the runner's animation; also carries its capsule
    engine::Handle<engine::AudioSource> Audio;
    engine::Handle<engine::SceneObject> but;

    static constexpr float kFallWithin = 2.0f;
    static constexpr float kRunFrom = 8.0f;

    bool runPending() const { return !isClicked_; }

    void func1();
    void myau();
    void GirlTalk();
    void MardTransform();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void start() override;
    void update() override;

private:
    void fall(engine::NavMeshAgent& walker);
    void run(engine::NavMeshAgent& walker, engine::SceneObject& goal);
    void showButton(engine::Collider& other, bool shown);

    engine::Handle<engine::NavMeshAgent> agent_;
    bool isClicked_ = true;  // true: no run pending
};

/*
 * Compares the distance to the target each frame and chooses between falling, starting a run and
 * doing nothing. isClicked_ links the parts: func1 clears it to arm a run, and run sets it again,
 * so one arming gives one dash. The remaining ops and the trigger handlers act on the sound,
 * animation, target and button without touching that flag.
 */
#include "gameplay/actors/CatCall.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::Vector3;

constexpr Vector3 kFallSpot{1051.777f, 17.61744f, 446.9494f};
constexpr Vector3 kFallenCentre{0.0f, 1.29f, 0.0f};
constexpr Vector3 kManSpot{-5.394f, -1.36954f, -2.585f};

}  // namespace

void CatCall::start() {
    // Replaces whatever the Player field was given in content.
    Player = runtime().findWithTag("GirlTarget");
    agent_ = object().getComponent<engine::NavMeshAgent>();
    NEED(button, but);
    // The button starts hidden; the trigger handlers show and hide it from then on.
    button->setActive(false);
}

void CatCall::onTriggerEnter(engine::Collider& other) { showButton(other, true); }
void CatCall::onTriggerExit(engine::Collider& other) { showButton(other, false); }

void CatCall::showButton(engine::Collider& other, bool shown) {
    if (!other.object().compareTag("dambul")) return;
    NEED(button, but);
    button->setActive(shown);
}

void CatCall::func1() { isClicked_ = false; }

void CatCall::myau() {
    NEED(sound, Audio);
    sound->play();
}

void CatCall::GirlTalk() {
    NEED(animator, anim);
    animator->setBool("Talk", true);
}

void CatCall::MardTransform() {
    NEED(goal, Player);
    // This moves the target, not the runner, so the next update measures its distance to the new
    // place.
    goal->transform().setPositionAndRotation(kManSpot, engine::Quaternion::identity());
}

void CatCall::update() {
    NEED(goal, Player);
    const float d = Vector3::distance(transform().position(), goal->transform().position());
    const bool falls = d <= kFallWithin;
    // The two cases cannot both hold, as 2 is below 8. At 1.5 m she falls, at 9 m an armed run
    // starts, and at 5 m nothing happens and an armed run keeps waiting.
    const bool starts = d >= kRunFrom && !isClicked_;
    if (!falls && !starts) return;
    engine::NavMeshAgent* walker = agent_.get();
    if (!walker) {
        needPart<engine::NavMeshAgent>(object());
        return;
    }
    if (falls) fall(*walker);
    else run(*walker, *goal);
}

// Held at the fall spot every frame it stays within reach.
void CatCall::fall(engine::NavMeshAgent& walker) {
    // Switched off first, so the agent does not steer while the position is set by hand.
    // isClicked_ is left alone: a run armed during the fall starts once the distance reaches 8 m.
    walker.setEnabled(false);
    NEED(animator, anim);
    // The animator's object is what gets moved, while update measures from this component's
    // object.
    animator->transform().setPosition(kFallSpot);
    auto* capsule = needPart<engine::CapsuleCollider>(animator->object(), "anim");
    if (!capsule) return;
    // Set once: the shape is only rebuilt when it changes, not every frame the runner lies there.
    if (capsule->center() != kFallenCentre) capsule->setCenter(kFallenCentre);
    animator->play("Falling");
}

// The destination is where the target stands now; it is not followed afterwards.
void CatCall::run(engine::NavMeshAgent& walker, engine::SceneObject& goal) {
    // Undoes the switch-off made in fall, before the agent is given its destination.
    walker.setEnabled(true);
    NEED(animator, anim);
    animator->play("RunFwdStart_R135");
    // Without this, every later frame at 8 m or more would restart the animation and reset the
    // destination.
    isClicked_ = true;
    walker.setDestination(goal.transform().position());
}

ENGINE_CLASS(CatCall) {
    c.field("Player", &CatCall::Player)
        .field("anim", &CatCall::anim)
        .field("Audio", &CatCall::Audio)
        .field("but", &CatCall::but)
        .op("func1", &CatCall::func1)
        .op("myau", &CatCall::myau)
        .op("GirlTalk", &CatCall::GirlTalk)
        .op("MardTransform", &CatCall::MardTransform);
}

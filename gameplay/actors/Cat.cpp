/*
 * Runs two separate reactions: the trigger starts the animation and sound, while catTrue starts
 * the movement by setting the flag that fixedUpdate waits for. fixedUpdate then schedules catTrue
 * again, so the two keep each other going.
 */
#include "gameplay/actors/Cat.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::Vector3;

constexpr Vector3 kSpot{82.26f, 13.397f, -21.54f};
constexpr float kSpotYaw = 213.5f;
constexpr Vector3 kRunningTrigger{0.0f, 136.311f, 0.0f};

}  // namespace

void Cat::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Animal")) return;
    NEED(model, AnimObject);
    model->setBool("CatRun", true);
    auto* sound = needPart<engine::AudioSource>(object());
    if (!sound) return;
    sound->play();
    // Reached only when the object has an AudioSource; without one the trigger stays enabled and a
    // later entry sets the animation again.
    if (auto* trigger = needPart<engine::BoxCollider>(object())) trigger->setEnabled(false);
}

void Cat::catTrue() {
    // Nothing here clears this flag, so once set the movement goes on for the life of the
    // component.
    isClicked_ = true;
    transform().setPositionAndRotation(kSpot, engine::Quaternion::euler(0.0f, kSpotYaw, 0.0f));
    NEED(model, AnimObject);
    model->setBool("CatRun", false);
    // From 5 s into the run this comes every physics step; the shape changes only the first time.
    auto* trigger = needPart<engine::BoxCollider>(object());
    if (trigger && trigger->size() != kRunningTrigger) trigger->setSize(kRunningTrigger);
}

void Cat::fixedUpdate() {
    if (!isClicked_) return;
    NEED(model, AnimObject);
    NEED(goal, target);
    engine::Transform& t = model->transform();
    // This moves the animator's transform, while catTrue places the component's own. At speed 5
    // and a deltaTime of 0.02 s the step is 0.1 m, and moveTowards stops at the goal without
    // passing it.
    t.setPosition(Vector3::moveTowards(t.position(), goal->transform().position(),
                                       speed * runtime().time().deltaTime()));
    invoke("catTrue", kRecallAfter);
}

ENGINE_CLASS(Cat) {
    c.field("AnimObject", &Cat::AnimObject)
        .field("speed", &Cat::speed)
        .field("target", &Cat::target)
        .op("catTrue", &Cat::catTrue);
}

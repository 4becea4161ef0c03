/*
 * Drives a chaser through its agent: start holds it, a trigger entry releases it, and update
 * renews the destination and passes the speed to the animator. A collision with the right tag
 * schedules its destruction.
 */
#include "gameplay/actors/Follow_Me.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/NumberFormat.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/navigation/NavMeshAgent.h"

void Follow_Me::start() {
    NEED(walker, enemy);
    // Stopped rather than disabled, so update can go on giving it destinations before it wakes.
    walker->setIsStopped(true);
}

void Follow_Me::update() {
    NEED(walker, enemy);
    NEED(target, Player);
    // The destination follows the target also while the chaser still sleeps.
    walker->setDestination(target->transform().position());
    auto* anim = needPart(animator_, walker->object(), "enemy");
    if (!anim) return;
    // A squared speed: the state graph's thresholds are squared speeds too.
    const float speed = walker->velocity().sqrMagnitude();
    anim->setFloat("Speed", speed);
    log().log(engine::format::fixed(speed, 2), name());
}

void Follow_Me::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    NEED(walker, enemy);
    // The trigger stays on, so each later entry by the player plays the sound again.
    walker->setIsStopped(false);
    NEED(sound, SFX);
    sound->play();
}

void Follow_Me::onCollisionEnter(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.gameObject();
    if (!other || !other->compareTag("Xlinq")) return;
    // Scheduled before the sound is fetched, so the death does not depend on it; the delay leaves
    // the object in place while the sound starts.
    runtime().destroy(object(), kDeathSeconds);
    NEED(sound, Monster_Die);
    sound->play();
}

ENGINE_CLASS(Follow_Me) {
    c.field("enemy", &Follow_Me::enemy)
        .field("Player", &Follow_Me::Player)
        .field("SFX", &Follow_Me::SFX)
        .field("Monster_Die", &Follow_Me::Monster_Die);
}

/*
 * Steers an agent to a moving target and sets animator flags. DiannaWaking starts the walk, update
 * renews the destination and ends the walk on arrival, and both go through steer. The other ops
 * only touch the animator, so calling them in mid-walk does not stop the steering.
 */
#include "gameplay/actors/DianchoWalk.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

void DianchoWalk::start() {
    animator_ = object().getComponent<engine::Animator>();
    walking_ = false;
}

void DianchoWalk::DiannaWaking() {
    // The walk begins only if steer found both target and agent; otherwise the call has no effect
    // on walking_.
    if (steer()) walking_ = true;
}

// The destination follows the target every frame; the agent keeps the last one once she arrived.
void DianchoWalk::update() {
    // steer also guards the use of target below. If it fails, walking_ stays true and the walk
    // resumes once both are found.
    if (!walking_ || !steer()) return;
    // At exactly 2 m she still walks; at 1.99 m she has arrived.
    if (engine::Vector3::distance(transform().position(), target->transform().position()) >= kArrived) return;
    walking_ = false;
    if (engine::Animator* a = animator()) a->setBool("Walk&Idle", true);
}

bool DianchoWalk::steer() {
    engine::SceneObject* goal = need(target, "target");
    if (!goal) return false;
    engine::NavMeshAgent* walker = need(agent, "agent");
    if (!walker) return false;
    walker->setDestination(goal->transform().position());
    return true;
}

void DianchoWalk::DiannaWaking2() {
    engine::Animator* a = animator();
    if (!a) return;
    a->play("girl_idle2");
    // Clears the flag that update sets on arrival.
    a->setBool("Walk&Idle", false);
}

void DianchoWalk::DiannaDance() {
    if (engine::Animator* a = animator()) a->setBool("Dance", true);
}

void DianchoWalk::WALK() {
    if (engine::Animator* a = animator()) a->play("girl_idle2");
}

// Her own animator, taken before the first frame.
engine::Animator* DianchoWalk::animator() {
    // Falls back to a new lookup when the handle taken in start gives nothing; that can fail too,
    // so callers test for null.
    if (engine::Animator* a = animator_.get()) return a;
    return needPart<engine::Animator>(object());
}

ENGINE_CLASS(DianchoWalk) {
    c.field("target", &DianchoWalk::target)
        .field("agent", &DianchoWalk::agent)
        .op("DiannaWaking", &DianchoWalk::DiannaWaking)
        .op("DiannaWaking2", &DianchoWalk::DiannaWaking2)
        .op("DiannaDance", &DianchoWalk::DiannaDance)
        .op("WALK", &DianchoWalk::WALK);
}

/*
 * Plays one fixed animator state on every trigger entry, whichever collider causes it.
 */
#include "gameplay/world/PlayAnim.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"

void PlayAnim::onTriggerEnter(engine::Collider&) {
    NEED(animator, anim);
    animator->play("Rain_Anim");
}

ENGINE_CLASS(PlayAnim) { c.field("anim", &PlayAnim::anim); }

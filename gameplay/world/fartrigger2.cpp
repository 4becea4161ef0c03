/*
 * Keeps the girl's animator running only while the player's collider is inside. start() caches the
 * animator that both trigger handlers then switch through animate().
 */
#include "gameplay/world/fartrigger2.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

void fartrigger2::start() {
    NEED(her, girl);
    // Uses getComponent, not needPart, because the animator is optional; the handle is checked at
    // each use.
    animator_ = her->getComponent<engine::Animator>();
    // Off from the start, so she holds still until the first entry.
    if (engine::Animator* a = animator_.get()) a->setEnabled(false);
}

void fartrigger2::onTriggerEnter(engine::Collider& other) { animate(other, true); }
void fartrigger2::onTriggerExit(engine::Collider& other) { animate(other, false); }

// A girl without an animator simply stays as she is.
void fartrigger2::animate(engine::Collider& other, bool on) {
    if (!other.object().compareTag("Player")) return;
    if (engine::Animator* a = animator_.get()) a->setEnabled(on);
}

ENGINE_CLASS(fartrigger2) { c.field("girl", &fartrigger2::girl); }

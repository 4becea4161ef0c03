/*
 * Picks an animator state from nmbr and plays it on this object. When nothing was picked, it
 * returns before looking for the animator.
 */
#include "gameplay/world/Xpvel.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"

void Xpvel::onCollisionEnter(const engine::Collision& collision) {
    const char* state = nullptr;
    // The state stays null for other modes, and in mode 1 for a collision without an object or
    // with another tag.
    if (nmbr == 0) state = "Hit_Two";
    else if (nmbr == 1 && collision.gameObject() && collision.gameObject()->compareTag("dambul")) state = "Jartvel";
    if (!state) return;
    auto* animator = needPart<engine::Animator>(object());
    if (animator) animator->play(state);
}

ENGINE_CLASS(Xpvel) { c.field("nmbr", &Xpvel::nmbr); }

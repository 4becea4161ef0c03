/*
 * Turns one character's swimming animation and footsteps over as it crosses the zone's edge. Enter
 * and exit both go through swim, differing only in the flag, and the parts come from animPivot,
 * not from the collider that crossed.
 */
#include "gameplay/world/Swimming.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "packages/traffic/WalkerCharacter.h"

void Swimming::onTriggerEnter(engine::Collider& other) { swim(other, true); }
void Swimming::onTriggerExit(engine::Collider& other) { swim(other, false); }

void Swimming::swim(engine::Collider& other, bool inside) {
    if (!other.object().compareTag("dambul")) return;
    NEED(character, animPivot);
    auto* walker = needPart<WalkerCharacter>(*character, "animPivot");
    if (!walker) return;
    // Both parts are fetched before either is changed, so a character lacking one is left as it
    // was.
    auto* animator = needPart<engine::Animator>(*character, "animPivot");
    if (!animator) return;
    // In the water the steps go quiet before the swimming starts; out of it, the other way round.
    if (inside) {
        walker->footsteps = false;
        animator->setBool("Swiming", true);
    } else {
        animator->setBool("Swiming", false);
        walker->footsteps = true;
    }
}

ENGINE_CLASS(Swimming) { c.field("animPivot", &Swimming::animPivot); }

/*
 * Registers a set of rider pose targets by name and adds no behaviour of its own. The nineteen
 * names are the same ones BikerAnimationController registers for its pose targets, so a pose goes
 * by one name in both classes.
 */
#include "bike/BikerAnimationTargets.h"

#include "engine/core/ClassRegistry.h"

using Torvenix::BikerAnimationTargets;

// The macro is used at global scope with the unqualified class name, which is why the using
// declaration above is needed.
ENGINE_CLASS_NAMED(BikerAnimationTargets, BikerAnimationTargets, "BikerAnimationTargets") {
    // Each string is separate from the member beside it: renaming a pose target means changing
    // both here, and in the controller's registration too if the names are to stay alike.
    c.field("hipIdleTarget", &BikerAnimationTargets::hipIdleTarget)
        .field("hipNormalSpeedTarget", &BikerAnimationTargets::hipNormalSpeedTarget)
        .field("hipHighSpeedTarget", &BikerAnimationTargets::hipHighSpeedTarget)
        .field("hipInAirTarget", &BikerAnimationTargets::hipInAirTarget)
        .field("hipReverseTarget", &BikerAnimationTargets::hipReverseTarget)
        .field("spineIdleTarget", &BikerAnimationTargets::spineIdleTarget)
        .field("spineNormalSpeedTarget", &BikerAnimationTargets::spineNormalSpeedTarget)
        .field("spineHighSpeedTarget", &BikerAnimationTargets::spineHighSpeedTarget)
        .field("spineReverseTarget", &BikerAnimationTargets::spineReverseTarget)
        .field("leftlegIdleTarget", &BikerAnimationTargets::leftlegIdleTarget)
        .field("leftlegInMotionTarget", &BikerAnimationTargets::leftlegInMotionTarget)
        .field("leftlegReverseTarget", &BikerAnimationTargets::leftlegReverseTarget)
        .field("rightlegIdleTarget", &BikerAnimationTargets::rightlegIdleTarget)
        .field("rightlegInMotionTarget", &BikerAnimationTargets::rightlegInMotionTarget)
        .field("rightlegReverseTarget", &BikerAnimationTargets::rightlegReverseTarget)
        .field("leftHandTarget", &BikerAnimationTargets::leftHandTarget)
        .field("rightHandTarget", &BikerAnimationTargets::rightHandTarget)
        .field("leftHandReverseTarget", &BikerAnimationTargets::leftHandReverseTarget)
        .field("rightHandReverseTarget", &BikerAnimationTargets::rightHandReverseTarget);
}

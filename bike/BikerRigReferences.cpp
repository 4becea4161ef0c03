/*
 * Publishes the members of BikerRigReferences to the class registry, pairing each with the text
 * name it is known by there; it runs no logic of its own.
 */
#include "bike/BikerRigReferences.h"

#include "engine/core/ClassRegistry.h"

using Torvenix::BikerRigReferences;

ENGINE_CLASS_NAMED(BikerRigReferences, BikerRigReferences, "BikerRigReferences") {
    // Each string repeats its member's spelling, with the capital that the leg and hand rigs start
    // with and the other members don't. The compiler checks the member pointer but not the string,
    // so a renamed member needs its string changed by hand.
    c.field("hipRig", &BikerRigReferences::hipRig)
        .field("spineRig", &BikerRigReferences::spineRig)
        .field("RightLegRig", &BikerRigReferences::RightLegRig)
        .field("LeftLegRig", &BikerRigReferences::LeftLegRig)
        .field("RightHandRig", &BikerRigReferences::RightHandRig)
        .field("LeftHandRig", &BikerRigReferences::LeftHandRig)
        .field("headRig", &BikerRigReferences::headRig)
        .field("hipTarget", &BikerRigReferences::hipTarget)
        .field("spineRootTarget", &BikerRigReferences::spineRootTarget)
        .field("spineTipTarget", &BikerRigReferences::spineTipTarget)
        .field("rightLegTarget", &BikerRigReferences::rightLegTarget)
        .field("rightLegHint", &BikerRigReferences::rightLegHint)
        .field("leftLegTarget", &BikerRigReferences::leftLegTarget)
        .field("leftLegHint", &BikerRigReferences::leftLegHint)
        .field("rightHandTarget", &BikerRigReferences::rightHandTarget)
        .field("rightHandHint", &BikerRigReferences::rightHandHint)
        .field("leftHandTarget", &BikerRigReferences::leftHandTarget)
        .field("leftHandHint", &BikerRigReferences::leftHandHint)
        .field("headLookAtTarget", &BikerRigReferences::headLookAtTarget);
}

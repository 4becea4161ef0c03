/*
 * Registers the fifteen body handles of RagdollReference by name and does nothing more.
 */
#include "bike/RagdollReference.h"

#include "engine/core/ClassRegistry.h"

using Torvenix::RagdollReference;

ENGINE_CLASS_NAMED(RagdollReference, RagdollReference, "RagdollReference") {
    // All fifteen members have the same type, so a string paired with the wrong one, left for
    // right say, still compiles. Check each pair by eye when this list changes.
    c.field("hips", &RagdollReference::hips)
        .field("leftUpperLeg", &RagdollReference::leftUpperLeg)
        .field("leftLowerLeg", &RagdollReference::leftLowerLeg)
        .field("leftFoot", &RagdollReference::leftFoot)
        .field("rightUpperLeg", &RagdollReference::rightUpperLeg)
        .field("rightLowerLeg", &RagdollReference::rightLowerLeg)
        .field("rightFoot", &RagdollReference::rightFoot)
        .field("chest", &RagdollReference::chest)
        .field("leftUpperArm", &RagdollReference::leftUpperArm)
        .field("leftLowerArm", &RagdollReference::leftLowerArm)
        .field("leftHand", &RagdollReference::leftHand)
        .field("rightUpperArm", &RagdollReference::rightUpperArm)
        .field("rightLowerArm", &RagdollReference::rightLowerArm)
        .field("rightHand", &RagdollReference::rightHand)
        .field("head", &RagdollReference::head);
}

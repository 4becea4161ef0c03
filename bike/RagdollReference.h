/*
 * Holds one rigid body handle for each part of the ragdoll and has no methods.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"

namespace Torvenix {

// The rider ragdoll's fifteen bodies, named for content work; nothing in the game reads them.
class RagdollReference : public engine::Component {
public:
    // The order runs from the hips through the legs to the chest, arms and head, with three bodies
    // a limb from its root to its end.
    engine::Handle<engine::Rigidbody> hips;
    engine::Handle<engine::Rigidbody> leftUpperLeg;
    engine::Handle<engine::Rigidbody> leftLowerLeg;
    engine::Handle<engine::Rigidbody> leftFoot;
    engine::Handle<engine::Rigidbody> rightUpperLeg;
    engine::Handle<engine::Rigidbody> rightLowerLeg;
    engine::Handle<engine::Rigidbody> rightFoot;
    // The chest is the one trunk body besides the hips; the neck has none.
    engine::Handle<engine::Rigidbody> chest;
    engine::Handle<engine::Rigidbody> leftUpperArm;
    engine::Handle<engine::Rigidbody> leftLowerArm;
    engine::Handle<engine::Rigidbody> leftHand;
    engine::Handle<engine::Rigidbody> rightUpperArm;
    engine::Handle<engine::Rigidbody> rightLowerArm;
    engine::Handle<engine::Rigidbody> rightHand;
    engine::Handle<engine::Rigidbody> head;
};

}  // namespace Torvenix

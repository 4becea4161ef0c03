/*
 * Groups the rider rig's seven constraints with the twelve scene objects named as their targets
 * and hints, as handles and nothing else.
 */
#pragma once
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/MultiParentConstraint.h"
#include "engine/anim/TwistChainConstraint.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Torvenix {

// The rider rig's constraints and their targets gathered in one place for content work; nothing reads them.
class BikerRigReferences : public engine::Component {
public:
    engine::Handle<engine::MultiParentConstraint> hipRig;
    // A twist chain is driven from both its ends, so the spine has a root and a tip target below
    // where the hips have one target.
    engine::Handle<engine::TwistChainConstraint> spineRig;
    // Two-bone IK brings the end of a limb to its target but leaves the middle joint free to
    // swing, so each limb also has a hint that steers the bend of the knee or elbow.
    engine::Handle<engine::TwoBoneIKConstraint> RightLegRig;
    engine::Handle<engine::TwoBoneIKConstraint> LeftLegRig;
    engine::Handle<engine::TwoBoneIKConstraint> RightHandRig;
    engine::Handle<engine::TwoBoneIKConstraint> LeftHandRig;
    engine::Handle<engine::MultiAimConstraint> headRig;
    engine::Handle<engine::SceneObject> hipTarget;
    engine::Handle<engine::SceneObject> spineRootTarget;
    engine::Handle<engine::SceneObject> spineTipTarget;
    engine::Handle<engine::SceneObject> rightLegTarget;
    engine::Handle<engine::SceneObject> rightLegHint;
    engine::Handle<engine::SceneObject> leftLegTarget;
    engine::Handle<engine::SceneObject> leftLegHint;
    engine::Handle<engine::SceneObject> rightHandTarget;
    engine::Handle<engine::SceneObject> rightHandHint;
    engine::Handle<engine::SceneObject> leftHandTarget;
    engine::Handle<engine::SceneObject> leftHandHint;
    engine::Handle<engine::SceneObject> headLookAtTarget;
};

}  // namespace Torvenix

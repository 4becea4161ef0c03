#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Torvenix {

class TorvenixController;

// Poses the rider on the bike by moving the rig's targets and hints each frame towards pose
// targets placed in the scene, chosen from the bike's signed speed, ground contact and burnout,
// with lean offsets on hips, spine and knees, the hands on the handlebars and a stepping gait
// when backing up. It sits inside the bike, so it stops while the bike is hidden.
class BikerAnimationController : public engine::Component {
public:
    engine::Handle<TorvenixController> bikeController;
    float maxHipPosOffset = 0.2f;
    float maxHipRotOffset = 20.0f;
    float maxSpineRotOffset = 10.0f;
    float maxKneeOffset = 0.2f;
    float spineTipOffset = 10.0f;
    float normalSpeedThreshold = 1.0f;
    float highSpeedThreshold = 10.0f;
    float leanSpeed = 20.0f;
    float transitionSpeed = 5.0f;
    bool useReverseLegAnimation = true;
    float reverseStepHeight = 0.25f;
    float reverseStepDistance = 0.5f;
    float reverseStepSpeed = 5.0f;  // radians per second

    // The rig's targets.
    engine::Handle<engine::SceneObject> hipTarget_rig;
    engine::Handle<engine::SceneObject> spineRootTarget_rig;
    engine::Handle<engine::SceneObject> spineTipTarget_rig;
    engine::Handle<engine::SceneObject> rightLegTarget_rig;
    engine::Handle<engine::SceneObject> rightLegHint_rig;
    engine::Handle<engine::SceneObject> leftLegTarget_rig;
    engine::Handle<engine::SceneObject> leftLegHint_rig;
    engine::Handle<engine::SceneObject> rightHandTarget_rig;
    engine::Handle<engine::SceneObject> leftHandTarget_rig;
    engine::Handle<engine::SceneObject> headLookAtTarget_rig;

    // Pose targets.
    engine::Handle<engine::SceneObject> hipIdleTarget;
    engine::Handle<engine::SceneObject> hipNormalSpeedTarget;
    engine::Handle<engine::SceneObject> hipHighSpeedTarget;
    engine::Handle<engine::SceneObject> hipInAirTarget;
    engine::Handle<engine::SceneObject> hipReverseTarget;
    engine::Handle<engine::SceneObject> spineIdleTarget;
    engine::Handle<engine::SceneObject> spineNormalSpeedTarget;
    engine::Handle<engine::SceneObject> spineHighSpeedTarget;
    engine::Handle<engine::SceneObject> spineReverseTarget;
    engine::Handle<engine::SceneObject> leftlegIdleTarget;
    engine::Handle<engine::SceneObject> leftlegInMotionTarget;
    engine::Handle<engine::SceneObject> leftlegReverseTarget;
    engine::Handle<engine::SceneObject> rightlegIdleTarget;
    engine::Handle<engine::SceneObject> rightlegInMotionTarget;
    engine::Handle<engine::SceneObject> rightlegReverseTarget;
    engine::Handle<engine::SceneObject> leftHandTarget;
    engine::Handle<engine::SceneObject> rightHandTarget;
    engine::Handle<engine::SceneObject> leftHandReverseTarget;
    engine::Handle<engine::SceneObject> rightHandReverseTarget;

    float currentSpeed = 0.0f;      // signed by the forward component
    float currentLeanAngle = 0.0f;  // degrees, the bike's
    engine::Vector3 leanPosOffsetForHip;
    engine::Vector3 leanRotOffsetForHip;  // degrees about x, y, z
    engine::Vector3 leanRotOffsetForSpine;
    engine::Vector3 leftLegHint_InitalPos;
    engine::Vector3 rightLegHint_InitalPos;
    engine::Vector3 leftlegReverseTargetInitialPos;
    engine::Vector3 rightlegReverseTargetInitialPos;
    float leanLerp = 0.0f;

protected:
    void start() override;
    void update() override;

private:
    void InitializeRigTargets();
    void HandleLeaning(float dt);
    void HandleHipTargets(float dt);
    void HandleSpineTargets(float dt);
    void HandleLegTargets(float dt);
    void KeepHandsOnHandlebars();
    void HandleKneesOffset(float dt);
    void ReverseLegAnimation();
    void TransitionToTarget(engine::SceneObject& rigTarget, engine::SceneObject& poseTarget,
                            engine::Vector3 positionOffset, engine::Vector3 rotationOffset, float dt);
    // The bike's lean over its largest lean, 0 when the largest lean is 0.
    float leanRatio() const;
    bool reversing() const;
};

}  // namespace Torvenix

/*
 * Turns the bike's motion into a rider pose once per frame. start stores the rest positions of the
 * knee hints and reverse foot targets and snaps the rig to its idle pose. update then reads the
 * bike's velocity and lean, derives the lean offsets, and lets the hip, spine and leg steps each
 * choose a pose target and ease the rig towards it. Hands are copied without easing, and knee
 * hints are eased around their stored rest positions. The order in update matters because the
 * later steps read the speed, lean and offsets written by the earlier ones.
 */
#include "bike/BikerAnimationController.h"

#include <cmath>

#include "bike/TorvenixController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Runtime.h"

namespace Torvenix {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using engine::math::clamp01;

namespace {
// The margin below zero keeps a bike that barely rolls backwards in its idle pose: -0.3 is still
// idle, -0.6 is reversing.
constexpr float kReverseSpeed = -0.5f;  // backing up faster than this counts as reversing
constexpr float kHalfCycle = 3.1415927f;
}  // namespace

// The stored positions must be taken before the first update. HandleKneesOffset and
// ReverseLegAnimation move these same objects relative to them, so a later capture would take an
// already shifted position as the rest position.
void BikerAnimationController::start() {
    NEED(leftHint, leftLegHint_rig);
    NEED(rightHint, rightLegHint_rig);
    leftLegHint_InitalPos = leftHint->transform().localPosition();
    rightLegHint_InitalPos = rightHint->transform().localPosition();
    InitializeRigTargets();
    NEED(leftReverse, leftlegReverseTarget);
    NEED(rightReverse, rightlegReverseTarget);
    leftlegReverseTargetInitialPos = leftReverse->transform().localPosition();
    rightlegReverseTargetInitialPos = rightReverse->transform().localPosition();
}

// Sets the rig directly instead of easing, so the first frames do not blend in from wherever the
// rig was placed. It copies local values, which match in the world only when a rig target and its
// idle pose have equivalent parent frames; TransitionToTarget works in world space instead. The
// legs get only their position here, and their rotation follows through the easing in update.
void BikerAnimationController::InitializeRigTargets() {
    NEED(hip, hipTarget_rig);
    NEED(hipIdle, hipIdleTarget);
    hip->transform().setLocalPosition(hipIdle->transform().localPosition());
    hip->transform().setLocalRotation(hipIdle->transform().localRotation());
    NEED(spineRoot, spineRootTarget_rig);
    NEED(spineTip, spineTipTarget_rig);
    NEED(spineIdle, spineIdleTarget);
    spineRoot->transform().setLocalRotation(spineIdle->transform().localRotation());
    spineTip->transform().setLocalRotation(spineIdle->transform().localRotation());
    NEED(rightLeg, rightLegTarget_rig);
    NEED(leftLeg, leftLegTarget_rig);
    NEED(rightIdle, rightlegIdleTarget);
    NEED(leftIdle, leftlegIdleTarget);
    rightLeg->transform().setLocalPosition(rightIdle->transform().localPosition());
    leftLeg->transform().setLocalPosition(leftIdle->transform().localPosition());
}

// Keeps the sign of the lean and does not clamp: with a largest lean of 40, -20 gives -0.5 and 60
// gives 1.5. It dereferences bikeController directly, relying on update having resolved it earlier
// in the same frame.
float BikerAnimationController::leanRatio() const {
    const float maxLean = bikeController.get()->bikeSettings.maxLeanAngle;
    // A largest lean of 0 would make every offset NaN for good: no lean offsets then.
    return maxLean == 0.0f ? 0.0f : currentLeanAngle / maxLean;
}

// Shared by the hip, spine and leg choices, so the three enter and leave their reverse poses
// together once the speed is below the normal threshold. The hands do not use it, because they
// ignore useReverseLegAnimation.
bool BikerAnimationController::reversing() const {
    return currentSpeed < kReverseSpeed && !bikeController.get()->isDoingBurnout && useReverseLegAnimation;
}

void BikerAnimationController::update() {
    NEED(bike, bikeController);
    const Vector3 v = bike->localBikeVelocity;
    // The size comes from the whole local velocity, sideways and vertical parts included, and only
    // the sign comes from the forward part: (3, 0, -4) gives -5. A bike that slides sideways or
    // falls therefore also counts as moving.
    currentSpeed = v.z < 0.0f ? -v.magnitude() : v.magnitude();
    currentLeanAngle = bike->currentLeanAngle;
    const float dt = runtime().time().deltaTime();
    // Must run before the hip and spine steps, which would otherwise use the offsets of the
    // previous frame.
    HandleLeaning(dt);
    HandleHipTargets(dt);
    HandleSpineTargets(dt);
    HandleLegTargets(dt);
    KeepHandsOnHandlebars();
    HandleKneesOffset(dt);
    ReverseLegAnimation();
}

void BikerAnimationController::HandleLeaning(float dt) {
    const float r = leanRatio();
    const float goal = bikeController.get()->CurrentSteerInput != 0 ? 1.0f : 0.0f;
    // Eases towards 1 while there is steering input and back to 0 without it. At a leanSpeed of 20
    // and a frame of 0.02 s the step is 0.4, so the value goes 0, 0.4, 0.64. The clamp stops a
    // long frame from overshooting: from 0.05 s on, the goal is reached in one step.
    leanLerp += (goal - leanLerp) * clamp01(dt * leanSpeed);
    const float x = -r * maxHipPosOffset;
    // The hips shift sideways with the lean and drop by half that distance, whichever side it is.
    // A ratio of 0.5 with a maximum of 0.2 gives x = -0.1 and y = -0.05; a ratio of -0.5 gives x =
    // 0.1 and the same y.
    leanPosOffsetForHip = {x, -std::fabs(0.5f * x), 0.0f};
    // Only the hip roll is scaled by leanLerp, so it fades once steering stops, while the hip
    // shift and the spine roll last as long as the bike leans.
    leanRotOffsetForHip = {0.0f, 0.0f, r * maxHipRotOffset * leanLerp};
    leanRotOffsetForSpine = {0.0f, 0.0f, r * maxSpineRotOffset};
}

// Moves the rig target a fraction of the remaining way each frame, in world space. At a
// transitionSpeed of 5 and a frame of 0.02 s that is a tenth of the gap, so a change of pose
// blends without any stored transition state. The position offset is given in the pose target's
// own frame and so turns with the bike.
void BikerAnimationController::TransitionToTarget(SceneObject& rigTarget, SceneObject& poseTarget,
                                                  Vector3 positionOffset, Vector3 rotationOffset, float dt) {
    const float a = clamp01(dt * transitionSpeed);
    engine::Transform& rig = rigTarget.transform();
    const engine::Transform& pose = poseTarget.transform();
    rig.setPosition(Vector3::lerp(rig.position(), pose.transformPoint(positionOffset), a));
    // Multiplying on the right applies the offset about the pose target's own axes; the other
    // order would turn it about the world axes.
    const Quaternion desired = pose.rotation() * Quaternion::euler(rotationOffset);
    rig.setRotation(Quaternion::slerp(rig.rotation(), desired, a));
}

void BikerAnimationController::HandleHipTargets(float dt) {
    NEED(hip, hipTarget_rig);
    const TorvenixController& bike = *bikeController.get();
    // Points at a handle so that only the chosen pose is resolved; the others are not looked up in
    // this frame.
    const engine::Handle<SceneObject>* pick = &hipIdleTarget;
    // The order decides: being airborne outranks any speed, and the high threshold is tested
    // before the normal one because a high speed passes both. With thresholds of 1 and 10 on the
    // ground, 12 picks high speed, 5 normal, 0.5 idle and -1 reverse unless a burnout is on.
    if (!bike.bikeIsGrounded) pick = &hipInAirTarget;
    else if (currentSpeed >= highSpeedThreshold) pick = &hipHighSpeedTarget;
    else if (currentSpeed >= normalSpeedThreshold) pick = &hipNormalSpeedTarget;
    else if (reversing()) pick = &hipReverseTarget;
    auto* pose = need(*pick, "the hip pose target");
    if (!pose) return;
    TransitionToTarget(*hip, *pose, leanPosOffsetForHip, leanRotOffsetForHip, dt);
}

// There is no airborne choice for the spine, so in the air it still follows speed alone. Root and
// tip share one pose target; the tip is pitched further by spineTipOffset degrees about x, which
// bends the back.
void BikerAnimationController::HandleSpineTargets(float dt) {
    const engine::Handle<SceneObject>* pick = &spineIdleTarget;
    if (currentSpeed >= highSpeedThreshold) pick = &spineHighSpeedTarget;
    else if (currentSpeed >= normalSpeedThreshold) pick = &spineNormalSpeedTarget;
    else if (reversing()) pick = &spineReverseTarget;
    auto* pose = need(*pick, "the spine pose target");
    if (!pose) return;
    NEED(root, spineRootTarget_rig);
    NEED(tip, spineTipTarget_rig);
    TransitionToTarget(*root, *pose, Vector3::zero(), leanRotOffsetForSpine, dt);
    const Vector3 s = leanRotOffsetForSpine;
    TransitionToTarget(*tip, *pose, Vector3::zero(), {spineTipOffset + s.x, s.y, s.z}, dt);
}

// Riding and being airborne share one pose, with no separate one for high speed. The reverse
// targets are themselves moved by ReverseLegAnimation, so easing towards them is what makes the
// feet step.
void BikerAnimationController::HandleLegTargets(float dt) {
    const engine::Handle<SceneObject>* right = &rightlegIdleTarget;
    const engine::Handle<SceneObject>* left = &leftlegIdleTarget;
    if (!bikeController.get()->bikeIsGrounded || currentSpeed >= normalSpeedThreshold) {
        right = &rightlegInMotionTarget;
        left = &leftlegInMotionTarget;
    } else if (reversing()) {
        right = &rightlegReverseTarget;
        left = &leftlegReverseTarget;
    }
    NEED(rightRig, rightLegTarget_rig);
    auto* rightPose = need(*right, "the right leg pose target");
    if (!rightPose) return;
    TransitionToTarget(*rightRig, *rightPose, Vector3::zero(), Vector3::zero(), dt);
    NEED(leftRig, leftLegTarget_rig);
    auto* leftPose = need(*left, "the left leg pose target");
    if (!leftPose) return;
    TransitionToTarget(*leftRig, *leftPose, Vector3::zero(), Vector3::zero(), dt);
}

void BikerAnimationController::KeepHandsOnHandlebars() {
    // The hands take their reverse targets whenever the bike backs up outside a burnout.
    const bool back = currentSpeed < kReverseSpeed && !bikeController.get()->isDoingBurnout;
    auto* rightPose = need(back ? rightHandReverseTarget : rightHandTarget, back ? "rightHandReverseTarget" : "rightHandTarget");
    if (!rightPose) return;
    auto* leftPose = need(back ? leftHandReverseTarget : leftHandTarget, back ? "leftHandReverseTarget" : "leftHandTarget");
    if (!leftPose) return;
    NEED(rightRig, rightHandTarget_rig);
    NEED(leftRig, leftHandTarget_rig);
    // Copied outright, because easing would let the hands trail behind a moving handlebar. Both
    // pose targets are looked up before this point, so one hand is not moved while the other has
    // no target.
    rightRig->transform().setPosition(rightPose->transform().position());
    leftRig->transform().setPosition(leftPose->transform().position());
    rightRig->transform().setRotation(rightPose->transform().rotation());
    leftRig->transform().setRotation(leftPose->transform().rotation());
}

void BikerAnimationController::HandleKneesOffset(float dt) {
    const float t = std::fabs(leanRatio());
    // Grows with the square of the lean up to the largest lean and linearly past it: with a
    // maximum of 0.2, ratios of 0.5, 1 and 1.5 give 0.05, 0.2 and 0.3. Small leans thus barely
    // move the knees.
    const float k = maxKneeOffset * t * std::fmin(t, 1.0f);
    const float a = clamp01(dt * leanSpeed);
    NEED(leftHint, leftLegHint_rig);
    NEED(rightHint, rightLegHint_rig);
    engine::Transform& l = leftHint->transform();
    engine::Transform& r = rightHint->transform();
    // The goal is measured from the stored rest position, not the current one, so the offset does
    // not build up over frames. The two hints move in opposite directions along x for a lean to
    // either side.
    l.setLocalPosition(Vector3::lerp(l.localPosition(), leftLegHint_InitalPos - Vector3(k, 0.0f, 0.0f), a));
    r.setLocalPosition(Vector3::lerp(r.localPosition(), rightLegHint_InitalPos + Vector3(k, 0.0f, 0.0f), a));
}

// Runs every frame, even when the bike is not reversing, and shows only while the legs follow the
// reverse targets. The position depends on the clock rather than on summed steps, so it cannot
// drift. Since it runs last in update, HandleLegTargets sees its result in the next frame.
void BikerAnimationController::ReverseLegAnimation() {
    const float p = runtime().time().time() * reverseStepSpeed;
    NEED(left, leftlegReverseTarget);
    NEED(right, rightlegReverseTarget);
    auto step = [this](const Vector3& start, float phase) {
        // The clamp cuts off the negative half of the sine, so the foot is lifted for half the
        // cycle and stays at its rest height for the other half. While lifted it travels from
        // +reverseStepDistance to -reverseStepDistance along z, and on the ground it moves forward
        // again relative to a bike rolling back.
        return Vector3(start.x, start.y + reverseStepHeight * clamp01(std::sin(phase)),
                       start.z + reverseStepDistance * std::cos(phase));
    };
    left->transform().setLocalPosition(step(leftlegReverseTargetInitialPos, p));
    // Half a cycle apart, one foot is in the air while the other is down.
    right->transform().setLocalPosition(step(rightlegReverseTargetInitialPos, p + kHalfCycle));
}

}  // namespace Torvenix

using Torvenix::BikerAnimationController;

// The working values, such as currentSpeed and leanLerp, are registered along with the tuning
// values. The four stored rest positions are not, since start captures them from the scene.
ENGINE_CLASS_NAMED(BikerAnimationController, BikerAnimationController, "BikerAnimationController") {
    c.field("bikeController", &BikerAnimationController::bikeController)
        .field("maxHipPosOffset", &BikerAnimationController::maxHipPosOffset)
        .field("maxHipRotOffset", &BikerAnimationController::maxHipRotOffset)
        .field("maxSpineRotOffset", &BikerAnimationController::maxSpineRotOffset)
        .field("maxKneeOffset", &BikerAnimationController::maxKneeOffset)
        .field("spineTipOffset", &BikerAnimationController::spineTipOffset)
        .field("normalSpeedThreshold", &BikerAnimationController::normalSpeedThreshold)
        .field("highSpeedThreshold", &BikerAnimationController::highSpeedThreshold)
        .field("leanSpeed", &BikerAnimationController::leanSpeed)
        .field("transitionSpeed", &BikerAnimationController::transitionSpeed)
        .field("useReverseLegAnimation", &BikerAnimationController::useReverseLegAnimation)
        .field("reverseStepHeight", &BikerAnimationController::reverseStepHeight)
        .field("reverseStepDistance", &BikerAnimationController::reverseStepDistance)
        .field("reverseStepSpeed", &BikerAnimationController::reverseStepSpeed)
        .field("hipTarget_rig", &BikerAnimationController::hipTarget_rig)
        .field("spineRootTarget_rig", &BikerAnimationController::spineRootTarget_rig)
        .field("spineTipTarget_rig", &BikerAnimationController::spineTipTarget_rig)
        .field("rightLegTarget_rig", &BikerAnimationController::rightLegTarget_rig)
        .field("rightLegHint_rig", &BikerAnimationController::rightLegHint_rig)
        .field("leftLegTarget_rig", &BikerAnimationController::leftLegTarget_rig)
        .field("leftLegHint_rig", &BikerAnimationController::leftLegHint_rig)
        .field("rightHandTarget_rig", &BikerAnimationController::rightHandTarget_rig)
        .field("leftHandTarget_rig", &BikerAnimationController::leftHandTarget_rig)
        .field("headLookAtTarget_rig", &BikerAnimationController::headLookAtTarget_rig)
        .field("hipIdleTarget", &BikerAnimationController::hipIdleTarget)
        .field("hipNormalSpeedTarget", &BikerAnimationController::hipNormalSpeedTarget)
        .field("hipHighSpeedTarget", &BikerAnimationController::hipHighSpeedTarget)
        .field("hipInAirTarget", &BikerAnimationController::hipInAirTarget)
        .field("hipReverseTarget", &BikerAnimationController::hipReverseTarget)
        .field("spineIdleTarget", &BikerAnimationController::spineIdleTarget)
        .field("spineNormalSpeedTarget", &BikerAnimationController::spineNormalSpeedTarget)
        .field("spineHighSpeedTarget", &BikerAnimationController::spineHighSpeedTarget)
        .field("spineReverseTarget", &BikerAnimationController::spineReverseTarget)
        .field("leftlegIdleTarget", &BikerAnimationController::leftlegIdleTarget)
        .field("leftlegInMotionTarget", &BikerAnimationController::leftlegInMotionTarget)
        .field("leftlegReverseTarget", &BikerAnimationController::leftlegReverseTarget)
        .field("rightlegIdleTarget", &BikerAnimationController::rightlegIdleTarget)
        .field("rightlegInMotionTarget", &BikerAnimationController::rightlegInMotionTarget)
        .field("rightlegReverseTarget", &BikerAnimationController::rightlegReverseTarget)
        .field("leftHandTarget", &BikerAnimationController::leftHandTarget)
        .field("rightHandTarget", &BikerAnimationController::rightHandTarget)
        .field("leftHandReverseTarget", &BikerAnimationController::leftHandReverseTarget)
        .field("rightHandReverseTarget", &BikerAnimationController::rightHandReverseTarget)
        .field("currentSpeed", &BikerAnimationController::currentSpeed)
        .field("currentLeanAngle", &BikerAnimationController::currentLeanAngle)
        .field("leanPosOffsetForHip", &BikerAnimationController::leanPosOffsetForHip)
        .field("leanRotOffsetForHip", &BikerAnimationController::leanRotOffsetForHip)
        .field("leanRotOffsetForSpine", &BikerAnimationController::leanRotOffsetForSpine)
        .field("leanLerp", &BikerAnimationController::leanLerp);
}

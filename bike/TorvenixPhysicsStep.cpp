// The bike's physics step: the controls and the ground contact left by the frame update become
// accelerations of the body, stage by stage in the order below. Accelerations are gathered over the
// step and integrated after it, so a velocity written here (the burnout) keeps them.
#include <cmath>

#include "bike/TorvenixController.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"

namespace Torvenix {

using engine::ForceMode;
using engine::Vector3;

namespace {
constexpr float kNoDamping = 0.05f;  // below this compression the damper does nothing
// The share of the velocity along projectedBikeUp that reduceSurfaceNormalDownVelocity takes away:
// at 0.8, a component of 5 comes out as 1.
constexpr float kSnapVelocityKept = 0.8f;
constexpr float kBurnoutSpeed = 1.0f;  // a burnout spins only below this speed
// How long a gear change keeps canAccelerate false.
constexpr double kShiftLockSeconds = 0.3;

float cosDegrees(float degrees) { return std::cos(degrees * engine::math::deg2rad); }
}  // namespace

// The order matters: the local velocity and the compressions must be in place before the stages
// that read them. The burnout stage comes after friction and drive, so the burnout flags those two
// test are the ones set in the step before.
void TorvenixController::fixedUpdate() {
    BIKE_NEED(body, bikeReferences, BikeRb);
    BIKE_NEED(rotator, bikeReferences, Rotator);
    const float dt = runtime().time().fixedDeltaTime();
    // Taken once per step in the rotator's frame, x sideways and z forward. Later velocity writes
    // in the same step do not show in it.
    localBikeVelocity = engine::Quaternion::inverse(rotator->transform().rotation()) * body->velocity();
    AddGravity(*body);
    calculateSuspensionParams();
    AddSuspension(*body);
    AddFriction(*body, dt);
    HandleAccelerationAndReverse(*body, dt);
    HandleBurnoutAndRotation(*body, dt);
    UpdateGearShift();
}

// Works in the air too, and as an acceleration it does not depend on the body's mass.
void TorvenixController::AddGravity(engine::Rigidbody& body) {
    body.addForce(Vector3(0.0f, -bikeSettings.gravity, 0.0f), ForceMode::Acceleration);
}

void TorvenixController::calculateSuspensionParams() {
    const float lf = maxFrontRaycastDistance;
    const float lr = maxRearRaycastDistance;
    compression_f = frontWheelIsGrounded ? engine::math::clamp01((lf - frontWheelHit.distance) / lf) : 0.0f;
    compression_r = rearWheelIsGrounded ? engine::math::clamp01((lr - rearWheelHit.distance) / lr) : 0.0f;
    compression_Total = engine::math::clamp01((compression_f + compression_r) / 2.0f);
    const float cosFront = cosDegrees(bikeGeometry.FrontWheelAngle);
    const float cosRear = cosDegrees(bikeGeometry.RearWheelAngle);
    compressionForSnap = (compression_f * cosFront + compression_r * cosRear) / 2.0f;
    // The excess over MaxCompression turned back into a length: upright rays of length 1, a
    // compression of 0.9 and a maximum of 0.7 give 0.2. It is negative below the maximum, where
    // AddSuspension does not use it.
    snapDistance = (cosFront * lf + cosRear * lr) / 2.0f * (compressionForSnap - bikeSuspension.MaxCompression);
}

void TorvenixController::AddSuspension(engine::Rigidbody& body) {
    BIKE_NEED(frontMount, bikeReferences, FrontWheelParent);
    BIKE_NEED(rearMount, bikeReferences, RearWheelParent);
    BIKE_NEED(rotator, bikeReferences, Rotator);
    BIKE_NEED(lean, bikeReferences, LeanTransform);
    // The world's up also stands in when only the front wheel touches.
    Vector3 n = Vector3::up();
    if (frontWheelIsGrounded && rearWheelIsGrounded) n = groundNormal;
    else if (rearWheelIsGrounded) n = rearWheelHit.normal;
    const Vector3 d = Vector3::unit(frontMount->transform().position() - rearMount->transform().position());
    const float k = Vector3::dot(rotator->transform().up(), transform().up());
    // Only the sign of k survives here, since the vector is brought back to unit length.
    const Vector3 u = Vector3::unit(Vector3::up() * k);
    const Vector3 c = Vector3::unit(Vector3::cross(d, u));
    // The normal without its part along the bike's sideways axis c, so the spring has no sideways
    // push.
    const Vector3 s = Vector3::unit(Vector3::perp(n, c));

    const float dt = runtime().time().fixedDeltaTime();
    const float vs = Vector3::dot(s, body.velocity());
    // The most the damper may ask for is what stops the motion along s within one step. With dt
    // 0.02 and vs 2 the limit is 100, so a demand of 300 is cut to 100 and takes off just 2; more
    // would throw the bike back the other way.
    const float limit = std::fabs(vs) / dt;
    float damping = engine::math::clamp(bikeSuspension.DamperForce * vs, -limit, limit);
    if (compression_Total < kNoDamping) damping = 0.0f;
    // The stick factor weakens the spring: a force of 100, compression 0.5 and factor 0.2 give 40
    // before damping, and a factor of 1 leaves the damper alone.
    const float a = bikeSuspension.SpringForce *
                        (compression_Total - compression_Total * bikeSuspension.groundStickFactor) -
                    damping;
    if (!bikeIsGrounded) return;

    // The flag allows one snap for each time the limit is passed. It is cleared only once the
    // compression is back at or under the maximum, so the bike is not moved again in every step
    // spent above it.
    if (compressionForSnap > bikeSuspension.MaxCompression && !bikeSnappedToGround) {
        body.movePosition(body.position() + projectedBikeUp * snapDistance);
        reduceSurfaceNormalDownVelocity(kSnapVelocityKept);
        bikeSnappedToGround = true;
    } else if (compressionForSnap <= bikeSuspension.MaxCompression) {
        bikeSnappedToGround = false;
    }
    // The push shrinks with the lean, to half at 60 degrees. The cosine makes 330 and -30 degrees
    // the same, so the angle needs no wrapping.
    const float roll = lean->transform().localEulerAngles().z;
    body.addForce(s * (a * cosDegrees(roll)), ForceMode::Acceleration);
}

// Cuts the part of the velocity along projectedBikeUp, whichever way it points, and leaves the
// part across it alone.
void TorvenixController::reduceSurfaceNormalDownVelocity(float factor) {
    BIKE_NEED(body, bikeReferences, BikeRb);
    const Vector3 v = body->velocity();
    const Vector3 p = v - Vector3::perp(v, projectedBikeUp);  // zero for a zero up
    body->setVelocity(v - p * factor);
}

// The base value -x / dt would cancel the sideways speed in one step; the coefficient and the
// curve scale it. At x 2, dt 0.02, coefficient 0.5 and curve 1 it is -50, which takes off 1. A
// turning burnout is left out because its velocity is itself sideways.
void TorvenixController::AddFriction(engine::Rigidbody& body, float dt) {
    if (!bikeIsGrounded || isBournoutRotating) return;
    BIKE_NEED(rotator, bikeReferences, Rotator);
    const BikeSettings& b = bikeSettings;
    float a = b.frictionCoefficient * (-localBikeVelocity.x) / dt *
              bikeCurves.FrictionCurve.evaluate(std::fabs(localBikeVelocity.x / b.maxSpeed));
    if (held(BikeControl::HandBrake)) a *= b.driftFrictionFactor;
    body.addForceAtPosition(rotator->transform().right() * a, transform().position(), ForceMode::Acceleration);
}

// Lies in the ground plane, so drive and brakes neither press the bike into a slope nor lift it
// off. It is not brought back to unit length.
Vector3 TorvenixController::driveDirection() const { return Vector3::perp(projectedBikeForward, groundNormal); }

void TorvenixController::HandleAccelerationAndReverse(engine::Rigidbody& body, float dt) {
    // The gear shift lock and a burnout switch off this whole stage, hand brake and rolling
    // resistance included.
    if (!bikeIsGrounded || !canAccelerate || isDoingBurnout) return;
    const BikeSettings& b = bikeSettings;
    const float vz = localBikeVelocity.z;
    const float speed = localBikeVelocity.magnitude();
    const Vector3 f = driveDirection();
    float F = 0.0f;
    if (held(BikeControl::HandBrake)) {
        // Stops the bike within the step at most: the hand brake never reverses it.
        isApplyingHandBrake = true;
        F = vz >= 0.0f ? -b.handBrakeDeceleration : b.handBrakeDeceleration;
        F = engine::math::clamp(F, -std::fabs(vz) / dt, std::fabs(vz) / dt);
        body.addForce(f * F, ForceMode::Acceleration);
        return;
    }
    isApplyingHandBrake = false;
    const bool throttle = held(BikeControl::Accelerate);
    const bool reverse = held(BikeControl::Reverse);
    // Throttle wins when both controls are held but no burnout is running.
    if (throttle) {
        isApplyingBrake = vz < 0.0f;
        // The cap lands exactly on maxSpeed: at a maximum of 30, vz 29.9 and dt 0.02 it is 5.
        // Above maxSpeed it turns negative and brings the bike back down.
        F = vz < 0.0f ? b.deceleration
                      : std::min(b.acceleration * bikeCurves.AccelerationCurve.evaluate(speed / b.maxSpeed),
                                 (b.maxSpeed - vz) / dt);
    } else if (reverse) {
        // The brake pushes on past a standstill; reverse drive takes over once rolling backwards.
        isApplyingBrake = vz >= 0.0f;
        F = vz >= 0.0f
                ? -b.deceleration
                : std::max(-b.reverseAcceleration *
                               bikeCurves.ReverseAccelerationCurve.evaluate(speed / b.reverseMaxSpeed),
                           -(vz + b.reverseMaxSpeed) / dt);
    } else {
        isApplyingBrake = false;
    }
    body.addForce(f * F, ForceMode::Acceleration);
    if (!throttle && !reverse) AddRollingResistance(body, f);
}

// Below a speed of 1 the resistance fades with the speed, so it dies out at a standstill instead
// of pushing the bike backwards: r 2 at vz 0.5 gives 1.
void TorvenixController::AddRollingResistance(engine::Rigidbody& body, Vector3 forward) {
    const float vz = localBikeVelocity.z;
    const float r = bikeSettings.rollingResistance;
    const Vector3 a = forward * (vz >= 0.0f ? -r : r);
    body.addForce(Vector3::clampMagnitude(a, r * std::fabs(vz)), ForceMode::Acceleration);
}

void TorvenixController::HandleBurnoutAndRotation(engine::Rigidbody& body, float dt) {
    const bool throttle = held(BikeControl::Accelerate);
    const bool reverse = held(BikeControl::Reverse);
    const bool left = held(BikeControl::SteeringLeft);
    const bool steering = left || held(BikeControl::SteeringRight);
    isDoingBurnout = throttle && reverse && frontWheelIsGrounded && rearWheelIsGrounded;
    isBournoutRotating = throttle && reverse && steering && localBikeVelocity.magnitude() < kBurnoutSpeed;
    // Left wins when both steering controls are held.
    const float direction = left ? -1.0f : 1.0f;
    if (!isDoingBurnout) return;
    // The drive stage stands aside during a burnout, so the braking has to come from here.
    ApplyBrake(body, driveDirection());
    isApplyingBrake = true;
    if (!isBournoutRotating) {
        // Starts the ramp over, so that steering again builds the turn up from nothing.
        rotationAmount = 0.0f;
        burnoutLerp = 0.0f;
        return;
    }
    BIKE_NEED(rotator, bikeReferences, Rotator);
    BIKE_NEED(frontWheel, bikeReferences, FrontWheel);
    rotationDirection = direction;
    // Eases the turn in: a smoothness of 2 reaches full strength after half a second.
    burnoutLerp = engine::math::moveTowards(burnoutLerp, 1.0f, dt * bikeSettings.burnoutSmoothness);
    rotationAmount = bikeSettings.burnoutRotationSpeed * dt;
    // A longer arm needs a higher sideways speed for the same turn. Steering left moves the
    // rotator to its right.
    const float arm = Vector3::distance(frontWheel->transform().position(), rotator->transform().position());
    // Replaces the velocity: the rear swings round the front wheel; this step's accelerations stay.
    body.setVelocity(rotator->transform().right() * (-rotationDirection) * arm * rotationAmount * burnoutLerp);
}

void TorvenixController::ApplyBrake(engine::Rigidbody& body, Vector3 forward) {
    const float vz = localBikeVelocity.z;
    const float d = bikeSettings.deceleration;
    const Vector3 a = forward * (vz >= 0.0f ? -d : d);
    body.addForce(Vector3::clampMagnitude(a, d * std::fabs(vz)), ForceMode::Acceleration);
}

void TorvenixController::UpdateGearShift() {
    const float speed = localBikeVelocity.magnitude();
    // Needs gearSpeeds in rising order. With 10, 20, 30 a speed of 25 gives gear 2; at or below
    // the first entry the gear stays as it was.
    for (std::size_t i = 0; i < gearSpeeds.size() && speed > static_cast<float>(gearSpeeds[i]); ++i)
        currentGear = static_cast<int>(i) + 1;
    if (currentGear != currentGearTemp) CurrntGearProperty(currentGear);
}

void TorvenixController::CurrntGearProperty(int gear) {
    // Recorded before the checks, so a change that is turned down is not tried again in the next
    // step.
    currentGearTemp = gear;
    BIKE_NEED(shiftSound, bikeAudio, gearShiftSound);
    const bool accepted = held(BikeControl::Accelerate) && localBikeVelocity.z > 0.0f && !shiftSound->isPlaying() &&
                          bikeIsGrounded;
    if (accepted) {
        bikeEvents.OnGearChange.invoke();
        shiftSound->play();
        startSequence(shiftingGear());
    }
    BIKE_NEED(engineSound, bikeAudio, engineSound);
    engineSound->setVolume(0.5f);
}

engine::Sequence TorvenixController::shiftingGear() {
    canAccelerate = false;
    // Marks a lock whose end is still to come, which is what onEnable looks for.
    shiftLockOpen_ = true;
    co_await engine::wait(kShiftLockSeconds);
    canAccelerate = true;
    shiftLockOpen_ = false;
}

void TorvenixController::onEnable() {
    // Hiding the bike ends a running lock before its last step; finish it here, or the bike would
    // stay undrivable after getting off and on again.
    if (shiftLockOpen_) {
        canAccelerate = true;
        shiftLockOpen_ = false;
    }
}

}  // namespace Torvenix

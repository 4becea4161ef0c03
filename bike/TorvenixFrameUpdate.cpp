// The bike's frame update, first half: the wheels find the ground, the heading frame follows it,
// and the bike steers, leans, spins in a burnout and lifts its wheelies. The second half (wheel spin,
// sounds, slips, marks and smoke) is in TorvenixFrameEffects.cpp.
#include <cmath>

#include "bike/TorvenixController.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Raycast.h"
#include "engine/runtime/Runtime.h"

namespace Torvenix {

using engine::Quaternion;
using engine::Vector3;
using engine::math::clamp01;

namespace {
constexpr float kWheelReturnRate = 20.0f;  // an airborne wheel eases back to its mount, per second
constexpr float kCompressedAlignRate = 50.0f;
// About 0.57 degrees.
constexpr float kNoTurn = 0.01f;  // steering angles below this (radians) turn nothing
constexpr float kLeanInputRate = 10.0f;
constexpr float kParallel = 1e-6f;  // a look rotation needs a forward this far off its up
}  // namespace

// Resolves every reference before moving anything, so a missing one skips the whole frame rather
// than leaving it half done. The order matters: the wheels' hits feed the heading frame, the
// rotator follows that frame, steeringAnimation() sets the angle AddTurning() uses, and the slips
// come before the marks, smoke and sound they drive.
void TorvenixController::update() {
    BikeReferences& r = bikeReferences;
    BIKE_NEED(frontMount, r, FrontWheelParent);
    BIKE_NEED(rearMount, r, RearWheelParent);
    BIKE_NEED(frontWheel, r, FrontWheel);
    BIKE_NEED(rearWheel, r, RearWheel);
    BIKE_NEED(rotator, r, Rotator);
    BIKE_NEED(steering, r, BikeSteering);
    BIKE_NEED(lean, r, LeanTransform);
    BIKE_NEED(wheelie, r, WheelieTransform);
    BIKE_NEED(body, r, BikeRb);
    BIKE_NEED(engineSound, bikeAudio, engineSound);
    BIKE_NEED(skidSound, bikeAudio, SkidSound);
    const BikeGeometry& g = bikeGeometry;
    PlaceWheelOnGround(*frontMount, *frontWheel, g.FrontWheelRadius, g.FrontWheelAngle, maxFrontRaycastDistance,
                       frontWheelHit, frontWheelIsGrounded, groundNormal_front);
    PlaceWheelOnGround(*rearMount, *rearWheel, g.RearWheelRadius, g.RearWheelAngle, maxRearRaycastDistance,
                       rearWheelHit, rearWheelIsGrounded, groundNormal_rear);
    calculateSurfaceParams(rotator->transform());
    AlignRotator(rotator->transform());
    // Left is tested first, so it wins when both are held.
    CurrentSteerInput = held(BikeControl::SteeringLeft) ? -1 : held(BikeControl::SteeringRight) ? 1 : 0;
    steeringAnimation(steering->transform());
    AddTurning(rotator->transform());
    leaningAnimation(lean->transform());
    ApplyBurnoutRotation(rotator->transform());
    wheelieAnimation(wheelie->transform());
    const float dt = runtime().time().deltaTime();
    const float vz = localBikeVelocity.z;
    const float degreesPerRadian = engine::math::rad2deg;
    // Speed over radius is radians per second. At 10 m/s with radius 0.25 and a frame of 0.02 s
    // that is 40 * 0.02 = 0.8 rad, about 46 degrees. The brake locks both wheels and the hand
    // brake the rear one; reversing makes vz negative and turns them backwards.
    const float front = isApplyingBrake ? 0.0f : vz / g.FrontWheelRadius * dt * degreesPerRadian;
    float rear = isApplyingHandBrake || isApplyingBrake ? 0.0f : vz / g.RearWheelRadius * dt * degreesPerRadian;
    // Comes after the lock above and overrides it, since a burnout also counts as braking. Near
    // standstill the rear wheel then spins as if at maxSpeed.
    if (isDoingBurnout && std::fabs(vz) < 1.0f) rear = bikeSettings.maxSpeed / g.RearWheelRadius * dt * degreesPerRadian;
    tireAnimation(*frontMount, *frontWheel, front);
    tireAnimation(*rearMount, *rearWheel, rear);
    UpdateEngineSound(*engineSound);
    CalculateWheelSlips(*body);
    UpdateSkidmarks();
    UpdateTireSmoke();
    UpdateSkidSound(*skidSound);
}

// Casts down the mount's own axis and puts the wheel where the ground is. It writes the hit, the
// grounded flag and the normal for one wheel; calculateSurfaceParams() then combines those of
// both.
void TorvenixController::PlaceWheelOnGround(engine::SceneObject& mount, engine::SceneObject& wheel, float radius,
                                            float angle, float rayLength, engine::RaycastHit& hit, bool& grounded,
                                            Vector3& normal) {
    const engine::Transform& m = mount.transform();
    engine::RayFilter filter;
    filter.ignoreBody = bikeReferences.BikeRb.get();  // the ray starts inside the bike
    engine::Transform& w = wheel.transform();
    // Starting one radius above the mount lets the ray still find the ground when the suspension
    // is pressed in and the mount sits close to it.
    if (runtime().physics().raycast(m.position() + m.up() * radius, -m.up(), hit, rayLength, filter)) {
        const float rest = radius + radius / std::cos(angle * engine::math::deg2rad);
        // A hit at the ray's full length leaves the wheel at its mount, and a nearer one raises
        // it. With radius 0.3 and 60 degrees, rest is 0.9, so a hit at 0.7 lifts the wheel by 0.2.
        w.setLocalPosition({0.0f, rest - hit.distance, 0.0f});
        grounded = true;
        normal = hit.normal;
        return;
    }
    // The clamp keeps a long frame from overshooting: 0.1 s would give a factor of 2, which
    // becomes 1 and lands on the mount.
    w.setLocalPosition(Vector3::lerp(w.localPosition(), Vector3::zero(),
                                     clamp01(kWheelReturnRate * runtime().time().deltaTime())));
    grounded = false;
    normal = Vector3::up();
}

// Builds the heading frame that the rotator, the turning and the slips use, and raises the ground
// events when contact changes. It needs this frame's wheel positions and normals, so both wheels
// must be placed first.
void TorvenixController::calculateSurfaceParams(engine::Transform& rotator) {
    bikeIsGrounded = frontWheelIsGrounded || rearWheelIsGrounded;
    if (frontWheelIsGrounded && rearWheelIsGrounded) groundNormal = Vector3::unit(groundNormal_front + groundNormal_rear);
    else if (frontWheelIsGrounded) groundNormal = groundNormal_front;
    else if (rearWheelIsGrounded) groundNormal = groundNormal_rear;
    else groundNormal = Vector3::up();

    if (bikeIsGrounded) {
        BIKE_NEED(frontWheel, bikeReferences, FrontWheel);
        BIKE_NEED(rearWheel, bikeReferences, RearWheel);
        const Vector3 line = Vector3::unit(frontWheel->transform().position() - rearWheel->transform().position());
        // Removing the part along the rotator's right keeps the slope of the wheel line but no
        // sideways drift.
        projectedBikeForward = Vector3::unit(Vector3::perp(line, rotator.right()));
        const Vector3 levelRight = Vector3::unit(Vector3::perp(rotator.right(), Vector3::up()));
        // The normal first loses its part along the level right, so a road banked to the side does
        // not roll the frame, while a climb still pitches it. The second step makes the result
        // square to the forward axis.
        projectedBikeUp =
            Vector3::unit(Vector3::perp(Vector3::unit(Vector3::perp(groundNormal, levelRight)), projectedBikeForward));
        // This applies from the moment the wheelie begins, even while the front wheel still
        // touches.
        if (rearWheelIsGrounded && isDoingWheelie) {
            // On one wheel the bike levels with the world rather than the ground.
            projectedBikeForward = Vector3::unit(Vector3::perp(rotator.forward(), Vector3::up()));
            projectedBikeUp = Vector3::up();
        }
    } else {
        // In the air groundNormal is world up, so the heading is the rotator's forward laid level.
        projectedBikeForward = Vector3::unit(Vector3::perp(rotator.forward(), groundNormal));
        projectedBikeUp = groundNormal;
    }
    // Raised on a change and not while the state lasts. Handlers run before the rotator is aligned
    // and still see the previous state in wasGrounded.
    if (bikeIsGrounded != wasGrounded) {
        if (bikeIsGrounded) bikeEvents.OnGrounded.invoke();
        else bikeEvents.OnTakeOff.invoke();
    }
    wasGrounded = bikeIsGrounded;
}

void TorvenixController::AlignRotator(engine::Transform& rotator) {
    // Turns the heading about the rotator's side axis by the offset start() measured, to allow for
    // a mount line that is not parallel to the rotator's forward.
    const Vector3 d = RotateVector(projectedBikeForward, -rotator.right(), projectedForwardOffsetAngle);
    const Vector3 up = projectedBikeUp;
    // No forward, or one along the up axis, gives no rotation to aim at: keep this frame's.
    if (d.sqrMagnitude() < kParallel || Vector3::cross(Vector3::unit(d), Vector3::unit(up)).sqrMagnitude() < kParallel)
        return;
    float k = bikeIsGrounded ? bikeSettings.alignRotatorSpeed_Ground : bikeSettings.alignRotatorSpeed_Air;
    // Past the compression limit the fast rate replaces both others, so the rotator follows the
    // ground quickly on a hard landing.
    if (compression_Total > bikeSuspension.MaxCompression) k = kCompressedAlignRate;
    const Quaternion target = Quaternion::lookRotation(d, up);
    rotator.setRotation(Quaternion::slerp(rotator.rotation(), target, k * runtime().time().deltaTime()));
}

// Works out currentSteerAngle even with no steering held, because AddTurning() reads it later in
// the frame. The fork model eases towards its goal, but the turn itself does not wait for it.
void TorvenixController::steeringAnimation(engine::Transform& steering) {
    const BikeSettings& b = bikeSettings;
    currentSteerAngle = b.maxTurnAngle * bikeCurves.SteeringCurve.evaluate(std::fabs(localBikeVelocity.z) / b.maxSpeed);
    // The hand brake shows full opposite lock.
    const float shown = held(BikeControl::HandBrake) ? -b.maxTurnAngle : currentSteerAngle;
    // With maxTurnAngle 30 and a curve value of 0.5, steering right aims at 15 degrees; with the
    // hand brake held it aims at -30.
    const Quaternion goal = Quaternion::euler(0.0f, shown * static_cast<float>(CurrentSteerInput), 0.0f);
    steering.setLocalRotation(
        Quaternion::slerp(steering.localRotation(), goal, runtime().time().deltaTime() * b.steeringAnimationSpeed));
}

// Turns the rotator, not the body. On the ground it follows a turning circle that depends on speed
// and steering angle; in the air it turns at a fixed rate about world up, if allowed.
void TorvenixController::AddTurning(engine::Transform& rotator) {
    const BikeSettings& b = bikeSettings;
    const float dt = runtime().time().deltaTime();
    float s = static_cast<float>(CurrentSteerInput);
    if (b.useLerpTurning) s = engine::math::moveTowards(steerSmoother, s, dt * b.turnLerpSpeed);
    // Stored before the airborne branch, so the smoothed input keeps following the control during
    // a jump and does not start afresh on landing.
    steerSmoother = s;
    if (!bikeIsGrounded) {
        if (b.canSteerInAir) rotator.rotate(Vector3::up(), s * dt * b.turnSpeedInAir, engine::Space::World);
        return;
    }
    const float delta = s * currentSteerAngle * engine::math::deg2rad;
    if (std::fabs(delta) < kNoTurn || wheelbase == 0.0f) return;  // no wheelbase: no turning circle
    // wheelbase / tan(delta) is the radius of the turn, and speed over radius is the yaw rate.
    // With wheelbase 1.5 and a tangent of 0.15 the radius is 10; at 10 m/s that is 1 rad/s, or
    // about 1.15 degrees in 0.02 s. A negative vz turns the other way, as reversing should.
    float yaw = localBikeVelocity.z / (wheelbase / std::tan(delta)) * dt * engine::math::rad2deg;
    if (held(BikeControl::HandBrake)) yaw *= b.driftTurnFactor;
    rotator.rotate(projectedBikeUp, yaw, engine::Space::World);
}

void TorvenixController::leaningAnimation(engine::Transform& lean) {
    const float d = static_cast<float>(CurrentSteerInput);
    // Only steering is held back here: without it the bike still eases upright in the air.
    if (d != 0.0f && !bikeIsGrounded && !bikeSettings.canLeanInAir) return;  // the lean stays where it is
    const BikeSettings& b = bikeSettings;
    const float dt = runtime().time().deltaTime();
    // From no lean to full takes 0.1 s, and from one side to the other 0.2 s.
    leanSmoother = engine::math::moveTowards(leanSmoother, d, kLeanInputRate * dt);
    const float c = bikeCurves.LeanCurve.evaluate(localBikeVelocity.magnitude() / b.maxSpeed);
    // A lean to the right is a negative z angle. With c 0.5, maxLeanAngle 40 and leanSmoother 0.5,
    // a is -20 and the goal -10 degrees.
    const float a = leanSmoother >= 0.0f ? -c * b.maxLeanAngle : c * b.maxLeanAngle;
    const Quaternion goal = Quaternion::euler(0.0f, 0.0f, std::fabs(leanSmoother) * a);
    lean.setLocalRotation(Quaternion::slerp(lean.localRotation(), goal, dt * b.leaningAnimationSpeed));
    currentLeanAngle = a * std::fabs(leanSmoother);
}

void TorvenixController::ApplyBurnoutRotation(engine::Transform& rotator) {
    if (!isBournoutRotating) return;
    const engine::Time& t = runtime().time();
    // rotationAmount is meant per physics step, so it is scaled by the share of a step this frame
    // covers. A frame of 0.01 s against a step of 0.02 s, with burnoutLerp 0.5 and an amount of 4,
    // turns the bike by 1 degree.
    rotator.rotate(Vector3::up(), t.deltaTime() / t.fixedDeltaTime() * burnoutLerp * rotationDirection * rotationAmount,
                   engine::Space::World);
}

void TorvenixController::wheelieAnimation(engine::Transform& wheelie) {
    const bool wheelieHeld = held(BikeControl::Wheelie);
    // Starting needs the rear wheel on the ground, but ending needs both the control released and
    // the front wheel down, so the flag outlasts the release until the front lands.
    if (wheelieHeld && rearWheelIsGrounded) isDoingWheelie = true;
    if (!wheelieHeld && frontWheelIsGrounded) isDoingWheelie = false;
    // The goal returns to 0 as soon as the control is released, which lowers the front wheel while
    // the flag is still set.
    const float p = isDoingWheelie && wheelieHeld ? -bikeSettings.maxWheelieAngle : 0.0f;
    const float a = wheelie.localEulerAngles().x;
    // Takes the shorter way round, since the Euler angle read back may lie near 360. From 350 to
    // 0, repeat gives 10, so the angle goes on through 360 and not back through 180; from 0 to -40
    // it gives 320, which becomes -40.
    float delta = engine::math::repeat(p - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    const float angle = a + delta * clamp01(runtime().time().deltaTime() * bikeSettings.wheelieAnimationSpeed);
    wheelie.setLocalRotation(Quaternion::euler(angle, 0.0f, 0.0f));
}

}  // namespace Torvenix

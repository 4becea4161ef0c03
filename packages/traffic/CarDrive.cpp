/*
 * Drives the car by rewriting its body's velocity each physics step. fixedUpdate() takes the
 * present speed along the forward axis, applies throttle, then brake, then the speed limit, and
 * writes the result back with a yaw rate that depends on the final speed. No speed is stored here,
 * so whatever else changes the body's velocity is taken up in the next step.
 */
#include "packages/traffic/CarDrive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "packages/traffic/Vehicle.h"

namespace {
// Below this speed the wheels do not turn the car.
constexpr float kSteerSpeed = 0.5f;
}  // namespace

void CarDrive::fixedUpdate() {
    const Vehicle* vehicle = vehicle_.of(object());
    if (!vehicle || vehicle->status != VehicleStatus::Player) return;
    engine::Rigidbody* body = body_.of(object());
    if (!body) return;
    const engine::Input& input = runtime().input();
    const float dt = runtime().time().deltaTime();
    const float throttle = std::clamp(input.getAxis(throttleAxis), -1.0f, 1.0f);
    const float steer = std::clamp(input.getAxis(steerAxis), -1.0f, 1.0f);
    const float brake = std::clamp(input.getAxis(brakeAxis), 0.0f, 1.0f);

    const engine::Vector3 forward = transform().forward();
    const engine::Vector3 velocity = body->velocity();
    // Only the part of the velocity along forward is carried over, so sideways sliding is dropped.
    // At 10 m/s, full throttle over a 0.02 s step gives 10 + 12 * 0.02 = 10.24.
    float speed = engine::Vector3::dot(velocity, forward) + throttle * acceleration * dt;
    // moveTowards stops at 0, so the brake slows the car in either direction but never pushes it
    // past standstill.
    speed = engine::math::moveTowards(speed, 0.0f, brake * brakeDeceleration * dt);
    speed = std::clamp(speed, -maxSpeed, maxSpeed);
    body->setVelocity(engine::Vector3(forward.x * speed, velocity.y, forward.z * speed));

    // Reversing turns the other way, as a car does.
    float yawRate = 0.0f;
    if (std::fabs(speed) > kSteerSpeed)
        yawRate = steer * turnRate * engine::math::deg2rad * (speed > 0.0f ? 1.0f : -1.0f);
    // The whole spin is replaced, so any pitch or roll rate the body had is cleared too.
    body->setAngularVelocity(engine::Vector3(0.0f, yawRate, 0.0f));
}

ENGINE_CLASS(CarDrive) {
    c.field("maxSpeed", &CarDrive::maxSpeed)
        .field("acceleration", &CarDrive::acceleration)
        .field("brakeDeceleration", &CarDrive::brakeDeceleration)
        .field("turnRate", &CarDrive::turnRate)
        .field("throttleAxis", &CarDrive::throttleAxis)
        .field("steerAxis", &CarDrive::steerAxis)
        .field("brakeAxis", &CarDrive::brakeAxis);
}

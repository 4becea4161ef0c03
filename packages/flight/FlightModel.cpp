/*
 * Applies thrust, lift and steering to the rigidbody in each physics step, using the inputs that
 * setInputs() clamped and stored. Steering needs setControlled(true); thrust and lift act either
 * way.
 */
#include "packages/flight/FlightModel.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

void FlightModel::setInputs(float roll, float pitch, float yaw, float throttle) {
    roll_ = std::clamp(roll, -1.0f, 1.0f);
    pitch_ = std::clamp(pitch, -1.0f, 1.0f);
    yaw_ = std::clamp(yaw, -1.0f, 1.0f);
    throttle_ = std::clamp(throttle, 0.0f, 1.0f);
}

void FlightModel::setControlled(bool controlled) { controlled_ = controlled; }

void FlightModel::fixedUpdate() {
    engine::Rigidbody* body = body_.of(object());
    if (!body || body->isKinematic()) return;
    const engine::Transform& t = transform();
    forwardSpeed_ = engine::Vector3::dot(body->velocity(), t.forward());
    body->addForce(t.forward() * (throttle_ * maxEnginePower));
    // Squaring would hide the sign, so backward motion is excluded first. With the defaults, 40
    // m/s gives 9600 N, while 60 m/s would give 21600 N and is cut to 15000.
    if (forwardSpeed_ > 0.0f)
        body->addForce(t.up() * std::min(liftPerSpeedSquared * forwardSpeed_ * forwardSpeed_, maxLift));
    if (controlled_) {
        // Pitch up with a positive input (the nose rises), roll right, yaw right.
        const engine::Vector3 local{-pitch_ * pitchRate, yaw_ * yawRate, -roll_ * rollRate};
        // The rates are about the body's own axes, so they are converted to radians and rotated
        // into world space. This replaces the body's spin instead of adding to it.
        body->setAngularVelocity(t.rotation() * (local * engine::math::deg2rad));
    }
}

ENGINE_CLASS(FlightModel) {
    c.field("maxEnginePower", &FlightModel::maxEnginePower)
        .field("liftPerSpeedSquared", &FlightModel::liftPerSpeedSquared)
        .field("maxLift", &FlightModel::maxLift)
        .field("pitchRate", &FlightModel::pitchRate)
        .field("rollRate", &FlightModel::rollRate)
        .field("yawRate", &FlightModel::yawRate);
}

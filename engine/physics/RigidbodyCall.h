#pragma once
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"

namespace engine {

// One thing game code asked of a body: what a recorder hooked on a Rigidbody sees, in call order.
// Tests of physics-heavy components compare tables of these exactly.
struct RigidbodyCall {
    enum class Kind {
        AddForce,            // value: the force in world axes
        AddRelativeForce,    // value: the force in the body's own axes
        AddForceAtPosition,  // value: the force, point: the world point
        AddTorque,           // value: the torque in world axes
        AddRelativeTorque,   // value: the torque in the body's own axes
        SetVelocity,         // value: the new velocity
        SetAngularVelocity,  // value: the new angular velocity, radians per second
        MovePosition,        // value: the target position
        MoveRotation,        // rotation: the target rotation
    };
    Kind kind = Kind::AddForce;
    Vector3 value;
    Vector3 point;
    Quaternion rotation;
    ForceMode mode = ForceMode::Force;

    friend bool operator==(const RigidbodyCall&, const RigidbodyCall&) = default;
};

using RigidbodyRecorder = std::function<void(const RigidbodyCall&)>;

}  // namespace engine

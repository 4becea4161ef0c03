#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyCall.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class Runtime;

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

template <>
struct EnumNames<RigidbodyInterpolation> {
    static constexpr std::pair<RigidbodyInterpolation, const char*> values[] = {
        {RigidbodyInterpolation::None, "None"},
        {RigidbodyInterpolation::Interpolate, "Interpolate"},
        {RigidbodyInterpolation::Extrapolate, "Extrapolate"}};
};
template <>
struct EnumNames<CollisionDetectionMode> {
    static constexpr std::pair<CollisionDetectionMode, const char*> values[] = {
        {CollisionDetectionMode::Discrete, "Discrete"},
        {CollisionDetectionMode::Continuous, "Continuous"},
        {CollisionDetectionMode::ContinuousDynamic, "ContinuousDynamic"},
        {CollisionDetectionMode::ContinuousSpeculative, "ContinuousSpeculative"}};
};

// A body moved by the physics step. The colliders on its object and on children without a body of
// their own make its shape. A dynamic body is moved by gravity, forces and contacts and writes its pose
// to its transform after each step; a kinematic one follows its transform (or movePosition) and pushes
// dynamic bodies aside.
//
// Velocities are held here between steps: writes take effect at once, reads give what was last written
// or what the last step left. Forces, torques and impulses of every mode are gathered and applied at the
// next step, then cleared. A hidden object's body leaves the world and keeps its velocity.
// Bodies never sleep.
//
// Fields: mass, drag, angularDrag, useGravity, isKinematic, interpolation, collisionDetectionMode,
// constraints, maxAngularVelocity, automaticCenterOfMass, centerOfMass.
class Rigidbody : public Component {
public:
    static void describe(ClassBuilder<Rigidbody>& c);
    static constexpr std::uint8_t kSystemMark = 1;  // the physics world's mark of rigidbodies
    Rigidbody() : Component(kSystemMark) {}
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);  // held at 1e-7 or more
    float drag() const { return drag_; }
    void setDrag(float drag);  // 0 or more
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on) { useGravity_ = on; }
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void setCollisionDetectionMode(CollisionDetectionMode m) { collisionDetectionMode_ = m; }

    // Metres per second, world axes; radians per second about the world axes.
    Vector3 velocity() const { return velocity_; }
    void setVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const Vector3& radiansPerSecond);
    // Velocity of a world point moving with the body: velocity + angularVelocity x (point - centre).
    Vector3 getPointVelocity(const Vector3& worldPoint) const;
    Vector3 getRelativePointVelocity(const Vector3& localPoint) const;

    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // The force at the centre of mass plus the torque (point - centre of mass) x force, both in `mode`.
    void addForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);

    // The pose is the transform's: setting it teleports the body (velocity kept).
    Vector3 position() const;
    void setPosition(const Vector3& position);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);
    // Moves the body there at the next step: a kinematic body travels (and pushes others), a dynamic
    // one is placed there keeping its velocity.
    void movePosition(const Vector3& position);
    void moveRotation(const Quaternion& rotation);

    // Centre of mass in the object's local space: computed from the colliders (by volume) unless set.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(const Vector3& local);
    void resetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Principal moments of inertia (kg m^2), as the physics world last computed them.
    Vector3 inertiaTensor() const { return inertiaTensor_; }

    // Sees every force, torque, velocity write and move made through this body, before it takes effect.
    void setRecorder(RigidbodyRecorder recorder) { recorder_ = std::move(recorder); }

    // Forces gathered for the next step, for tests: linear impulse (N s, mass counts), velocity change
    // (m/s), angular impulse (N m s, inertia counts), angular velocity change (rad/s).
    struct Pending {
        Vector3 linearImpulse;
        Vector3 velocityChange;
        Vector3 angularImpulse;
        Vector3 angularVelocityChange;
    };
    const Pending& pending() const { return pending_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class BulletWorld;
    void record(const RigidbodyCall& call) const {
        if (recorder_) recorder_(call);
    }
    void changed();
    // Forces reach only a body that is (or is about to be) in the world; a hidden one ignores them.
    bool takesForces() const;
    float stepSeconds() const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7.0f;
    bool automaticCenterOfMass_ = true;
    Vector3 centerOfMass_;

    Vector3 velocity_;
    Vector3 angularVelocity_;
    Pending pending_;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    Vector3 inertiaTensor_{1.0f, 1.0f, 1.0f};
    RigidbodyRecorder recorder_;
    int slot_ = -1;  // entry in the physics world while in it
};

}  // namespace engine

/*
 * Keeps a body's settings and gathers what game code asks of it until the physics step takes it
 * up. Forces and torques are added to four sums in pending_, linear and angular, each split by
 * whether mass counts. Velocities and move targets are stored directly, with the last call
 * winning. Pose reads and writes go to the transform. A slot_ of 0 or more means the body is
 * registered, and only then are changed settings reported.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Keeps the mass above zero, so that dividing by it stays possible.
constexpr float kMinMass = 1e-7f;

float nonNegative(float v) { return v > 0.0f ? v : 0.0f; }  // NaN gives 0
}  // namespace

void Rigidbody::describe(ClassBuilder<Rigidbody>& c) {
    c.field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_)
        .field("interpolation", &Rigidbody::interpolation_)
        .field("collisionDetectionMode", &Rigidbody::collisionDetectionMode_)
        .field("constraints", &Rigidbody::constraints_)
        .field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_)
        .field("automaticCenterOfMass", &Rigidbody::automaticCenterOfMass_)
        .field("centerOfMass", &Rigidbody::centerOfMass_);
}

ENGINE_CLASS(Rigidbody) { Rigidbody::describe(c); }

Rigidbody::~Rigidbody() {
    // Disabling normally removes the entry; this covers a body destroyed while still registered,
    // which the world must not go on referring to.
    if (slot_ >= 0) runtime().physics().forgetBody(*this);
}

void Rigidbody::onEnable() { runtime().physics().addBody(*this); }
void Rigidbody::onDisable() { runtime().physics().removeBody(*this); }

void Rigidbody::changed() {
    if (slot_ >= 0) runtime().physics().bodyChanged(*this);
}

// Forces given to a disabled or inactive body are dropped, not saved up for when it returns.
bool Rigidbody::takesForces() const { return enabled() && object().activeInHierarchy(); }

// An unbound body has no runtime to ask, so a step of 0.02 seconds is assumed.
float Rigidbody::stepSeconds() const { return isBound() ? runtime().time().fixedDeltaTime() : 0.02f; }

void Rigidbody::setMass(float mass) {
    // Zero, negative and NaN masses all fail the comparison and become kMinMass.
    mass_ = mass > kMinMass ? mass : kMinMass;
    changed();
}
// These three values are just stored, without the report through changed() that a new mass makes.
void Rigidbody::setDrag(float drag) { drag_ = nonNegative(drag); }
void Rigidbody::setAngularDrag(float drag) { angularDrag_ = nonNegative(drag); }
void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = nonNegative(radiansPerSecond); }

void Rigidbody::setIsKinematic(bool kinematic) {
    // Setting the same value again must not count as a change of the body.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    changed();
}

void Rigidbody::setVelocity(const Vector3& velocity) {
    record({RigidbodyCall::Kind::SetVelocity, velocity, {}, {}, ForceMode::VelocityChange});
    // Replaces the velocity but leaves pending_ alone, so forces added earlier in the same step
    // still count.
    velocity_ = velocity;
}

void Rigidbody::setAngularVelocity(const Vector3& radiansPerSecond) {
    record({RigidbodyCall::Kind::SetAngularVelocity, radiansPerSecond, {}, {}, ForceMode::VelocityChange});
    angularVelocity_ = radiansPerSecond;
}

// The local centre is turned and shifted by the pose; scale is not applied.
Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass_; }

Vector3 Rigidbody::getPointVelocity(const Vector3& worldPoint) const {
    // The body's own velocity plus spin times lever arm. Moving at (3, 0, 0) and spinning at (0,
    // 2, 0), a point (1, 0, 0) away from the centre of mass moves at (3, 0, -2).
    return velocity_ + Vector3::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::getRelativePointVelocity(const Vector3& localPoint) const {
    return getPointVelocity(transform().transformPoint(localPoint));
}

namespace {
// Adds a force-like quantity to the pending sums of its mode.
void gather(Vector3& impulseSum, Vector3& changeSum, const Vector3& v, ForceMode mode, float dt) {
    // The continuous modes are turned into a step's worth here, so all four end up in two sums:
    // impulses, which still depend on mass, and velocity changes, which do not. With a step of
    // 0.02, a force of 50 adds an impulse of 1 and an acceleration of 10 adds a change of 0.2.
    // Calls add up, so a force given twice before one step counts twice.
    switch (mode) {
        case ForceMode::Force: impulseSum += v * dt; break;
        case ForceMode::Acceleration: changeSum += v * dt; break;
        case ForceMode::Impulse: impulseSum += v; break;
        case ForceMode::VelocityChange: changeSum += v; break;
    }
}
}  // namespace

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
    // Recorded before the check below, so a call that is then dropped is recorded as well. The
    // other force and torque methods keep this order.
    record({RigidbodyCall::Kind::AddForce, force, {}, {}, mode});
    if (!takesForces()) return;
    gather(pending_.linearImpulse, pending_.velocityChange, force, mode, stepSeconds());
}

void Rigidbody::addRelativeForce(const Vector3& force, ForceMode mode) {
    record({RigidbodyCall::Kind::AddRelativeForce, force, {}, {}, mode});
    if (!takesForces()) return;
    // The local force is turned to world space with the rotation at the time of the call; turning
    // the body afterwards does not redirect it.
    gather(pending_.linearImpulse, pending_.velocityChange, rotation() * force, mode, stepSeconds());
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
    record({RigidbodyCall::Kind::AddTorque, torque, {}, {}, mode});
    if (!takesForces()) return;
    gather(pending_.angularImpulse, pending_.angularVelocityChange, torque, mode, stepSeconds());
}

void Rigidbody::addRelativeTorque(const Vector3& torque, ForceMode mode) {
    record({RigidbodyCall::Kind::AddRelativeTorque, torque, {}, {}, mode});
    if (!takesForces()) return;
    gather(pending_.angularImpulse, pending_.angularVelocityChange, rotation() * torque, mode, stepSeconds());
}

void Rigidbody::addForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    record({RigidbodyCall::Kind::AddForceAtPosition, force, worldPoint, {}, mode});
    if (!takesForces()) return;
    float dt = stepSeconds();
    gather(pending_.linearImpulse, pending_.velocityChange, force, mode, dt);
    // Off the centre of mass, a push also turns the body. A force (10, 0, 0) applied 1 above the
    // centre gives the torque (0, 0, -10); one whose line passes through the centre gives none.
    // Both parts use the same mode and step length.
    Vector3 torque = Vector3::cross(worldPoint - worldCenterOfMass(), force);
    gather(pending_.angularImpulse, pending_.angularVelocityChange, torque, mode, dt);
}

Vector3 Rigidbody::position() const { return transform().position(); }
// Moves the transform at once, whereas movePosition stores a target for the physics side to take
// up.
void Rigidbody::setPosition(const Vector3& position) { transform().setPosition(position); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::setRotation(const Quaternion& rotation) { transform().setRotation(rotation); }

void Rigidbody::movePosition(const Vector3& position) {
    record({RigidbodyCall::Kind::MovePosition, position, {}, {}, ForceMode::Force});
    movePosition_ = position;
}

void Rigidbody::moveRotation(const Quaternion& rotation) {
    record({RigidbodyCall::Kind::MoveRotation, {}, {}, rotation, ForceMode::Force});
    // The target is stored at unit length, as a rotation needs, while the record above keeps the
    // value as given.
    moveRotation_ = rotation.normalized();
}

void Rigidbody::setCenterOfMass(const Vector3& local) {
    // Automatic mode is switched off so that the given centre counts, until resetCenterOfMass
    // switches it on again.
    automaticCenterOfMass_ = false;
    centerOfMass_ = local;
    changed();
}

void Rigidbody::resetCenterOfMass() {
    // The stored centre is not touched here; the flag and the report leave the new value to the
    // physics side.
    automaticCenterOfMass_ = true;
    changed();
}

}  // namespace engine

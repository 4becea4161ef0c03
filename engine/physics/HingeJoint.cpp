/*
 * Keeps a hinge's limit and motor settings in a valid form and hands them to the physics world.
 * The setters store all their values first and then call changed() once, so one call gives one
 * report. The angle is not kept here but asked of BulletWorld.
 */
#include "engine/physics/HingeJoint.h"

#include <utility>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void HingeJoint::describe(ClassBuilder<HingeJoint>& c) {
    c.base<Joint>()
        .field("useLimits", &HingeJoint::useLimits_)
        .field("minAngle", &HingeJoint::minAngle_)
        .field("maxAngle", &HingeJoint::maxAngle_)
        .field("useMotor", &HingeJoint::useMotor_)
        .field("motorSpeed", &HingeJoint::motorSpeed_)
        .field("motorForce", &HingeJoint::motorForce_);
}

ENGINE_CLASS(HingeJoint) { HingeJoint::describe(c); }

void HingeJoint::setLimits(bool on, float minDegrees, float maxDegrees) {
    // Limits given as 30, -30 are stored as -30..30.
    if (minDegrees > maxDegrees) std::swap(minDegrees, maxDegrees);
    useLimits_ = on;
    minAngle_ = minDegrees;
    maxAngle_ = maxDegrees;
    changed();
}

void HingeJoint::setMotor(bool on, float degreesPerSecond, float force) {
    useMotor_ = on;
    motorSpeed_ = degreesPerSecond;
    // A negative or NaN force becomes 0; the speed keeps its sign, which gives the direction.
    motorForce_ = force > 0.0f ? force : 0.0f;
    changed();
}

// runtime() is reached only once the joint is bound; before that the angle is 0.
float HingeJoint::angle() const { return isBound() ? runtime().physics().bullet().hingeAngle(*this) : 0.0f; }

}  // namespace engine

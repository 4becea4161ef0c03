/*
 * Holds the swing and twist limits of a joint and tells the Joint base when they change.
 */
#include "engine/physics/ConeTwistJoint.h"

namespace engine {

namespace {
// Clamps to 0..180: -10 gives 0 and 200 gives 180. A NaN fails the first comparison and becomes 0.
float span(float degrees) { return degrees > 0.0f ? (degrees < 180.0f ? degrees : 180.0f) : 0.0f; }
}  // namespace

void ConeTwistJoint::describe(ClassBuilder<ConeTwistJoint>& c) {
    c.base<Joint>()
        .field("swingAxis", &ConeTwistJoint::swingAxis_)
        .field("swingSpan1", &ConeTwistJoint::swingSpan1_)
        .field("swingSpan2", &ConeTwistJoint::swingSpan2_)
        .field("twistSpan", &ConeTwistJoint::twistSpan_);
}

ENGINE_CLASS(ConeTwistJoint) { ConeTwistJoint::describe(c); }

void ConeTwistJoint::setSwingAxis(const Vector3& local) {
    // The swing axis is stored before setAxis, which is handed the present axis again just for its
    // effect.
    swingAxis_ = local;
    setAxis(axis());  // the frame changes: the connected side is taken again
}

void ConeTwistJoint::setSpans(float swing1Degrees, float swing2Degrees, float twistDegrees) {
    swingSpan1_ = span(swing1Degrees);
    swingSpan2_ = span(swing2Degrees);
    twistSpan_ = span(twistDegrees);
    changed();
}

}  // namespace engine

/*
 * Registers FixedJoint with no fields beyond those Joint describes.
 */
#include "engine/physics/FixedJoint.h"

namespace engine {

void FixedJoint::describe(ClassBuilder<FixedJoint>& c) { c.base<Joint>(); }

ENGINE_CLASS(FixedJoint) { FixedJoint::describe(c); }

}  // namespace engine

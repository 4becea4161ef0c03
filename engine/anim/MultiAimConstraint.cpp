/*
 * Registers the aim constraint's two object references and its weight as fields, each under its
 * member's name.
 */
#include "engine/anim/MultiAimConstraint.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

ENGINE_CLASS(MultiAimConstraint) {
    c.field("constrainedObject", &MultiAimConstraint::constrainedObject)
        .field("sourceObject", &MultiAimConstraint::sourceObject)
        .field("weight", &MultiAimConstraint::weight);
}

}  // namespace engine

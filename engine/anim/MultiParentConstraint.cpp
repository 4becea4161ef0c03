/*
 * Registers the parent constraint's two object references and its weight as fields, each under its
 * member's name.
 */
#include "engine/anim/MultiParentConstraint.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

ENGINE_CLASS(MultiParentConstraint) {
    c.field("constrainedObject", &MultiParentConstraint::constrainedObject)
        .field("sourceObject", &MultiParentConstraint::sourceObject)
        .field("weight", &MultiParentConstraint::weight);
}

}  // namespace engine

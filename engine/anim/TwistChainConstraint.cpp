/*
 * Registers the two chain ends, their two targets and the weight as named fields, which lets
 * content set them and instantiate copy them.
 */
#include "engine/anim/TwistChainConstraint.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

ENGINE_CLASS(TwistChainConstraint) {
    c.field("root", &TwistChainConstraint::root)
        .field("tip", &TwistChainConstraint::tip)
        .field("rootTarget", &TwistChainConstraint::rootTarget)
        .field("tipTarget", &TwistChainConstraint::tipTarget)
        .field("weight", &TwistChainConstraint::weight);
}

}  // namespace engine

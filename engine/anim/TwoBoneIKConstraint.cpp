/*
 * Registers the three bones, the target, the hint and the weight as named fields; no operations
 * are added, so none are callable by name.
 */
#include "engine/anim/TwoBoneIKConstraint.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

ENGINE_CLASS(TwoBoneIKConstraint) {
    c.field("root", &TwoBoneIKConstraint::root)
        .field("mid", &TwoBoneIKConstraint::mid)
        .field("tip", &TwoBoneIKConstraint::tip)
        .field("target", &TwoBoneIKConstraint::target)
        .field("hint", &TwoBoneIKConstraint::hint)
        .field("weight", &TwoBoneIKConstraint::weight);
}

}  // namespace engine

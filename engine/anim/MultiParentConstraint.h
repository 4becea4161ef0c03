#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class SceneObject;

// A rigging constraint of the humanoid rig, the hips: the constrained object follows its source object. Kept as
// its record of objects and weight; nothing is solved headless.
class MultiParentConstraint : public Component {
public:
    Handle<SceneObject> constrainedObject;
    Handle<SceneObject> sourceObject;
    float weight = 1.0f;
};

}  // namespace engine

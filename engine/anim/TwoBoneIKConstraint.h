#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class SceneObject;

// A rigging constraint of the humanoid rig, a leg or an arm: three bones reaching for a target, bent towards a hint. Kept as
// its record of objects and weight; nothing is solved headless.
class TwoBoneIKConstraint : public Component {
public:
    Handle<SceneObject> root;
    Handle<SceneObject> mid;
    Handle<SceneObject> tip;
    Handle<SceneObject> target;
    Handle<SceneObject> hint;
    float weight = 1.0f;
};

}  // namespace engine

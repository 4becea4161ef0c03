#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class SceneObject;

// A rigging constraint of the humanoid rig, the spine: a chain twisted between a root and a tip target. Kept as
// its record of objects and weight; nothing is solved headless.
class TwistChainConstraint : public Component {
public:
    Handle<SceneObject> root;
    Handle<SceneObject> tip;
    Handle<SceneObject> rootTarget;
    Handle<SceneObject> tipTarget;
    float weight = 1.0f;
};

}  // namespace engine

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

// Virtual-camera rig: the third-person follow stage of a virtual camera. After everything has
// moved in a frame it puts its object at the target's shoulder (the target's position plus
// `shoulderOffset` in the target's yaw frame: x to the right, y up, z forward), `cameraDistance`
// metres behind that point, facing the target's heading. Without a target it stays where it is.
class ThirdPersonFollow : public engine::Component {
public:
    engine::Handle<engine::SceneObject> followTarget;
    engine::Vector3 shoulderOffset{0.5f, 0.0f, 0.0f};
    float cameraDistance = 2.0f;

    // Places the camera now.
    void snap();

protected:
    void lateUpdate() override;
};

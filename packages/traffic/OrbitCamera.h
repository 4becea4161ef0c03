#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

// Traffic and vehicle package: the player's orbit camera. After everything has moved in a frame
// it places its object `distance` metres behind the pivot (the target's position plus
// `targetOffset`) along its orbit angles, looking at the pivot. The look axes turn the orbit.
// Without a target it stays where it is.
class OrbitCamera : public engine::Component {
public:
    engine::Handle<engine::SceneObject> target;
    float distance = 3.0f;
    engine::Vector3 targetOffset{0.0f, 1.5f, 0.0f};
    float yaw = 0.0f;    // degrees about the world's up axis
    float pitch = 15.0f; // degrees, positive looks down on the target
    float minPitch = -30.0f;
    float maxPitch = 70.0f;
    float turnSpeed = 120.0f;  // degrees per second at full axis
    std::string yawAxis = "Mouse X";
    std::string pitchAxis = "Mouse Y";

    // Places the camera on its orbit now (pitch kept within its limits).
    void snap();

protected:
    void lateUpdate() override;
};

#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// Virtual-camera rig: a free-look camera orbiting its Follow target. Its horizontal axis is the heading
// round the target in degrees (0: behind it, looking along +z), kept within -180..180; its vertical axis
// the height between `bottomHeight` (0) and `topHeight` (1). After everything has moved in a frame each
// axis takes its input value from the rig's axis provider under its input axis name (an empty name
// leaves the input value to whoever sets it), adds input x maxSpeed x frame time to its value, and the
// camera then stands `radius` from the target at that heading and height, looking at LookAt (else at
// Follow). Without a Follow target the axes still turn and the camera stays where it is.
class FreeLookCamera : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Follow;
    engine::Handle<engine::SceneObject> LookAt;
    float radius = 5.0f;
    float bottomHeight = 0.5f;
    float topHeight = 4.0f;

    float xAxisValue = 0.0f;  // degrees
    float xAxisMaxSpeed = 300.0f;  // degrees a second at input 1
    std::string xAxisInputName = "Mouse X";
    float xAxisInputValue = 0.0f;

    float yAxisValue = 0.5f;  // 0..1
    float yAxisMaxSpeed = 2.0f;  // a second at input 1
    std::string yAxisInputName = "Mouse Y";
    float yAxisInputValue = 0.0f;

    // Places the camera for the axes' current values.
    void place();

protected:
    void lateUpdate() override;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}
class CameraNoise;

// Virtual-camera rig: one virtual camera, shown while its object is active. It keeps what the rig
// follows and aims at and its lens's field of view; following, aiming and blending are the rig's
// and are not done headless.
class VirtualCamera : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Follow;
    engine::Handle<engine::SceneObject> LookAt;
    float fieldOfView = 60.0f;  // the lens, degrees

    // The noise stage on the camera's object, or nullptr when it has none.
    CameraNoise* noise() const;
};

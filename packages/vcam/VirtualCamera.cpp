/*
 * Registers the camera's three data fields by name and finds the noise stage by searching the
 * camera's own object afresh on each call.
 */
#include "packages/vcam/VirtualCamera.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "packages/vcam/CameraNoise.h"

CameraNoise* VirtualCamera::noise() const { return object().getComponent<CameraNoise>(); }

ENGINE_CLASS(VirtualCamera) {
    c.field("Follow", &VirtualCamera::Follow)
        .field("LookAt", &VirtualCamera::LookAt)
        .field("fieldOfView", &VirtualCamera::fieldOfView);
}

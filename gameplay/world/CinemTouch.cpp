/*
 * Writes one scaled touchpad axis into the free-look camera in the late update of each frame.
 */
#include "gameplay/world/CinemTouch.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "packages/touch/TouchControls.h"
#include "packages/touch/Touchpad.h"
#include "packages/vcam/FreeLookCamera.h"

void CinemTouch::lateUpdate() {
    NEED(pad, touchpad);
    NEED(camera, freeLook);
    const float axis = TouchControls::getAxis(runtime(), pad->horizontalAxisName);
    // With axis 0.5, a frame of 0.02 s and speed 100 the value is 1.0.
    camera->xAxisValue = axis * runtime().time().deltaTime() * speed;
}

ENGINE_CLASS(CinemTouch) {
    c.field("touchpad", &CinemTouch::touchpad).field("freeLook", &CinemTouch::freeLook).field("speed", &CinemTouch::speed);
}

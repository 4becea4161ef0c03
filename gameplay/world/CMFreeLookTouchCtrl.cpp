/*
 * Turns the first finger's drag into look axis values for the camera rig. start hands the rig a
 * function holding its own copies of the settings, and each request goes through the static
 * HandleAxisInputDelegate, which needs the runtime but no component.
 */
#include "gameplay/world/CMFreeLookTouchCtrl.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "packages/vcam/CameraInput.h"

namespace {

// With a sensitivity of 10, 25 pixels give 2.5, so a larger value turns the camera less.
float drag(float pixels, float sensitivity) { return sensitivity == 0.0f ? 0.0f : pixels / sensitivity; }

}  // namespace

float CMFreeLookTouchCtrl::HandleAxisInputDelegate(engine::Runtime& runtime, std::string_view axisName,
                                                   float sensitivityX, float sensitivityY, std::string_view context) {
    const engine::Input& input = runtime.input();
    const bool horizontal = axisName == "Mouse X";
    // Checked before the touches, so an unknown name is logged with or without a finger down.
    if (!horizontal && axisName != "Mouse Y") {
        runtime.log().error("Input <" + std::string(axisName) + "> not recognyzed.", context);
        return 0.0f;
    }
    const engine::Touch* first = input.getTouch(0);
    if (!first) return input.getAxis(axisName);
    return horizontal ? drag(first->deltaPosition.x, sensitivityX) : drag(first->deltaPosition.y, sensitivityY);
}

void CMFreeLookTouchCtrl::start() {
    // The fields are copied here, so changing them after start does not reach the installed
    // provider.
    engine::Runtime* rt = &runtime();
    CameraInput::setAxisProvider(*rt, [rt, x = TouchSensitivity_x, y = TouchSensitivity_y,
                                       context = object().name()](std::string_view axisName) {
        return HandleAxisInputDelegate(*rt, axisName, x, y, context);
    });
}

ENGINE_CLASS(CMFreeLookTouchCtrl) {
    c.field("TouchSensitivity_x", &CMFreeLookTouchCtrl::TouchSensitivity_x)
        .field("TouchSensitivity_y", &CMFreeLookTouchCtrl::TouchSensitivity_y);
}

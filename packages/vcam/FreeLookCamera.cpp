/*
 * Turns two input axes into a heading and a height about a target and stands the camera there.
 * lateUpdate() fetches the inputs through CameraInput, advances the two axis values by frame time,
 * and then calls place(). place() changes no axis value, so it can also be called alone to show
 * values set from elsewhere.
 */
#include "packages/vcam/FreeLookCamera.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Runtime.h"
#include "packages/vcam/CameraInput.h"

namespace {

// A heading within -180..180 degrees.
float wrapHeading(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one shift is enough: 190 becomes
    // -170, and -350 becomes 10.
    float h = std::fmod(degrees, 360.0f);
    if (h > 180.0f) h -= 360.0f;
    if (h < -180.0f) h += 360.0f;
    return h;
}

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

void FreeLookCamera::lateUpdate() {
    engine::Runtime& rt = runtime();
    if (!xAxisInputName.empty()) xAxisInputValue = CameraInput::getAxis(rt, xAxisInputName);
    if (!yAxisInputName.empty()) yAxisInputValue = CameraInput::getAxis(rt, yAxisInputName);
    const float dt = rt.time().deltaTime();
    // A provider answering with something that is not a number must not spoil the camera for good.
    const float turn = xAxisInputValue * xAxisMaxSpeed * dt;
    if (std::isfinite(turn)) xAxisValue = wrapHeading(xAxisValue + turn);
    const float rise = yAxisInputValue * yAxisMaxSpeed * dt;
    // The height stops at its ends where the heading wraps: 0.95 + 0.1 gives 1.
    if (std::isfinite(rise)) yAxisValue = clamp01(yAxisValue + rise);
    place();
}

void FreeLookCamera::place() {
    const engine::SceneObject* target = Follow.get();
    if (!target) return;
    const engine::Vector3 centre = target->transform().position();
    // Clamped again because yAxisValue is a public field and may hold any number here. With the
    // default heights, 0.5 gives 0.5 + 3.5 * 0.5 = 2.25.
    const float height = bottomHeight + (topHeight - bottomHeight) * clamp01(yAxisValue);
    const engine::Quaternion heading = engine::Quaternion::euler(0.0f, xAxisValue, 0.0f);
    // The offset is turned by the heading alone, so `radius` is the distance on the ground plane;
    // the straight distance to the target grows with the height.
    transform().setPosition(centre + heading * engine::Vector3{0.0f, height, -radius});
    const engine::SceneObject* aim = LookAt.get();
    // The aim comes after the move, since the direction to look in depends on where the camera now
    // stands.
    transform().lookAt(aim ? aim->transform().position() : centre);
}

ENGINE_CLASS(FreeLookCamera) {
    c.field("Follow", &FreeLookCamera::Follow)
        .field("LookAt", &FreeLookCamera::LookAt)
        .field("radius", &FreeLookCamera::radius)
        .field("bottomHeight", &FreeLookCamera::bottomHeight)
        .field("topHeight", &FreeLookCamera::topHeight)
        .field("xAxisValue", &FreeLookCamera::xAxisValue)
        .field("xAxisMaxSpeed", &FreeLookCamera::xAxisMaxSpeed)
        .field("xAxisInputName", &FreeLookCamera::xAxisInputName)
        .field("xAxisInputValue", &FreeLookCamera::xAxisInputValue)
        .field("yAxisValue", &FreeLookCamera::yAxisValue)
        .field("yAxisMaxSpeed", &FreeLookCamera::yAxisMaxSpeed)
        .field("yAxisInputName", &FreeLookCamera::yAxisInputName)
        .field("yAxisInputValue", &FreeLookCamera::yAxisInputValue);
}

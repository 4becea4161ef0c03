/*
 * Adjusts the camera's field of view once a frame from the wheel or a pinch. start() caches the
 * camera, update() turns input into a change and a speed, and Zoom applies and clamps them.
 */
#include "gameplay/world/TouchScale.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace {

constexpr float kBelowBoundFov = 5.0f;
constexpr float kAboveBoundFov = 20.0f;

}  // namespace

void TouchScale::start() { cam = needPart<engine::Camera>(object()); }

void TouchScale::Zoom(float change, float speed) {
    engine::Camera* camera = cam.get();
    if (!camera) return;
    float fov = camera->fieldOfView() + change * speed;
    if (fov < ZoomMinBound) fov = ZoomMinBound;
    if (fov > ZoomMaxBound) fov = ZoomMaxBound;
    camera->setFieldOfView(fov);
}

void TouchScale::update() {
    engine::Camera* camera = cam.get();
    if (!camera) return;  // reported at start
    engine::Runtime& rt = runtime();
    const engine::Input& input = rt.input();
    if (!rt.device().touchSupported()) {
        Zoom(input.getAxis("Mouse ScrollWheel"), MouseZoomSpeed);
    } else if (input.touchCount() == 2) {
        const engine::Touch& a = *input.getTouch(0);
        const engine::Touch& b = *input.getTouch(1);
        // Taking off each finger's movement gives its place a frame earlier. Fingers 100 pixels
        // apart then and 140 now give -40, which at speed 0.1 narrows the view by 4 degrees.
        const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
        const float now = (a.position - b.position).magnitude();
        Zoom(before - now, TouchZoomSpeed);
    }
    // Needed for frames in which Zoom did not run, such as a touch device without a pinch, when
    // the camera may still hold a value outside the bounds.
    if (camera->fieldOfView() < ZoomMinBound) camera->setFieldOfView(kBelowBoundFov);
    else if (camera->fieldOfView() > ZoomMaxBound) camera->setFieldOfView(kAboveBoundFov);
}

ENGINE_CLASS(TouchScale) {}

/*
 * Keeps an orbit of yaw and pitch about a target and places the camera from it. lateUpdate() adds
 * the axis input to the angles and then calls snap(), which limits the pitch and sets position and
 * rotation together. snap() works from the current fields alone, so it can be called after any
 * change to them.
 */
#include "packages/traffic/OrbitCamera.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

void OrbitCamera::snap() {
    const engine::SceneObject* t = target.get();
    if (!t) return;
    // Puts the limits in order, so swapped minPitch and maxPitch still give a proper range.
    float low = minPitch < maxPitch ? minPitch : maxPitch;
    float high = minPitch < maxPitch ? maxPitch : minPitch;
    pitch = engine::math::clamp(pitch, low, high);
    engine::Quaternion look = engine::Quaternion::euler({pitch, yaw, 0.0f});
    engine::Vector3 centre = t->transform().position() + targetOffset;
    transform().setPositionAndRotation(centre - look * engine::Vector3::forward() * distance, look);
}

void OrbitCamera::lateUpdate() {
    engine::Input& input = runtime().input();
    float dt = runtime().time().deltaTime();
    // The heading wraps instead of growing without end: 350 + 20 becomes 10.
    yaw = engine::math::repeat(yaw + input.getAxis(yawAxis) * turnSpeed * dt, 360.0f);
    // Subtracted, so positive input tips the view upwards.
    pitch -= input.getAxis(pitchAxis) * turnSpeed * dt;
    snap();
}

ENGINE_CLASS(OrbitCamera) {
    c.field("target", &OrbitCamera::target)
        .field("distance", &OrbitCamera::distance)
        .field("targetOffset", &OrbitCamera::targetOffset)
        .field("yaw", &OrbitCamera::yaw)
        .field("pitch", &OrbitCamera::pitch)
        .field("minPitch", &OrbitCamera::minPitch)
        .field("maxPitch", &OrbitCamera::maxPitch)
        .field("turnSpeed", &OrbitCamera::turnSpeed)
        .field("yawAxis", &OrbitCamera::yawAxis)
        .field("pitchAxis", &OrbitCamera::pitchAxis);
}

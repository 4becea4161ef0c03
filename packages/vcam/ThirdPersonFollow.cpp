/*
 * Holds the camera at a fixed offset behind a target, with no smoothing: snap() works the pose out
 * from the target alone, and lateUpdate() repeats it each frame.
 */
#include "packages/vcam/ThirdPersonFollow.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"

void ThirdPersonFollow::snap() {
    engine::SceneObject* target = followTarget.get();
    if (!target) return;
    const engine::Transform& t = target->transform();
    // Only the yaw is taken, so a target that pitches or rolls does not tilt the camera.
    engine::Quaternion heading = engine::Quaternion::euler(0.0f, t.eulerAngles().y, 0.0f);
    engine::Vector3 shoulder = t.position() + heading * shoulderOffset;
    engine::Vector3 back = heading * engine::Vector3{0.0f, 0.0f, -cameraDistance};
    // The camera faces the way the target does and not the target itself, so a sideways
    // shoulderOffset keeps the target off centre.
    transform().setPositionAndRotation(shoulder + back, heading);
}

void ThirdPersonFollow::lateUpdate() { snap(); }

ENGINE_CLASS(ThirdPersonFollow) {
    c.field("followTarget", &ThirdPersonFollow::followTarget)
        .field("shoulderOffset", &ThirdPersonFollow::shoulderOffset)
        .field("cameraDistance", &ThirdPersonFollow::cameraDistance);
}

/*
 * Steers straight at the target by setting the body's rotation and velocity outright each physics
 * step, with no gradual turn and no way round obstacles.
 */
#include "packages/traffic/OpponentDrive.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

void OpponentDrive::fixedUpdate() {
    engine::Rigidbody* body = body_.of(object());
    if (!body || body->isKinematic()) return;
    NEED(goal, target);
    engine::Vector3 ahead = goal->transform().position() - transform().position();
    ahead.y = 0.0f;
    const float left = ahead.magnitude();
    const engine::Vector3 velocity = body->velocity();
    // Returning here also keeps the division below from a zero length, as long as arriveDistance
    // is not negative.
    if (left <= arriveDistance) {
        body->setVelocity(engine::Vector3(0.0f, velocity.y, 0.0f));
        return;
    }
    const engine::Vector3 heading = ahead / left;
    body->setRotation(engine::Quaternion::lookRotation(heading));
    // Clears spin, such as a collision leaves, which would turn the body off the heading just set.
    body->setAngularVelocity(engine::Vector3());
    body->setVelocity(engine::Vector3(heading.x * speed, velocity.y, heading.z * speed));
}

ENGINE_CLASS(OpponentDrive) {
    c.field("target", &OpponentDrive::target)
        .field("speed", &OpponentDrive::speed)
        .field("arriveDistance", &OpponentDrive::arriveDistance);
}

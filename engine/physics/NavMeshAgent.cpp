/*
 * Walks an object in a straight line to a destination, with no search for a way round obstacles.
 * setDestination stores the goal, and update then takes one step per frame, setting position,
 * velocity and facing. The path flag and the stopped flag are separate: a goal set while stopped
 * waits until the stop is lifted.
 */
#include "engine/physics/NavMeshAgent.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {
// Drops the height, so distances and steps are measured along x and z alone.
Vector3 flat(Vector3 v) { return {v.x, 0.0f, v.z}; }
}  // namespace

void NavMeshAgent::describe(ClassBuilder<NavMeshAgent>& c) {
    c.field("speed", &NavMeshAgent::speed_)
        .field("angularSpeed", &NavMeshAgent::angularSpeed_)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
        .field("updateRotation", &NavMeshAgent::updateRotation_);
}

ENGINE_CLASS(NavMeshAgent) { NavMeshAgent::describe(c); }

bool NavMeshAgent::setDestination(const Vector3& target) {
    if (!isActiveAndEnabled()) return false;
    destination_ = target;
    hasPath_ = true;
    return true;
}

void NavMeshAgent::resetPath() {
    hasPath_ = false;
    velocity_ = Vector3::zero();
}

// The stopping distance is not subtracted: an agent resting 2 short of its goal still reports 2.
float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? flat(destination_ - transform().position()).magnitude() : 0.0f;
}

void NavMeshAgent::setIsStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped) velocity_ = Vector3::zero();
}

void NavMeshAgent::warp(const Vector3& position) {
    transform().setPosition(position);
    resetPath();
}

// The path is kept, so the agent walks on once it is enabled again.
void NavMeshAgent::onDisable() { velocity_ = Vector3::zero(); }

void NavMeshAgent::update() {
    // Cleared first so that each early return below leaves the agent reported as standing.
    velocity_ = Vector3::zero();
    if (!hasPath_ || isStopped_) return;
    float dt = runtime().time().deltaTime();
    Transform& t = transform();
    Vector3 toGoal = flat(destination_ - t.position());
    float distance = toGoal.magnitude();
    float stop = std::max(stoppingDistance_, 0.0f);
    // As stop is at least 0, this also keeps a zero distance from reaching the division below. The
    // test on dt turns away zero and NaN. Arriving does not clear hasPath_.
    if (distance <= stop || !(dt > 0.0f)) return;
    Vector3 direction = toGoal / distance;
    // The step ends exactly at the stopping distance. With speed 3.5, dt 0.02, distance 1.05 and
    // stop 1, it is min(0.07, 0.05) = 0.05, and the velocity below becomes 2.5.
    float step = std::min(std::max(speed_, 0.0f) * dt, distance - stop);
    t.setPosition(t.position() + direction * step);
    velocity_ = direction * (step / dt);
    if (updateRotation_ && step > 0.0f) {
        Quaternion facing = Quaternion::lookRotation(direction);
        // At 120 degrees per second and dt 0.02 the turn is at most 2.4 degrees.
        t.setRotation(Quaternion::rotateTowards(t.rotation(), facing, std::max(angularSpeed_, 0.0f) * dt));
    }
}

}  // namespace engine

/*
 * Moves an object to its destination, either along the corners planned by NavMesh::findPath or
 * straight over the ground plane. setDestination chooses the way and records it in onMesh_; each
 * update then spends one frame's distance in walkPath or walkStraight, and both turn the object
 * through face. Arriving does not clear hasPath_: it stays set until resetPath, warp or a failed
 * plan.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshes.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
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
    NavMeshes& meshes = NavMeshes::of(runtime());
    const NavMesh* mesh = meshes.meshOf(object().scene());
    if (!mesh) {
        if (meshes.firstWithoutMesh(object().scene()))
            log().warning("no navigation mesh in this scene: agents walk straight to their destinations", name());
        onMesh_ = false;
        destination_ = target;
        hasPath_ = true;
        return true;
    }
    if (corners_.capacity() < NavMesh::kMaxCorners) corners_.reserve(NavMesh::kMaxCorners);
    onMesh_ = true;
    next_ = 0;
    // findPath empties corners_ before it searches, so after a failure the old path is gone too
    // and the rest of the path state is reset with it.
    if (!mesh->findPath(transform().position(), target, corners_)) {
        resetPath();
        return false;
    }
    destination_ = corners_.back();
    hasPath_ = true;
    return true;
}

void NavMeshAgent::resetPath() {
    hasPath_ = false;
    corners_.clear();
    next_ = 0;
    velocity_ = Vector3::zero();
}

// Sums from the object's current position through the corners ahead. From (0,0,0) with (3,0,0) and
// (3,5,4) left, this is 3 + 4 = 7; the climb of 5 does not count.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    const Vector3 at = transform().position();
    if (!onMesh_) return flat(destination_ - at).magnitude();
    float sum = 0.0f;
    Vector3 from = at;
    for (std::size_t i = next_; i < corners_.size(); ++i) {
        sum += flat(corners_[i] - from).magnitude();
        from = corners_[i];
    }
    return sum;
}

std::vector<Vector3> NavMeshAgent::corners() const {
    if (!hasPath_ || next_ >= corners_.size()) return {};
    return {corners_.begin() + static_cast<std::ptrdiff_t>(next_), corners_.end()};
}

void NavMeshAgent::setIsStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped) velocity_ = Vector3::zero();
}

void NavMeshAgent::warp(const Vector3& position) {
    transform().setPosition(position);
    resetPath();
}

void NavMeshAgent::onDisable() { velocity_ = Vector3::zero(); }

void NavMeshAgent::update() {
    // Cleared first, so every early return below reports a standing agent.
    velocity_ = Vector3::zero();
    if (!hasPath_ || isStopped_) return;
    float dt = runtime().time().deltaTime();
    // Both walk methods divide by dt; written this way the test also rejects NaN.
    if (!(dt > 0.0f)) return;
    if (onMesh_) walkPath(dt);
    else walkStraight(dt);
}

void NavMeshAgent::walkStraight(float dt) {
    Transform& t = transform();
    Vector3 toGoal = flat(destination_ - t.position());
    float distance = toGoal.magnitude();
    float stop = std::max(stoppingDistance_, 0.0f);
    // As stop is at least 0, passing this also means distance is above 0 for the division.
    if (distance <= stop) return;
    Vector3 direction = toGoal / distance;
    // With speed 3.5, dt 0.1, distance 2.2 and stop 2, the step is 0.2 rather than 0.35, so the
    // agent does not overshoot.
    float step = std::min(std::max(speed_, 0.0f) * dt, distance - stop);
    t.setPosition(t.position() + direction * step);
    velocity_ = direction * (step / dt);
    if (step > 0.0f) face(direction, dt);
}

void NavMeshAgent::walkPath(float dt) {
    const float remaining = remainingDistance();
    const float stop = std::max(stoppingDistance_, 0.0f);
    if (remaining <= stop) return;
    float budget = std::min(std::max(speed_, 0.0f) * dt, remaining - stop);
    Transform& t = transform();
    const Vector3 start = t.position();
    Vector3 at = start;
    // Over the ground plane corner by corner; the height follows the path between its corners.
    while (budget > 0.0f && next_ < corners_.size()) {
        const Vector3 corner = corners_[next_];
        const float length = flat(corner - at).magnitude();
        // Zero-length legs are consumed here, so the division below has length > budget > 0. With
        // a budget of 5 and legs of 3 and 4, the first is used up and the remaining 2 lead halfway
        // along the second.
        if (length <= budget) {
            at = corner;
            budget -= length;
            ++next_;
        } else {
            at = at + (corner - at) * (budget / length);
            budget = 0.0f;
        }
    }
    t.setPosition(at);
    // Net movement over the frame, height change included.
    velocity_ = (at - start) / dt;
    Vector3 moved = flat(at - start);
    // Too small a move has no reliable direction to turn to.
    if (moved.magnitude() > 1e-5f) face(moved.normalized(), dt);
}

void NavMeshAgent::face(const Vector3& flatDirection, float dt) {
    if (!updateRotation_) return;
    Transform& t = transform();
    Quaternion facing = Quaternion::lookRotation(flatDirection);
    t.setRotation(Quaternion::rotateTowards(t.rotation(), facing, std::max(angularSpeed_, 0.0f) * dt));
}

}  // namespace engine

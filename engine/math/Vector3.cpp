/*
 * Computes projections, angles, limits and spring motion for 3D vectors. The operations are static
 * and keep no state between calls; smoothDamp alone writes to an argument, the caller's velocity.
 * Near-zero lengths are caught before dividing, though the cut-off differs between functions.
 */
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine {

float Vector3::distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::lerp(Vector3 a, Vector3 b, float t) {
    return lerpUnclamped(a, b, math::clamp01(t));
}

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float length = delta.magnitude();
    if (length <= maxDistanceDelta || length == 0.0f) return target;
    return current + delta / length * maxDistanceDelta;
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
    float lengthSquared = onNormal.sqrMagnitude();
    if (lengthSquared < 1e-15f) return zero();
    // Dividing by the squared length makes up for onNormal's own length: (3, 4, 0) onto (2, 0, 0)
    // gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (dot(v, onNormal) / lengthSquared);
}

Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - project(v, planeNormal);
}

Vector3 Vector3::perp(Vector3 x, Vector3 n) {
    float lengthSquared = n.sqrMagnitude();
    // A far smaller cut-off than in project: an n of length 1e-10 still takes effect here, while
    // projectOnPlane would return its vector unchanged.
    if (lengthSquared < std::numeric_limits<float>::denorm_min()) return x;
    return x - n * (dot(x, n) / lengthSquared);
}

Vector3 Vector3::unit(Vector3 x) {
    float length = x.magnitude();
    if (length <= 1e-5f) return zero();
    return x / length;
}

float Vector3::angle(Vector3 from, Vector3 to) {
    float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (lengths < 1e-15f) return 0.0f;
    float cosine = math::clamp(dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * math::rad2deg;
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the sign of the dot product counts, so axis need not be unit length; a zero product
    // gives a positive angle.
    return angle(from, to) * math::sign(dot(axis, cross(from, to)));
}

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::reflect(Vector3 direction, Vector3 normal) {
    return direction - 2.0f * dot(normal, direction) * normal;
}

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x): smoothTime 0.5 and deltaTime 0.1 give x = 0.4 and a decay of about
    // 0.67.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the distance to the goal is what caps the speed; an infinite maxSpeed leaves the
    // distance whole.
    Vector3 change = clampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 goal = current - change;
    // Needs the incoming velocity, so it must come before the update below.
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 result = goal + (change + temp) * decay;
    // A positive dot product means result lies beyond the real target, not just the limited goal,
    // so it snaps there and the spring stops.
    if (dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = zero();
    }
    return result;
}

}  // namespace engine

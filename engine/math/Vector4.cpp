/*
 * Computes lengths, blends, steps, projections and component-wise bounds for 4D vectors, with w
 * counted as a full component in all of them.
 */
#include "engine/math/Vector4.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float Vector4::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector4 Vector4::normalized() const {
    float length = magnitude();
    if (length < 1e-5f) return zero();
    return *this / length;
}

float Vector4::distance(Vector4 a, Vector4 b) {
    return (a - b).magnitude();
}

Vector4 Vector4::lerp(Vector4 a, Vector4 b, float t) {
    return lerpUnclamped(a, b, math::clamp01(t));
}

Vector4 Vector4::moveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 delta = target - current;
    float length = delta.magnitude();
    // A negative maxDistanceDelta fails the first test and steps away from target; equal points
    // return here, before the division by length.
    if (length <= maxDistanceDelta || length == 0.0f) return target;
    return current + delta / length * maxDistanceDelta;
}

Vector4 Vector4::project(Vector4 v, Vector4 onNormal) {
    float lengthSquared = onNormal.sqrMagnitude();
    if (lengthSquared < 1e-15f) return zero();
    return onNormal * (dot(v, onNormal) / lengthSquared);
}

Vector4 Vector4::min(Vector4 a, Vector4 b) {
    // Each component is chosen separately, so the result can match neither input: (1, 5, 0, 0) and
    // (2, 3, 0, 0) give (1, 3, 0, 0).
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

Vector4 Vector4::max(Vector4 a, Vector4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

}  // namespace engine

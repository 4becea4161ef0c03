/*
 * Computes lengths, angles, limits and blends for 2D vectors, building its lengths on sqrMagnitude
 * and taking clamping and degree conversion from the scalar helpers in math.
 */
#include "engine/math/Vector2.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    float length = magnitude();
    if (length < 1e-5f) return zero();
    return *this / length;
}

float Vector2::distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::lerp(Vector2 a, Vector2 b, float t) {
    return lerpUnclamped(a, b, math::clamp01(t));
}

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float length = delta.magnitude();
    // Returning target itself makes repeated calls end exactly on it, and the zero test avoids 0 /
    // 0 when maxDistanceDelta is negative.
    if (length <= maxDistanceDelta || length == 0.0f) return target;
    return current + delta / length * maxDistanceDelta;
}

float Vector2::angle(Vector2 from, Vector2 to) {
    float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    float cosine = math::clamp(dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * math::rad2deg;
}

float Vector2::signedAngle(Vector2 from, Vector2 to) {
    // The sign of this 2D cross product tells the side. For (1, 0) and (-1, 0) it is 0, which
    // counts as positive, so the result is +180.
    float turn = from.x * to.y - from.y * to.x;
    return angle(from, to) * math::sign(turn);
}

Vector2 Vector2::clampMagnitude(Vector2 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 Vector2::max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector2 Vector2::reflect(Vector2 direction, Vector2 normal) {
    return direction - 2.0f * dot(normal, direction) * normal;
}

}  // namespace engine

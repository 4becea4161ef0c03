#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

Quaternion scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion added(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

float wrapDegrees(float degrees) {
    float wrapped = math::repeat(degrees, 360.0f);
    return wrapped == 0.0f ? 0.0f : wrapped;  // no -0
}

// The quaternion of the rotation matrix with columns right, up, forward (an orthonormal basis).
Quaternion fromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Matrix m[row][column]: column 0 = r, 1 = u, 2 = f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;  // 4w
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;  // 4x
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;  // 4y
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;  // 4z
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::normalize(q);
}

}  // namespace

Quaternion Quaternion::euler(float x, float y, float z) {
    return angleAxis(y, Vector3::up()) * angleAxis(x, Vector3::right()) * angleAxis(z, Vector3::forward());
}

Quaternion Quaternion::euler(Vector3 angles) {
    return euler(angles.x, angles.y, angles.z);
}

Quaternion Quaternion::angleAxis(float angle, Vector3 axis) {
    Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) return identity();
    float half = angle * math::deg2rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::inverse(Quaternion q) {
    float lengthSquared = dot(q, q);
    if (lengthSquared < kTiny * kTiny) return identity();
    return scaled({-q.x, -q.y, -q.z, q.w}, 1.0f / lengthSquared);
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    float d = std::fabs(dot(normalize(a), normalize(b)));
    if (d >= 1.0f - kTiny) return 0.0f;
    return 2.0f * std::acos(d) * math::rad2deg;
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    t = math::clamp01(t);
    if (dot(a, b) < 0.0f) b = scaled(b, -1.0f);
    return normalize(added(scaled(a, 1.0f - t), scaled(b, t)));
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    return slerpUnclamped(a, b, math::clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = normalize(a);
    b = normalize(b);
    float cosine = dot(a, b);
    if (cosine < 0.0f) {
        b = scaled(b, -1.0f);
        cosine = -cosine;
    }
    if (cosine > 1.0f - kTiny) {
        // Almost the same rotation: a straight blend is as good and cannot divide by zero.
        return normalize(added(scaled(a, 1.0f - t), scaled(b, t)));
    }
    float theta = std::acos(cosine);
    float sine = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sine;
    float wb = std::sin(t * theta) / sine;
    return normalize(added(scaled(a, wa), scaled(b, wb)));
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float between = angle(from, to);
    if (between == 0.0f) return normalize(to);
    return slerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / between));
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::cross(up, f).normalized();
    if (r == Vector3::zero()) return fromToRotation(Vector3::forward(), f);
    Vector3 u = Vector3::cross(f, r);
    return fromBasis(r, u, f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    float d = Vector3::dot(a, b);
    if (d < -1.0f + kTiny) {
        // Opposite: half a turn about any axis at right angles to from.
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < kTiny) axis = Vector3::cross(Vector3::up(), a);
        return angleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::cross(a, b);
    return normalize({c.x, c.y, c.z, 1.0f + d});
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Rows 1 of the rotation matrix R = Ry * Rx * Rz: (cos x sin z, cos x cos z, -sin x).
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ex = std::atan2(-m12, cosX);
    // At x = +-90 only y + z or y - z is fixed: put all of it in y.
    float ez = cosX < 1e-5f ? 0.0f : std::atan2(m10, m11);
    float degX = ex * math::rad2deg;
    float degZ = ez * math::rad2deg;
    // Whatever of the rotation is left after x and z is the turn about y.
    Quaternion rest = q * inverse(angleAxis(degX, Vector3::right()) * angleAxis(degZ, Vector3::forward()));
    float degY = 2.0f * std::atan2(rest.y, rest.w) * math::rad2deg;
    return {wrapDegrees(degX), wrapDegrees(degY), wrapDegrees(degZ)};
}

}  // namespace engine

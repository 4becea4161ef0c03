#pragma once

#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z are the vector part, w the scalar part).
// Angles are in degrees. A positive angle about an axis turns as a yaw about up does: forward towards right.
// Comparisons are exact, component by component (q and -q are the same rotation but not equal).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation by z degrees about the z axis, then x about x, then y about y, all about the fixed world
    // axes: euler(x, y, z) = euler(0, y, 0) * euler(x, 0, 0) * euler(0, 0, z).
    static Quaternion euler(float x, float y, float z);
    static Quaternion euler(Vector3 angles);
    // Rotation by angle degrees about axis (need not be unit length); identity for a zero axis.
    static Quaternion angleAxis(float angle, Vector3 axis);
    // The inverse rotation. For a zero quaternion, identity.
    static Quaternion inverse(Quaternion q);
    static constexpr float dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations, in [0, 180].
    static float angle(Quaternion a, Quaternion b);
    // Interpolation the short way round, t clamped to [0, 1]; the result is normalized.
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    // Spherical interpolation the short way round; t outside [0, 1] extrapolates.
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegrees, never past it (a negative value turns away).
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    // The rotation that turns forward (0,0,1) onto forward and up as near to up as it can. A zero forward
    // gives identity; a forward parallel to up (or a zero up) gives the shortest turn from (0,0,1) onto it.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest rotation turning from onto to; identity when either is zero.
    static Quaternion fromToRotation(Vector3 from, Vector3 to);
    // q scaled to length 1; identity when q is almost zero (length below 1e-6). This and the products
    // below stay in the header: called out of line, the quaternion is packed through memory on the way
    // in and the read stalls (two half stores read back as one).
    static Quaternion normalize(Quaternion q) {
        float length = std::sqrt(dot(q, q));
        if (length < 1e-6f) return identity();
        float s = 1.0f / length;
        return {q.x * s, q.y * s, q.z * s, q.w * s};
    }

    Quaternion normalized() const { return normalize(*this); }
    // The euler angles (degrees, each in [0, 360)) that give this rotation back through euler().
    // x is kept in [0, 90] or [270, 360); at x = +-90 the z angle is 0 and the whole turn goes in y.
    Vector3 eulerAngles() const;

    // Composition: (a * b) * v == a * (b * v).
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Rotates v.
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        Vector3 axis{q.x, q.y, q.z};
        Vector3 t = 2.0f * Vector3::cross(axis, v);
        return v + q.w * t + Vector3::cross(axis, t);
    }
    Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

}  // namespace engine

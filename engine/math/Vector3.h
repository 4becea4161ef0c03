#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

// A 3D vector of floats. The engine's space is left-handed: x right, y up, z forward.
// Comparisons are exact. Dividing by zero follows float rules (infinity or NaN); it is never undefined
// behaviour.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // (x, y, 0).
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // Drops z.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

    // Components by index: 0 x, 1 y, 2 z. Indices out of range are clamped to the nearest component.
    constexpr float& operator[](int index) { return index <= 0 ? x : index == 1 ? y : z; }
    constexpr float operator[](int index) const { return index <= 0 ? x : index == 1 ? y : z; }

    // Kept in the header, as the quaternion's small operations are (see there).
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // This vector scaled to length 1, or zero when its length is below 1e-5.
    Vector3 normalized() const {
        float length = magnitude();
        if (length < 1e-5f) return zero();
        return *this / length;
    }
    void normalize() { *this = normalized(); }

    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // cross(right, up) = forward.
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vector3 a, Vector3 b);
    static Vector3 lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
    static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The part of v along onNormal (need not be unit length); zero when onNormal is almost zero.
    static Vector3 project(Vector3 v, Vector3 onNormal);
    // The part of v that lies in the plane through the origin with the given normal.
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
    // The part of x perpendicular to n, x - n (x.n)/|n|^2, not renormalised; x unchanged when |n|^2 is
    // below the smallest positive (denormal) float, so only a zero n leaves x as it is.
    static Vector3 perp(Vector3 x, Vector3 n);
    // x over its length, or zero when the length is 1e-5 or less (normalized() keeps exactly 1e-5).
    static Vector3 unit(Vector3 x);
    // Unsigned angle in degrees, in [0, 180]; 0 when either vector is zero.
    static float angle(Vector3 from, Vector3 to);
    // The angle from -> to in degrees, positive when turning about axis by that angle (as
    // Quaternion::angleAxis does) goes from `from` towards `to`: about up, forward -> right is +90.
    static float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 clampMagnitude(Vector3 v, float maxLength);
    static Vector3 min(Vector3 a, Vector3 b);
    static Vector3 max(Vector3 a, Vector3 b);
    // Reflects direction off the surface with the given (unit) normal.
    static Vector3 reflect(Vector3 direction, Vector3 normal);
    // Vector form of math::smoothDamp: the same spring, velocity carried by the caller; maxSpeed caps the
    // speed along the path, and the result never overshoots target.
    static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

}  // namespace engine

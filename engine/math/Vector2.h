#pragma once

namespace engine {

// A 2D vector of floats. Comparisons are exact. Dividing by zero follows float rules (infinity or NaN);
// it is never undefined behaviour.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

    // Components by index: 0 is x, 1 is y. Indices out of range are clamped to the nearest component.
    constexpr float& operator[](int index) { return index <= 0 ? x : y; }
    constexpr float operator[](int index) const { return index <= 0 ? x : y; }

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // This vector scaled to length 1, or zero when its length is below 1e-5.
    Vector2 normalized() const;
    void normalize() { *this = normalized(); }

    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b);
    static Vector2 lerp(Vector2 a, Vector2 b, float t);  // t clamped to [0, 1]
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Unsigned angle in degrees, in [0, 180]; 0 when either vector is zero.
    static float angle(Vector2 from, Vector2 to);
    // Angle in degrees, positive when to lies counter-clockwise of from.
    static float signedAngle(Vector2 from, Vector2 to);
    static Vector2 clampMagnitude(Vector2 v, float maxLength);
    static Vector2 min(Vector2 a, Vector2 b);
    static Vector2 max(Vector2 a, Vector2 b);
    // Reflects direction off the surface with the given (unit) normal.
    static Vector2 reflect(Vector2 direction, Vector2 normal);
    // v turned 90 degrees counter-clockwise.
    static constexpr Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }

    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

}  // namespace engine

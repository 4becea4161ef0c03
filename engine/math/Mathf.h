#pragma once

// Scalar helpers used all over the game: clamping, interpolation, angles, rounding.
// Angles are in degrees unless a name says otherwise.

namespace engine::math {

inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float deg2rad = pi / 180.0f;
inline constexpr float rad2deg = 180.0f / pi;

// Clamps value into [min, max]. With min > max the result is min.
float clamp(float value, float min, float max);
int clamp(int value, int min, int max);
float clamp01(float value);

float lerp(float a, float b, float t);  // t clamped to [0, 1]
float lerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]. Equal ends give 0.
float inverseLerp(float a, float b, float value);

// Moves current towards target by at most maxDelta, never past it. A negative maxDelta moves away.
float moveTowards(float current, float target, float maxDelta);
// The shortest difference from current to target, in (-180, 180].
float deltaAngle(float current, float target);
// Like moveTowards, but for angles: goes the short way round.
float moveTowardsAngle(float current, float target, float maxDelta);
// Like lerp, but for angles: goes the short way round. t clamped to [0, 1].
float lerpAngle(float a, float b, float t);

// Wraps t into [0, length). A length of 0 or less gives 0.
float repeat(float t, float length);
// Bounces t between 0 and length. A length of 0 or less gives 0.
float pingPong(float t, float length);

// 1 for zero and positive values, -1 for negative ones (and NaN).
float sign(float value);
// True when a and b differ by at most a tiny relative amount (or both are almost zero).
bool approximately(float a, float b);

// Interpolates from -> to with a curve that eases in and out; t clamped to [0, 1].
float smoothStep(float from, float to, float t);
// Moves current towards target like a critically damped spring that reaches it in about smoothTime
// seconds; velocity is the caller's state, carried from frame to frame. The speed is capped at maxSpeed
// (pass infinity for no cap). smoothTime is kept at least 0.0001; a deltaTime of 0 leaves current as it
// is. The result never overshoots target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// Rounds to the nearest int; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Values beyond the int range saturate to INT_MIN / INT_MAX; NaN gives 0.
int roundToInt(float value);
// floor / ceil into an int, saturating the same way; NaN gives 0.
int floorToInt(float value);
int ceilToInt(float value);

}  // namespace engine::math

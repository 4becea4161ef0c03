#include "engine/math/Mathf.h"

#include <climits>
#include <cmath>

namespace engine::math {

float clamp(float value, float min, float max) {
    if (value > max) value = max;
    if (value < min) value = min;
    return value;
}

int clamp(int value, int min, int max) {
    if (value > max) value = max;
    if (value < min) value = min;
    return value;
}

float clamp01(float value) {
    return clamp(value, 0.0f, 1.0f);
}

float lerp(float a, float b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float inverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return clamp01((value - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
    float delta = target - current;
    if (std::fabs(delta) <= maxDelta) return target;
    return current + sign(delta) * maxDelta;
}

float deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    float delta = deltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return moveTowards(current, current + delta, maxDelta);
}

float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

float repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on length (for tiny negative t); that is the start of the next lap.
    if (!(wrapped < length)) return 0.0f;
    return wrapped < 0.0f ? 0.0f : wrapped;
}

float pingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    float lap = repeat(t, length * 2.0f);
    return length - std::fabs(lap - length);
}

float sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

bool approximately(float a, float b) {
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    float tolerance = std::fmax(1e-6f * scale, 1e-37f);
    return std::fabs(b - a) < tolerance;
}

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Cheap, stable approximation of exp(-x).
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never overshoot: stop on the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

namespace {

// Converts an already whole value to int, saturating; NaN gives 0.
int saturate(double whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(whole);
}

}  // namespace

int roundToInt(float value) {
    double v = value;
    double low = std::floor(v);
    double fraction = v - low;
    double whole = low;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(low, 2.0) != 0.0)) whole = low + 1.0;
    return saturate(whole);
}

int floorToInt(float value) {
    return saturate(std::floor(static_cast<double>(value)));
}

int ceilToInt(float value) {
    return saturate(std::ceil(static_cast<double>(value)));
}

}  // namespace engine::math

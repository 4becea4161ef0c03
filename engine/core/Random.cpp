#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint64_t rotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) {
    this->seed(seed);
}

void Random::seed(std::uint64_t seed) {
    // splitmix64 never gives four zero words in a row, so the state is never all zero.
    for (std::uint64_t& word : state_) word = splitMix(seed);
}

std::uint64_t Random::next() {
    std::uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
    std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotateLeft(state_[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // At most 2^32 - 1 values, computed in 64 bits so that no bound can overflow.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws below this threshold would favour the low values: draw again (rarely needed).
    std::uint64_t threshold = (0 - span) % span;
    std::uint64_t draw = next();
    while (draw < threshold) draw = next();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::range(float min, float max) {
    double t = value();
    double result = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    float low = std::min(min, max);
    float high = std::max(min, max);
    return std::clamp(static_cast<float>(result), low, high);
}

float Random::value() {
    // 24 random bits, the precision of a float, spread over [0, 1] with both ends reachable.
    constexpr double kTop = 16777215.0;  // 2^24 - 1
    return static_cast<float>(static_cast<double>(next() >> 40) / kTop);
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        // Points near the centre have no reliable direction.
        if (p.sqrMagnitude() > 1e-4f) return p.normalized();
    }
}

}  // namespace engine

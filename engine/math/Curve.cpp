#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Time order, with keys whose time is NaN after all others, so sorting stays well defined.
bool earlier(const Keyframe& a, const Keyframe& b) {
    if (std::isnan(a.time)) return false;
    if (std::isnan(b.time)) return true;
    return a.time < b.time;
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), earlier);
}

Curve Curve::linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    float span = timeEnd - timeStart;
    float slope = span == 0.0f ? 0.0f : (valueEnd - valueStart) / span;
    return Curve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

Curve Curve::constant(float timeStart, float timeEnd, float value) {
    return Curve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (!(time >= first.time)) return first.value;  // before the start (and NaN)
    if (time >= last.time) return last.value;
    // The first key after time; the one before it starts the segment.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0.0f, 0.0f, 0.0f}, earlier);
    const Keyframe& k0 = *std::prev(right);
    const Keyframe& k1 = *right;
    float span = k1.time - k0.time;
    if (!(span > 0.0f)) return k1.value;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float s = (time - k0.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

std::size_t Curve::addKey(Keyframe key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, earlier);
    auto inserted = keys_.insert(at, key);
    return static_cast<std::size_t>(inserted - keys_.begin());
}

std::size_t Curve::addKey(float time, float value) {
    return addKey(Keyframe{time, value, 0.0f, 0.0f});
}

void Curve::removeKey(std::size_t index) {
    if (index < keys_.size()) keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine

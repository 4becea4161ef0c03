#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// One key of a Curve: the value at a time, and the slopes (value per second) arriving at and leaving it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A value over time given by keys. Between two keys the curve is the cubic Hermite spline through both
// values, leaving the left key with its outTangent and arriving at the right key with its inTangent.
// Before the first key it holds the first value, after the last key the last value; with no keys it is 0.
// Keys are kept sorted by time; several keys may share a time, which makes a jump there (the last of them
// holds from that time on); a key whose time is NaN sorts last. A segment with an infinite or NaN tangent
// holds its left value (a step).
class Curve {
  public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static Curve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // value from timeStart to timeEnd (and beyond, as every curve holds its ends).
    static Curve constant(float timeStart, float timeEnd, float value);

    float evaluate(float time) const;

    // Inserts the key in time order, after any keys at the same time; returns its index.
    std::size_t addKey(Keyframe key);
    // A key with flat tangents.
    std::size_t addKey(float time, float value);
    // Removes the key at index; an index out of range is ignored.
    void removeKey(std::size_t index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    std::size_t length() const { return keys_.size(); }

    friend bool operator==(const Curve&, const Curve&) = default;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine

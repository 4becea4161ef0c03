#pragma once
#include "engine/core/FieldTraits.h"

namespace engine {

// A number kept within 0..1: every value given to it is clamped, and NaN becomes 0. Content
// values are clamped the same way when they are read.
class UnitInterval {
public:
    constexpr UnitInterval() = default;
    explicit UnitInterval(float value) : value_(clamp(value)) {}

    float value() const { return value_; }

    static float clamp(float value);

private:
    float value_ = 0.0f;
};

template <>
struct FieldTraits<UnitInterval> : PlainTraits<UnitInterval> {
    static bool read(const Value& v, UnitInterval& out, LoadContext& ctx);
    static Value get(UnitInterval u) { return static_cast<double>(u.value()); }
};

}  // namespace engine

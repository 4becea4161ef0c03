/*
 * Clamps numbers to 0..1, both in code and when read from content.
 */
#include "engine/ui/UnitInterval.h"

#include <cmath>

namespace engine {

float UnitInterval::clamp(float value) {
    // NaN fails both comparisons, so without its own test it would be returned unchanged.
    if (std::isnan(value) || value < 0.0f) return 0.0f;
    return value > 1.0f ? 1.0f : value;
}

bool FieldTraits<UnitInterval>::read(const Value& v, UnitInterval& out, LoadContext& ctx) {
    float f = 0.0f;
    if (!FieldTraits<float>::read(v, f, ctx)) return false;
    out = UnitInterval(f);
    return true;
}

}  // namespace engine

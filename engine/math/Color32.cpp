#include "engine/math/Color32.h"

#include <cmath>

namespace engine {

namespace {
std::uint8_t toByte(float f) {
    if (!(f > 0.0f)) return 0;  // also NaN
    if (f >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(f * 255.0f));
}
}  // namespace

Color32 Color32::fromColor(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

}  // namespace engine

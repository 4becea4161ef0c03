#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace engine {

Color Color::lerp(Color from, Color to, float t) {
    return lerpUnclamped(from, to, math::clamp01(t));
}

}  // namespace engine

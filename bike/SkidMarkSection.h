#pragma once
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Torvenix {

// One point of a tyre mark: where it lies, its two edge points and the section it continues.
struct SkidMarkSection {
    engine::Vector3 Pos;      // the lifted ground point, world space
    engine::Vector3 Normal;   // the ground normal as passed in
    engine::Vector4 Tangent;  // sideways unit direction of the strip here (zero when it cannot be formed), w = 1
    engine::Vector3 Posl;     // left edge: Pos + Tangent * half the width
    engine::Vector3 Posr;     // right edge: Pos - Tangent * half the width
    engine::Color32 Colour;
    int LastIndex = 0;  // ring index of the previous section of the strip, -1 for a strip's first
};

}  // namespace Torvenix

#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box given by its centre and its extents (half the size on each axis).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // From a centre and the full size.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void setMinMax(Vector3 lo, Vector3 hi);

    // Grows the box so that it holds the point (or the other box).
    void encapsulate(Vector3 point);
    void encapsulate(const Bounds& other);
    // Inside or on the faces.
    bool contains(Vector3 point) const;
    bool intersects(const Bounds& other) const;

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine

#include "engine/math/Bounds.h"

namespace engine {

void Bounds::setMinMax(Vector3 lo, Vector3 hi) {
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
}

void Bounds::encapsulate(Vector3 point) { setMinMax(Vector3::min(min(), point), Vector3::max(max(), point)); }

void Bounds::encapsulate(const Bounds& other) {
    setMinMax(Vector3::min(min(), other.min()), Vector3::max(max(), other.max()));
}

bool Bounds::contains(Vector3 p) const {
    Vector3 lo = min();
    Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

}  // namespace engine

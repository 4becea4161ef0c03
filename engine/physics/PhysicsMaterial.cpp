/*
 * Builds surface materials from resource descriptions and blends the values of two touching
 * surfaces. A bad number is reported to the reader and replaced, so loading still yields a usable
 * material with friction of 0 or more and bounce within 0..1.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>

#include "engine/scene/ResourceReader.h"

namespace engine {

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::fromDescription(const Value& d, std::string name,
                                                                   ResourceReader& r) {
    auto m = std::make_shared<PhysicsMaterial>(std::move(name));
    r.checkKeys(d, {"kind", "name", "friction", "bounce", "frictionCombine", "bounceCombine"});
    r.read(d, "friction", m->friction);
    r.read(d, "bounce", m->bounce);
    r.read(d, "frictionCombine", m->frictionCombine);
    r.read(d, "bounceCombine", m->bounceCombine);
    // Written as a negated test so that NaN fails it too.
    if (!(m->friction >= 0.0f)) {
        r.error("friction: must be 0 or more");
        m->friction = kDefaultFriction;
    }
    if (!(m->bounce >= 0.0f && m->bounce <= 1.0f)) {
        r.error("bounce: must be within 0..1");
        // The nearest valid value is taken: 1.5 gives 1 and -0.5 gives 0. NaN is turned into 0
        // first, because std::clamp would let it through.
        m->bounce = std::clamp(m->bounce >= 0.0f ? m->bounce : 0.0f, 0.0f, 1.0f);
    }
    return m;
}

float PhysicsMaterial::combine(float a, PhysicsCombine ra, float b, PhysicsCombine rb) {
    // The winning rule is the larger enum value, so the declaration order of PhysicsCombine must
    // not change. Friction 0.2 with Minimum against 0.6 with Average gives 0.2, not 0.4.
    switch (std::max(ra, rb)) {
        case PhysicsCombine::Average: return (a + b) * 0.5f;
        case PhysicsCombine::Minimum: return std::min(a, b);
        case PhysicsCombine::Multiply: return a * b;
        case PhysicsCombine::Maximum: return std::max(a, b);
    }
    // Reached only by a value outside the four rules, which is treated as Average.
    return (a + b) * 0.5f;
}

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The game's random source: the same seed gives the same numbers on every platform and compiler. It has
// its own generator (xoshiro256**, seeded through splitmix64) and its own mapping onto ranges; no standard
// library distribution is involved.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1);

    // Starts the sequence of this seed again.
    void seed(std::uint64_t seed);

    // The next raw 64 bits.
    std::uint64_t next();

    // An int in [minInclusive, maxExclusive), every value equally likely; max <= min gives min.
    int range(int minInclusive, int maxExclusive);
    // A float between min and max, both included (also when max < min).
    float range(float min, float max);
    // A float in [0, 1], both included.
    float value();

    // A point in (or on) the unit sphere, uniformly spread over its volume.
    Vector3 insideUnitSphere();
    // A point in (or on) the unit circle, uniformly spread over its area.
    Vector2 insideUnitCircle();
    // A point on the unit sphere (length 1), uniformly spread over its surface.
    Vector3 onUnitSphere();

  private:
    std::uint64_t state_[4] = {};
};

}  // namespace engine

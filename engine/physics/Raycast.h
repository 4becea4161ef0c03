#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

// Layer masks: bit n stands for layer n (0..31).
constexpr std::uint32_t kIgnoreRaycastLayer = 2;
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
// The mask bit of a layer; 0 for a layer outside 0..31.
constexpr std::uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

// What a ray cast may hit. Triggers are skipped unless asked for; one body (all its colliders) can be
// left out, for rays cast from inside it.
struct RayFilter {
    std::uint32_t layerMask = kDefaultRaycastLayers;
    bool hitTriggers = false;
    const Rigidbody* ignoreBody = nullptr;
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Handle<Collider> collider;
    int triangleIndex = -1;  // for meshes

    Rigidbody* rigidbody() const;
};

}  // namespace engine

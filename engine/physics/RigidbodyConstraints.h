#pragma once
#include <cstdint>
#include <string>

#include "engine/core/FieldTraits.h"

namespace engine {

// Axes along which a body may not move, or about which it may not turn (world axes). Flags combine
// with |; a body's constraints are always set as a whole.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
// True when every flag of `flags` is set in c.
constexpr bool hasAll(RigidbodyConstraints c, RigidbodyConstraints flags) { return (c & flags) == flags; }

// In content: a flag name ("FreezeRotation"), a list of names (["FreezeRotationX", "FreezePositionY"])
// or the number of the combined flags.
template <>
struct FieldTraits<RigidbodyConstraints> : PlainTraits<RigidbodyConstraints> {
    static bool read(const Value& v, RigidbodyConstraints& out, LoadContext& ctx);
    static Value get(RigidbodyConstraints c);
};

}  // namespace engine

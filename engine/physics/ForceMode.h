#pragma once
#include <utility>

#include "engine/core/FieldTraits.h"

namespace engine {

// How a force or torque given to a body is read.
//   Force:          newtons (newton metres), spread over one physics step; the body's mass counts.
//   Acceleration:   metres per second squared, over one step; the mass does not count.
//   Impulse:        newton seconds, at once; the mass counts.
//   VelocityChange: metres per second, at once; the mass does not count.
// For torques the inertia takes the place of the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

template <>
struct EnumNames<ForceMode> {
    static constexpr std::pair<ForceMode, const char*> values[] = {{ForceMode::Force, "Force"},
                                                                   {ForceMode::Acceleration, "Acceleration"},
                                                                   {ForceMode::Impulse, "Impulse"},
                                                                   {ForceMode::VelocityChange, "VelocityChange"}};
};

}  // namespace engine

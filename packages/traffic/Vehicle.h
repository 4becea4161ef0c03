#pragma once
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"

namespace engine {
class SceneObject;
}

// Who has a vehicle: parked with the engine off or on, driven by the traffic, or by the player.
enum class VehicleStatus { EmptyOff, EmptyOn, AI, Player };

template <>
struct engine::EnumNames<VehicleStatus> {
    static constexpr std::pair<VehicleStatus, const char*> values[] = {{VehicleStatus::EmptyOff, "EmptyOff"},
                                                                       {VehicleStatus::EmptyOn, "EmptyOn"},
                                                                       {VehicleStatus::AI, "AI"},
                                                                       {VehicleStatus::Player, "Player"}};
};

// Traffic and vehicle package: the vehicle component of a car, with its status. The game reads the
// status of whatever drives into its triggers.
class Vehicle : public engine::Component {
public:
    VehicleStatus status = VehicleStatus::EmptyOff;

    // The vehicle an entrant belongs to: on the entering object or the nearest parent with one;
    // nullptr for anything that is no vehicle.
    static Vehicle* of(const engine::SceneObject& entrant);
};

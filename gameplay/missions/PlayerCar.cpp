/*
 * Tests the tag before looking up the vehicle; a tagged entrant without a vehicle is not driven.
 */
#include "gameplay/missions/PlayerCar.h"

#include "engine/core/SceneObject.h"
#include "packages/traffic/Vehicle.h"

bool playercar::isDriven(const engine::SceneObject& entrant) {
    if (!entrant.compareTag("Player")) return false;
    const Vehicle* vehicle = Vehicle::of(entrant);
    return vehicle && vehicle->status == VehicleStatus::Player;
}

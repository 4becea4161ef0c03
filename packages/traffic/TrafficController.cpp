/*
 * Registers the two traffic limits by name and adds no behaviour.
 */
#include "packages/traffic/TrafficController.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(TrafficController) {
    c.field("maxPedestrians", &TrafficController::maxPedestrians).field("maxVehicles", &TrafficController::maxVehicles);
}

/*
 * Finds the vehicle an object belongs to and registers the status field.
 */
#include "packages/traffic/Vehicle.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"

Vehicle* Vehicle::of(const engine::SceneObject& entrant) { return entrant.getComponentInParent<Vehicle>(); }

ENGINE_CLASS(Vehicle) { c.field("status", &Vehicle::status); }

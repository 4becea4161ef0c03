/*
 * Reads the driven vehicle's speed from the Rigidbody on the vehicle's own object, not on the
 * driver's, looking it up through a cached part.
 */
#include "packages/traffic/CarDriver.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "packages/traffic/Vehicle.h"

float CarDriver::currentSpeed() const {
    const Vehicle* driven = vehicle.get();
    if (!driven) return 0.0f;
    const engine::Rigidbody* body = body_.of(driven->object());
    return body ? body->velocity().magnitude() : 0.0f;
}

ENGINE_CLASS(CarDriver) { c.field("vehicle", &CarDriver::vehicle); }

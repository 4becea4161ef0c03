#pragma once
#include "engine/core/CachedPart.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Vehicle;
namespace engine {
class Rigidbody;
}

// Traffic and vehicle package: the player character's driving component. It tells which vehicle the
// character drives (none on foot) and how fast that vehicle goes.
class CarDriver : public engine::Component {
public:
    engine::Handle<Vehicle> vehicle;  // empty while on foot

    Vehicle* currentVehicle() const { return vehicle.get(); }
    // The driven vehicle's speed in m/s: the length of its body's velocity; 0 on foot or without a body.
    float currentSpeed() const;

private:
    mutable engine::CachedPart<engine::Rigidbody> body_;  // the driven vehicle's
};

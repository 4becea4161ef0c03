#pragma once
#include <string>

#include "engine/core/CachedPart.h"
#include "engine/core/Component.h"

class Vehicle;
namespace engine {
class Rigidbody;
}

// Traffic and vehicle package: a small drivable car. On an object with a Vehicle and a Rigidbody,
// each physics step while the vehicle's status is Player it reads the throttle (-1 reverse .. 1
// ahead), the steering (-1 left .. 1 right) and the brake (0 .. 1) axes, and sets the body's speed
// along its forward axis and its turn about the vertical. The body keeps its vertical velocity, so
// gravity and the ground act as usual. Any other status leaves the body alone.
class CarDrive : public engine::Component {
public:
    float maxSpeed = 30.0f;           // m/s, ahead and in reverse
    float acceleration = 12.0f;       // m/s gained per second at full throttle
    float brakeDeceleration = 25.0f;  // m/s lost per second at full brake
    float turnRate = 60.0f;           // degrees per second at full steering, once moving
    std::string throttleAxis = "Vertical";
    std::string steerAxis = "Horizontal";
    std::string brakeAxis = "Brake";

protected:
    void fixedUpdate() override;

private:
    engine::CachedPart<Vehicle> vehicle_;
    engine::CachedPart<engine::Rigidbody> body_;
};

#pragma once
#include "engine/core/Component.h"

// Sparks where a vehicle hits something other than a person: a copy of the spark burst at the
// first contact point, riding with the vehicle.
class VehicleVFX : public engine::Component {
public:
    void onCollisionEnter(const engine::Collision& collision) override;
};

#pragma once
#include "engine/core/CachedPart.h"
#include "engine/core/Component.h"

class FlightModel;

// Aeroplane flight model: the ailerons, elevator and rudder follow the flight model's inputs each
// frame while this is enabled (degrees, at most maxDeflection); disabled, they hold where they were.
class ControlSurfaceAnimation : public engine::Component {
public:
    float maxDeflection = 25.0f;
    float aileron = 0.0f;
    float elevator = 0.0f;
    float rudder = 0.0f;

protected:
    void update() override;

private:
    engine::CachedPart<FlightModel> model_;
};

#pragma once
#include <string>

#include "engine/core/CachedPart.h"
#include "engine/core/Component.h"

class FlightModel;

// Aeroplane flight model: the player's four-axis control of the flight model on the same object
// (roll, pitch, yaw and throttle, each from a named input axis). While it is enabled the aeroplane
// is steered; disabled, it lets go of every control and the aeroplane takes no more input.
class FlightUserControl : public engine::Component {
public:
    std::string rollAxis = "Horizontal";
    std::string pitchAxis = "Vertical";
    std::string yawAxis = "Yaw";
    std::string throttleAxis = "Throttle";

protected:
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    engine::CachedPart<FlightModel> model_;
};

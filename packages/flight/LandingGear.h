#pragma once
#include "engine/core/Component.h"

// Aeroplane flight model: while enabled, the wheels fold up once the aeroplane is raiseHeight above
// where this first ran and come down again below it; disabled, they stay as they are.
class LandingGear : public engine::Component {
public:
    float raiseHeight = 10.0f;
    bool gearDown = true;

protected:
    void start() override;
    void update() override;

private:
    float groundHeight_ = 0.0f;
};

#pragma once
#include "engine/core/Component.h"

// Fits the rendering load to the device when its scene starts: one of four memory tiers sets the frame
// rate, the screen, the far clip distance, the traffic limits, the vintage filter and the sun's shadows.
class Disable : public engine::Component {
protected:
    void start() override;
};

#pragma once
#include "engine/core/Component.h"

// Virtual-camera rig: the noise stage of a virtual camera on the same object, a shake scaled by
// its two gains (0 for none). Kept for whoever reads it; nothing moves headless.
class CameraNoise : public engine::Component {
public:
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
};

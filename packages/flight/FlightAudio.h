#pragma once
#include "engine/core/Component.h"

// Aeroplane flight model: the engine sound (the audio source on this object) runs while this is
// enabled, its pitch rising with the throttle; disabled, it falls silent.
class FlightAudio : public engine::Component {
public:
    float idlePitch = 0.6f;
    float fullPitch = 1.6f;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
};

#pragma once
#include "engine/core/CachedPart.h"
#include "engine/core/Component.h"

class FlightModel;
namespace engine {
class AudioSource;
}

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

private:
    engine::CachedPart<engine::AudioSource> sound_;
    engine::CachedPart<FlightModel> model_;
};

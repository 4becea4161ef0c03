#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}

class LandingSpotController;

// A flock on its landing spot: the player or a striking object ("Animal" or "udar") coming into the
// trigger scares every bird of the spot at once, with the wing sound; the trigger goes off, so only
// the first does, and 3 s later this object moves on to its next place.
class BirdFly : public engine::Component {
public:
    engine::Handle<LandingSpotController> _landingSpotController;
    engine::Handle<engine::AudioSource> Birs_SFX;

    static constexpr double kMoveAfter = 3.0;

    void cter_trans();

    void onTriggerEnter(engine::Collider& other) override;
};

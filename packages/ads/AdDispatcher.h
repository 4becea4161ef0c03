#pragma once
#include "engine/core/Component.h"

namespace ads {

// Hands the ad network's events to the game once a frame, on the main thread. The network puts
// one on an object of its own, kept across scene loads, when it first has something to deliver.
class AdDispatcher : public engine::Component {
protected:
    void update() override;
};

}  // namespace ads

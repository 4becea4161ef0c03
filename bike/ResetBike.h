#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

namespace Torvenix {

class BikeSwitcher;

// Two buttons for the switcher's current bike: get up after a crash, and put the bike back upright
// and at rest at the origin of its parent object.
class ResetBike : public engine::Component {
public:
    engine::Handle<BikeSwitcher> bikeSwitcher;
    engine::Handle<engine::Button> UnRagdollBikeButton;  // optional
    engine::Handle<engine::Button> resetBikeButton;      // optional

protected:
    void start() override;

private:
    void UnRagdollBike();
    void ResetCurrentBike();
};

}  // namespace Torvenix

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

namespace Torvenix {

class TorvenixController;

// Shows one bike of its list at a time, with its chase camera, from its set-up on (the first bike
// first); the next and previous buttons cycle through the list and wrap. Showing a bike gives back a
// bike left in a crash. An empty list shows nothing and switches nothing; a bike destroyed since is
// skipped where it would be shown or hidden.
class BikeSwitcher : public engine::Component {
public:
    std::vector<engine::Handle<TorvenixController>> bikes;
    engine::Handle<engine::Button> nextBikeButton;      // optional
    engine::Handle<engine::Button> previousBikeButton;  // optional
    int currentBikeIndex = 0;

    void SwitchToNextBike();
    void SwitchToPreviousBike();
    TorvenixController* GetCurrentBike() const;

protected:
    void start() override;

private:
    void EnableBike(int index);
    void DisableBike(int index);
    TorvenixController* bikeAt(int index) const;
    static std::string RemovePrefix(std::string_view originalName, std::string_view prefix);
};

}  // namespace Torvenix

/*
 * Hides every bike in the list at start, shows the current one and then moves between them as the
 * buttons fire. A switch runs in a fixed order: hide the bike at the old index, step the index,
 * show the bike at the new one. Both halves look the bike up through bikeAt, so an index outside
 * the list or a handle that no longer resolves turns that half into a no-op.
 */
#include "bike/BikeSwitcher.h"

#include "bike/CameraController.h"
#include "bike/RagdollActivator.h"
#include "bike/TorvenixController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Torvenix {

namespace {
// The camera has its own object, so it is switched separately; otherwise the camera of a hidden
// bike would stay active.
void showBike(TorvenixController& bike, bool shown) {
    bike.object().setActive(shown);
    if (CameraController* camera = bike.bikeReferences.cameraController.get()) camera->object().setActive(shown);
}
}  // namespace

std::string BikeSwitcher::RemovePrefix(std::string_view originalName, std::string_view prefix) {
    return CameraController::RemovePrefix(originalName, prefix);
}

TorvenixController* BikeSwitcher::bikeAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= bikes.size()) return nullptr;
    return bikes[static_cast<std::size_t>(index)].get();
}

void BikeSwitcher::start() {
    // Hiding the whole list first means that bikes left active in the scene do not stay visible
    // beside the current one.
    for (const auto& handle : bikes)
        if (TorvenixController* bike = handle.get()) showBike(*bike, false);
    if (!bikes.empty()) EnableBike(currentBikeIndex);
    // The buttons may outlive the switcher: their listeners hold it weakly.
    const engine::Handle<BikeSwitcher> self(this);
    if (engine::Button* next = nextBikeButton.get())
        next->onClick.addListener([self] {
            if (BikeSwitcher* s = self.get()) s->SwitchToNextBike();
        });
    if (engine::Button* previous = previousBikeButton.get())
        previous->onClick.addListener([self] {
            if (BikeSwitcher* s = self.get()) s->SwitchToPreviousBike();
        });
}

void BikeSwitcher::EnableBike(int index) {
    TorvenixController* bike = bikeAt(index);
    if (!bike) return;
    bike->object().setActive(true);
    if (RagdollActivator* crash = bike->bikeReferences.ragdollActivator.get()) crash->ReEnableBike();
    if (CameraController* camera = bike->bikeReferences.cameraController.get()) {
        camera->object().setActive(true);
        camera->object().setName("CameraController_" + RemovePrefix(bike->name(), "Orbelk"));
    }
}

void BikeSwitcher::DisableBike(int index) {
    if (TorvenixController* bike = bikeAt(index)) showBike(*bike, false);
}

void BikeSwitcher::SwitchToNextBike() {
    // This check must precede the modulo below, since a count of 0 would be a division by zero.
    if (bikes.empty()) return;
    // The count is a signed int on purpose of the arithmetic: -1 % 3 is -1, and adding 3 brings it
    // to 2. With three bikes, index 2 steps to 0.
    const int count = static_cast<int>(bikes.size());
    DisableBike(currentBikeIndex);
    // The index may have been set from outside the list; it comes back within it here.
    currentBikeIndex = ((currentBikeIndex % count + count) % count + 1) % count;
    EnableBike(currentBikeIndex);
}

void BikeSwitcher::SwitchToPreviousBike() {
    if (bikes.empty()) return;
    const int count = static_cast<int>(bikes.size());
    DisableBike(currentBikeIndex);
    // Adding the count before subtracting 1 keeps the sum from going negative: with three bikes,
    // index 0 gives (0 + 3 - 1) % 3 = 2.
    currentBikeIndex = ((currentBikeIndex % count + count) % count + count - 1) % count;
    EnableBike(currentBikeIndex);
}

TorvenixController* BikeSwitcher::GetCurrentBike() const { return bikeAt(currentBikeIndex); }

}  // namespace Torvenix

using Torvenix::BikeSwitcher;

ENGINE_CLASS_NAMED(BikeSwitcher, BikeSwitcher, "BikeSwitcher") {
    c.field("bikes", &BikeSwitcher::bikes)
        .field("nextBikeButton", &BikeSwitcher::nextBikeButton)
        .field("previousBikeButton", &BikeSwitcher::previousBikeButton)
        .field("currentBikeIndex", &BikeSwitcher::currentBikeIndex)
        .op("SwitchToNextBike", &BikeSwitcher::SwitchToNextBike)
        .op("SwitchToPreviousBike", &BikeSwitcher::SwitchToPreviousBike);
}

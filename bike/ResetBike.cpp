/*
 * Wires two buttons to the bike that the switcher reports as current. The bike is looked up again
 * at each press, so a switch between presses needs no rewiring; with no switcher or no bike a
 * press does nothing.
 */
#include "bike/ResetBike.h"

#include "bike/BikeSwitcher.h"
#include "bike/RagdollActivator.h"
#include "bike/TorvenixController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"

namespace Torvenix {

namespace {
TorvenixController* currentBike(const engine::Handle<BikeSwitcher>& switcher) {
    const BikeSwitcher* s = switcher.get();
    return s ? s->GetCurrentBike() : nullptr;
}
}  // namespace

void ResetBike::start() {
    // The buttons may outlive this component: their listeners hold it weakly.
    const engine::Handle<ResetBike> self(this);
    if (engine::Button* up = UnRagdollBikeButton.get())
        up->onClick.addListener([self] {
            if (ResetBike* r = self.get()) r->UnRagdollBike();
        });
    if (engine::Button* reset = resetBikeButton.get())
        reset->onClick.addListener([self] {
            if (ResetBike* r = self.get()) r->ResetCurrentBike();
        });
}

void ResetBike::UnRagdollBike() {
    // ReEnableBike checks the crash flag itself, so a press while riding changes nothing.
    if (TorvenixController* bike = currentBike(bikeSwitcher))
        if (RagdollActivator* crash = bike->bikeReferences.ragdollActivator.get()) crash->ReEnableBike();
}

void ResetBike::ResetCurrentBike() {
    TorvenixController* bike = currentBike(bikeSwitcher);
    if (!bike) return;
    // The body is stopped here as well as in ReEnableBike, because that returns early for a bike
    // that has not crashed.
    if (engine::Rigidbody* body = bike->bikeReferences.BikeRb.get()) {
        body->setVelocity(engine::Vector3::zero());
        body->setAngularVelocity(engine::Vector3::zero());
    }
    if (engine::SceneObject* rotator = bike->bikeReferences.Rotator.get())
        rotator->transform().setLocalRotation(engine::Quaternion::identity());
    bike->transform().setLocalPosition(engine::Vector3::zero());
    // Comes last, so a crashed bike is already in its new place when it is shown again.
    if (RagdollActivator* crash = bike->bikeReferences.ragdollActivator.get()) crash->ReEnableBike();
}

}  // namespace Torvenix

using Torvenix::ResetBike;

ENGINE_CLASS_NAMED(ResetBike, ResetBike, "ResetBike") {
    c.field("bikeSwitcher", &ResetBike::bikeSwitcher)
        .field("UnRagdollBikeButton", &ResetBike::UnRagdollBikeButton)
        .field("resetBikeButton", &ResetBike::resetBikeButton);
}

/*
 * Answers a tagged object entering the trigger by scaring the flock, playing the wings and
 * scheduling cter_trans, which moves this object. Content can also call cter_trans as an op, and
 * the move then happens at once.
 */
#include "gameplay/actors/BirdFly.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "packages/birds/LandingSpotController.h"

namespace {

constexpr engine::Vector3 kNextPlace{1318.84f, 22.07f, 1212.0f};
constexpr float kNextYaw = -73.564f;

}  // namespace

void BirdFly::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Animal") && !other.object().compareTag("udar")) return;
    NEED(flock, _landingSpotController);
    flock->ScareAll();
    NEED(wings, Birs_SFX);
    wings->play();
    // The name is the one the op is registered under below; keep the two the same.
    invoke("cter_trans", kMoveAfter);
    // Only the collider is switched off, so this component stays enabled for the pending move.
    if (auto* trigger = needPart<engine::BoxCollider>(object())) trigger->setEnabled(false);
}

void BirdFly::cter_trans() {
    transform().setPositionAndRotation(kNextPlace, engine::Quaternion::euler(0.0f, kNextYaw, 0.0f));
}

ENGINE_CLASS(BirdFly) {
    c.field("_landingSpotController", &BirdFly::_landingSpotController)
        .field("Birs_SFX", &BirdFly::Birs_SFX)
        .op("cter_trans", &BirdFly::cter_trans);
}

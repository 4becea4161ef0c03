/*
 * Swaps the bike for loose physics copies on a hard hit and swaps it back on request. A collision
 * goes through IsHardHit to ActivateRagdoll, which spawns the copies, hides the bike and fires
 * onRagdollActivated; ReEnableBike destroys the copies, shows the bike and fires onBikeReEnabled.
 * The camera is moved by listeners that start adds to these two events. isRagdollActivated guards
 * both directions, so a second crash or a second return does nothing.
 */
#include "bike/RagdollActivator.h"

#include "bike/CameraController.h"
#include "bike/TorvenixController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanBone.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"

namespace Torvenix {

using engine::Vector3;

void RagdollActivator::start() {
    // Replaces whatever the field held, with nothing if the object has no body.
    bikeRigidbody = object().getComponent<engine::Rigidbody>();
    // Without the bike or its collider IsHardHit stays false and no collision throws the rider.
    // ForceActivateRagdoll does not use the collider.
    if (const TorvenixController* bike = bikeController.get()) bikeCollider = bike->bikeReferences.collider;
    // The events always exist here; the camera steps listen to them.
    onRagdollActivated.addListener([this] { setCameraTargetToRagdoll(); });
    onBikeReEnabled.addListener([this] { resetCameratoBike(); });
}

bool RagdollActivator::IsHardHit(const engine::Collision& collision) const {
    if (collision.contacts.empty()) return false;
    const TorvenixController* bike = bikeController.get();
    const engine::SceneObject* lean = bike ? bike->bikeReferences.LeanTransform.get() : nullptr;
    const engine::Collider* hull = bikeCollider.get();
    const engine::Rigidbody* body = bikeRigidbody.get();
    if (!lean || !hull || !body) return false;
    if (IgnoreBottomCollision) {
        // Heights are compared in the lean object's local space, so the underside stays the
        // underside when the bike tilts. The first contact alone decides: with the hull's centre
        // at 0.6, a contact at 0.2 is ignored and one at 0.9 goes on to the impulse test.
        const engine::Transform& pivot = lean->transform();
        const float hc = pivot.inverseTransformPoint(collision.contacts.front().point).y;
        const float hb = pivot.inverseTransformPoint(hull->bounds().center).y;
        if (hc <= hb) return false;
    }
    // The mass is held above zero by the body, so the division is safe.
    return collision.impulse.magnitude() / body->mass() > impactThreshold;
}

void RagdollActivator::onCollisionEnter(const engine::Collision& collision) {
    // There is room for one pair of copies. A second crash would overwrite their handles and leave
    // the first pair in the scene.
    if (isRagdollActivated) return;
    if (IsHardHit(collision)) ActivateRagdoll();
}

void RagdollActivator::ForceActivateRagdoll() {
    if (!isRagdollActivated) ActivateRagdoll();
}

void RagdollActivator::ResetBike() {
    if (isRagdollActivated) ReEnableBike();
}

void RagdollActivator::ActivateRagdoll() {
    // Everything the crash needs is checked first, so a bike missing a part keeps riding.
    NEED(bike, bikeController);
    BIKE_NEED(lean, bike->bikeReferences, LeanTransform);
    NEED(dummyPrefab, dummyBikePrefab);
    NEED(ragdollPrefab, characterRagdollPrefab);
    NEED(rider, characterAnimator);
    NEED(body, bikeRigidbody);

    // Raised after the checks, since leaving early with the flag up would block every later crash.
    isRagdollActivated = true;
    // The copies start from the lean object's pose rather than the root's, which carries the
    // bike's tilt over to them.
    const Vector3 position = lean->transform().position();
    const engine::Quaternion rotation = lean->transform().rotation();
    engine::SceneObject* dummy = runtime().instantiate(*dummyPrefab, position, rotation);
    engine::SceneObject* ragdoll = runtime().instantiate(*ragdollPrefab, position, rotation);
    bikeRagdollInstance = dummy;
    characterRagdollInstance = ragdoll;

    // The ragdoll takes the seated rider's pose, bone by bone in id order; positions follow the rig.
    if (engine::Animator* ragdollAnimator = ragdoll ? ragdoll->getComponent<engine::Animator>() : nullptr)
        for (int id = 0; id < engine::kHumanBoneCount; ++id) {
            const auto bone = static_cast<engine::HumanBone>(id);
            engine::Transform* from = rider->boneTransform(bone);
            engine::Transform* to = ragdollAnimator->boneTransform(bone);
            // Bones that either skeleton lacks are skipped and keep the prefab's own rotation
            // under their parent.
            if (from && to) to->setRotation(from->rotation());
        }

    // Both copies fly off as the bike moved, every active body with the same world velocities.
    const Vector3 velocity = body->velocity();
    const Vector3 angularVelocity = body->angularVelocity();
    for (engine::SceneObject* copy : {dummy, ragdoll}) {
        if (!copy) continue;
        for (engine::Rigidbody* part : copy->getComponentsInChildren<engine::Rigidbody>()) {
            part->setVelocity(velocity);
            part->setAngularVelocity(angularVelocity);
        }
    }

    // Comes after the rider's pose and the body's velocities have been read, so both are taken
    // from a bike that has not yet been hidden.
    object().setActive(false);
    // Fired last because the camera's listener looks up characterRagdollInstance, which is set by
    // now.
    onRagdollActivated.invoke();
}

void RagdollActivator::ReEnableBike() {
    // The reset buttons call this without looking at the flag; without this check a press while
    // riding would stop the bike dead.
    if (!isRagdollActivated) return;
    if (engine::SceneObject* dummy = bikeRagdollInstance.get()) runtime().destroy(*dummy);
    if (engine::SceneObject* ragdoll = characterRagdollInstance.get()) runtime().destroy(*ragdoll);
    // Both handles are emptied here, so from now on characterRagdollInstance tells its readers
    // that there is no ragdoll.
    bikeRagdollInstance.reset();
    characterRagdollInstance.reset();
    // The root's place and heading are not touched here, so a caller that wants the bike elsewhere
    // moves it first, as ResetCurrentBike does.
    object().setActive(true);
    if (TorvenixController* bike = bikeController.get()) {
        bike->canAccelerate = true;
        if (engine::AudioSource* engineSound = bike->bikeAudio.engineSound.get())
            engineSound->setPitch(bike->bikeAudio.minPitch);
        if (engine::SceneObject* lean = bike->bikeReferences.LeanTransform.get())
            lean->transform().setLocalRotation(engine::Quaternion::identity());
    }
    if (engine::Rigidbody* body = bikeRigidbody.get()) {
        body->setVelocity(Vector3::zero());
        body->setAngularVelocity(Vector3::zero());
    }
    // A collision reported during the steps above is still ignored. The flag falls before the
    // event, so a listener already sees a bike that can crash again.
    isRagdollActivated = false;
    onBikeReEnabled.invoke();
}

void RagdollActivator::setCameraTargetToRagdoll() {
    CameraController* camera = cameraController.get();
    engine::SceneObject* ragdoll = characterRagdollInstance.get();
    // Without a ragdoll the camera keeps its targets. A ragdoll with no animator or no hip bone
    // goes on instead, and both targets become null.
    if (!camera || !ragdoll) return;
    const engine::Animator* animator = ragdoll->getComponent<engine::Animator>();
    engine::Transform* hips = animator ? animator->boneTransform(engine::HumanBone::Hips) : nullptr;
    engine::SceneObject* target = hips ? &hips->object() : nullptr;
    camera->SetCameratarget(target, target);
}

void RagdollActivator::resetCameratoBike() {
    if (CameraController* camera = cameraController.get()) camera->resetCameratarget();
}

}  // namespace Torvenix

using Torvenix::RagdollActivator;

ENGINE_CLASS_NAMED(RagdollActivator, RagdollActivator, "RagdollActivator") {
    c.field("bikeController", &RagdollActivator::bikeController)
        .field("cameraController", &RagdollActivator::cameraController)
        .field("dummyBikePrefab", &RagdollActivator::dummyBikePrefab)
        .field("characterRagdollPrefab", &RagdollActivator::characterRagdollPrefab)
        .field("characterAnimator", &RagdollActivator::characterAnimator)
        .field("impactThreshold", &RagdollActivator::impactThreshold)
        .field("IgnoreBottomCollision", &RagdollActivator::IgnoreBottomCollision)
        .field("onRagdollActivated", &RagdollActivator::onRagdollActivated)
        .field("onBikeReEnabled", &RagdollActivator::onBikeReEnabled)
        .field("bikeRigidbody", &RagdollActivator::bikeRigidbody)
        .field("isRagdollActivated", &RagdollActivator::isRagdollActivated)
        .field("bikeRagdollInstance", &RagdollActivator::bikeRagdollInstance)
        .field("bikeCollider", &RagdollActivator::bikeCollider)
        .field("characterRagdollInstance", &RagdollActivator::characterRagdollInstance)
        .op("ForceActivateRagdoll", &RagdollActivator::ForceActivateRagdoll)
        .op("ResetBike", &RagdollActivator::ResetBike)
        .op("ReEnableBike", &RagdollActivator::ReEnableBike)
        .op("setCameraTargetToRagdoll", &RagdollActivator::setCameraTargetToRagdoll)
        .op("resetCameratoBike", &RagdollActivator::resetCameratoBike);
}

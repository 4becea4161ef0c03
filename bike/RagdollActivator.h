#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Collider;
struct Collision;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace Torvenix {

class CameraController;
class TorvenixController;

// Turns a hard crash into physics. A collision of the bike's root object that changes its velocity by
// more than impactThreshold throws a loose bike copy and a ragdoll copy of the rider, seated as the
// rider sat and moving as the bike moved; the real bike with its rider is hidden and the chase camera
// follows the ragdoll's hips. ReEnableBike removes the copies and gives the bike back where it was
// hidden, upright in lean and at rest. Lives on the bike's root object, beside the controller.
class RagdollActivator : public engine::Component {
public:
    engine::Handle<TorvenixController> bikeController;
    engine::Handle<CameraController> cameraController;
    engine::Handle<engine::SceneObject> dummyBikePrefab;
    engine::Handle<engine::SceneObject> characterRagdollPrefab;
    engine::Handle<engine::Animator> characterAnimator;  // the seated rider's humanoid animator
    float impactThreshold = 10.0f;  // m/s of velocity change, strictly above
    bool IgnoreBottomCollision = true;  // contacts at or below the middle of the bike throw nothing
    engine::Event onRagdollActivated;
    engine::Event onBikeReEnabled;
    engine::Handle<engine::Rigidbody> bikeRigidbody;
    bool isRagdollActivated = false;
    engine::Handle<engine::SceneObject> bikeRagdollInstance;
    engine::Handle<engine::Collider> bikeCollider;
    // The rider ragdoll of the current crash, or none: others read it, only this component writes it.
    engine::Handle<engine::SceneObject> characterRagdollInstance;

    void ForceActivateRagdoll();
    void ResetBike();
    void ReEnableBike();
    void setCameraTargetToRagdoll();
    void resetCameratoBike();

    // The crash test of one collision: true when it would throw the rider (it does not act).
    bool IsHardHit(const engine::Collision& collision) const;

protected:
    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void ActivateRagdoll();
};

}  // namespace Torvenix

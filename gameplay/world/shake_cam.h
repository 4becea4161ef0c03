#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class ParticleSystem;
}  // namespace engine
class CarDriver;

// Shakes a camera while the player's vehicle runs fast with the boost key held. Each frame in which
// the player character (tagged "dambul") drives a vehicle faster than 50 with the left Shift key held
// restarts a shake of `shakeDuration` seconds; while the vehicle is faster than 50 a running shake
// moves the camera by `shakeAmount` in a random direction each frame (the rig following the vehicle
// puts it back), and at 50 or less it pauses with its remaining time. The particle effect plays when
// a shake starts after an earlier one has run out, so the first shake after creation plays none.
class shake_cam : public engine::Component {
public:
    static constexpr float kShakeSpeed = 50.0f;
    static constexpr const char* kBoostKey = "LeftShift";

    engine::Handle<engine::SceneObject> cameraTransform;
    float shakeDuration = 2.0f;
    float shakeAmount = 0.7f;
    engine::Handle<engine::ParticleSystem> Particle;

    void ShakeCamera();
    void StartCameraShakeEffect();

    bool canShakeNow() const { return canShake; }
    bool effectArmed() const { return effect; }
    float shakeTimer() const { return _shakeTimer; }

protected:
    void awake() override;
    void update() override;

private:
    bool canShake = false;
    bool effect = false;
    float _shakeTimer = 0.0f;
    engine::Handle<CarDriver> _player;
};

/*
 * Moves a camera by random steps while a countdown runs, driven each frame by the player's speed
 * and the boost key. ShakeCamera refills the countdown and StartCameraShakeEffect spends it; the
 * flags canShake and effect link the two across frames.
 */
#include "gameplay/world/shake_cam.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "packages/traffic/CarDriver.h"
#include "packages/traffic/Vehicle.h"

void shake_cam::awake() {
    // Found once: without a player character the camera never shakes.
    if (engine::SceneObject* player = runtime().findWithTag("dambul")) _player = player->getComponent<CarDriver>();
}

void shake_cam::update() {
    const CarDriver* player = _player.get();
    if (!player || !player->currentVehicle()) return;
    const float speed = player->currentSpeed();
    // This comes before the step below so that a shake started now already moves the camera in
    // this frame.
    if (runtime().input().getKey(kBoostKey) && speed > kShakeSpeed) ShakeCamera();
    if (canShake && speed > kShakeSpeed) StartCameraShakeEffect();
}

void shake_cam::ShakeCamera() {
    canShake = true;
    _shakeTimer = shakeDuration;
    // Holding the key calls this every frame; clearing effect afterwards keeps the particles from
    // being started again until a countdown has run out.
    if (effect) {
        if (engine::ParticleSystem* particle = need(Particle, "Particle")) particle->play();
    }
    effect = false;
}

void shake_cam::StartCameraShakeEffect() {
    if (_shakeTimer > 0.0f) {
        NEED(camera, cameraTransform);
        // A direction of length 1, or none for a point too near the centre to have one.
        const engine::Vector3 direction = runtime().random().insideUnitSphere().normalized();
        engine::Transform& t = camera->transform();
        t.setPosition(t.position() + direction * shakeAmount);
        // With 2 seconds left and frames of 0.5, four calls move the camera and the fifth takes
        // the branch that ends the shake.
        _shakeTimer -= runtime().time().deltaTime();
    } else {
        _shakeTimer = 0.0f;
        canShake = false;
        effect = true;
    }
}

ENGINE_CLASS(shake_cam) {
    c.field("cameraTransform", &shake_cam::cameraTransform)
        .field("shakeDuration", &shake_cam::shakeDuration)
        .field("shakeAmount", &shake_cam::shakeAmount)
        .field("Particle", &shake_cam::Particle)
        .op("ShakeCamera", &shake_cam::ShakeCamera)
        .op("StartCameraShakeEffect", &shake_cam::StartCameraShakeEffect);
}

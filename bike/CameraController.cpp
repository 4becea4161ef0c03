/*
 * Runs a bike's virtual cameras: it shows the one that currentCameraIndex names and drives that
 * camera's noise and field of view from the bike's speed. start records the noise stages and
 * targets in vectors that run parallel to cameras, so the same index serves all of them. Other
 * code can point the cameras at different objects and later go back to the recorded ones, which
 * needs start to have run.
 */
#include "bike/CameraController.h"

#include "bike/TorvenixController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Runtime.h"

namespace Torvenix {

namespace {
constexpr float kStartFOV = 60.0f;  // the smoothed field of view starts here, whatever minFOV says
}

std::string CameraController::RemovePrefix(std::string_view originalName, std::string_view prefix) {
    if (originalName.starts_with(prefix)) originalName.remove_prefix(prefix.size());
    return std::string(originalName);
}

void CameraController::awake() {
    transform().setParent(nullptr, true);
    smoothFOV = kStartFOV;
    if (TorvenixController* bike = bikeController.get())
        object().setName("CameraController_" + RemovePrefix(bike->name(), "Orbelk"));
}

void CameraController::start() {
    const std::size_t n = cameras.size();
    // Every camera slot gets an entry, empty ones included, so the indices stay aligned when a
    // camera is missing.
    cameraNoise.assign(n, nullptr);
    initialCameraFollowTargets.assign(n, nullptr);
    initialCameraLookAtTargets.assign(n, nullptr);
    for (std::size_t i = 0; i < n; ++i) {
        VirtualCamera* camera = cameras[i].get();
        if (!camera) continue;
        // An index that names no slot leaves all the cameras off until the first switch.
        camera->object().setActive(static_cast<int>(i) == currentCameraIndex);
        cameraNoise[i] = camera->noise();
        initialCameraFollowTargets[i] = camera->Follow;
        initialCameraLookAtTargets[i] = camera->LookAt;
    }
}

VirtualCamera* CameraController::shown() const {
    // currentCameraIndex is a registered field and may hold any number, so both ends are checked,
    // and the test for below 0 comes before the cast.
    if (currentCameraIndex < 0 || static_cast<std::size_t>(currentCameraIndex) >= cameras.size()) return nullptr;
    return cameras[static_cast<std::size_t>(currentCameraIndex)].get();
}

void CameraController::update() {
    if (!switchCameraKey.empty() && runtime().input().getKeyDown(switchCameraKey)) SwitchCamera();
    const TorvenixController* bike = bikeController.get();
    if (!bike) return;
    const float bikeSpeed = bike->localBikeVelocity.magnitude();
    // A bike hidden by a crash is not active, so it cannot keep the shake going, whatever velocity
    // it last had.
    if (bikeSpeed > speedThresholdForShake && bike->isActiveAndEnabled()) UpdateShake(bikeSpeed);
    else if (isShaking) StopShake();
    UpdateFOV(bikeSpeed);
}

void CameraController::SwitchCamera() {
    if (cameras.empty()) return;
    if (VirtualCamera* old = shown()) old->object().setActive(false);
    // Wraps round: with 3 cameras, 2 leads to 0. An index of -1 leads to 0 as well.
    currentCameraIndex = (currentCameraIndex + 1) % static_cast<int>(cameras.size());
    if (VirtualCamera* now = shown()) now->object().setActive(true);
    // Clears the gains on the camera just left. If the bike is still fast, the same update starts
    // the shake again on the new one.
    StopShake();
}

void CameraController::UpdateShake(float bikeSpeed) {
    isShaking = true;
    const std::size_t i = static_cast<std::size_t>(currentCameraIndex);
    CameraNoise* noise = i < cameraNoise.size() ? cameraNoise[i].get() : nullptr;
    if (!noise) return;
    // With a maxSpeed of 90 and the threshold at 50, a speed of 70 gives t = 20 / 40 = 0.5, so the
    // default settings yield an amplitude of 0.6 and a frequency of 1. A maxSpeed below the
    // threshold makes range negative and t 0.
    const float range = bikeController.get()->bikeSettings.maxSpeed - speedThresholdForShake;
    const float t = range == 0.0f ? 0.0f : engine::math::clamp01((bikeSpeed - speedThresholdForShake) / range);
    noise->amplitudeGain = shakeAmplitude * t;
    noise->frequencyGain = shakeFrequency * t;
}

void CameraController::StopShake() {
    isShaking = false;
    for (const auto& handle : cameraNoise)
        if (CameraNoise* noise = handle.get()) noise->amplitudeGain = noise->frequencyGain = 0.0f;
}

void CameraController::UpdateFOV(float bikeSpeed) {
    VirtualCamera* camera = shown();
    if (!camera) return;
    const float maxSpeed = bikeController.get()->bikeSettings.maxSpeed;
    const float t = maxSpeed == 0.0f ? 0.0f : engine::math::clamp01(bikeSpeed / maxSpeed);
    const float goal = minFOV + t * (maxFOV - minFOV);
    // Closes a share of the gap: at 0.02 s a frame and 5 per second that is a tenth, so 60 moves
    // to 61 when the goal is 70. The clamp keeps a frame longer than 0.2 s from overshooting.
    smoothFOV += (goal - smoothFOV) * engine::math::clamp01(runtime().time().deltaTime() * FOV_smoother);
    camera->fieldOfView = smoothFOV;
}

void CameraController::SetCameratarget(engine::SceneObject* followTarget, engine::SceneObject* lookAtTarget) {
    for (const auto& handle : cameras)
        if (VirtualCamera* camera = handle.get()) {
            camera->LookAt = lookAtTarget;
            camera->Follow = followTarget;
        }
    StopShake();
}

void CameraController::resetCameratarget() {
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (VirtualCamera* camera = cameras[i].get()) {
            // A camera put in the list after start has no recorded entry and ends up without a
            // target.
            camera->Follow = i < initialCameraFollowTargets.size() ? initialCameraFollowTargets[i] : nullptr;
            camera->LookAt = i < initialCameraLookAtTargets.size() ? initialCameraLookAtTargets[i] : nullptr;
        }
    StopShake();
}

}  // namespace Torvenix

using Torvenix::CameraController;

ENGINE_CLASS_NAMED(CameraController, CameraController, "CameraController") {
    // cameraNoise and the two lists of initial targets are left out, since start builds them from
    // the cameras.
    c.field("cameras", &CameraController::cameras)
        .field("bikeController", &CameraController::bikeController)
        .field("speedThresholdForShake", &CameraController::speedThresholdForShake)
        .field("shakeAmplitude", &CameraController::shakeAmplitude)
        .field("shakeFrequency", &CameraController::shakeFrequency)
        .field("switchCameraKey", &CameraController::switchCameraKey)
        .field("minFOV", &CameraController::minFOV)
        .field("maxFOV", &CameraController::maxFOV)
        .field("FOV_smoother", &CameraController::FOV_smoother)
        .field("currentCameraIndex", &CameraController::currentCameraIndex)
        .field("isShaking", &CameraController::isShaking)
        .field("smoothFOV", &CameraController::smoothFOV)
        .op("resetCameratarget", &CameraController::resetCameratarget);
}

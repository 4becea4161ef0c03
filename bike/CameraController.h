#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "packages/vcam/CameraNoise.h"
#include "packages/vcam/VirtualCamera.h"

namespace Torvenix {

class TorvenixController;

// A bike's chase camera: one of its virtual cameras is shown, cycled by a key; it shakes above a
// speed and widens its field of view with speed. It leaves the bike's hierarchy when it is created,
// so it runs on while the bike is hidden after a crash. Without cameras or without a bike, the
// switch, the shake and the field of view do nothing.
class CameraController : public engine::Component {
public:
    std::vector<engine::Handle<VirtualCamera>> cameras;
    engine::Handle<TorvenixController> bikeController;
    float speedThresholdForShake = 50.0f;  // m/s, strictly above
    float shakeAmplitude = 1.2f;
    float shakeFrequency = 2.0f;
    std::string switchCameraKey = "C";
    float minFOV = 60.0f;
    float maxFOV = 80.0f;
    float FOV_smoother = 5.0f;  // per second
    std::vector<engine::Handle<CameraNoise>> cameraNoise;  // each camera's noise stage, or none
    int currentCameraIndex = 0;
    bool isShaking = false;
    std::vector<engine::Handle<engine::SceneObject>> initialCameraFollowTargets;
    std::vector<engine::Handle<engine::SceneObject>> initialCameraLookAtTargets;
    float smoothFOV = 60.0f;

    // Every camera follows and aims at the given objects; the shake stops.
    void SetCameratarget(engine::SceneObject* followTarget, engine::SceneObject* lookAtTarget);
    // Every camera takes back its authored targets; the shake stops.
    void resetCameratarget();

    // originalName without a leading prefix (case-sensitive), else unchanged.
    static std::string RemovePrefix(std::string_view originalName, std::string_view prefix);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void SwitchCamera();
    void UpdateShake(float bikeSpeed);
    void StopShake();
    void UpdateFOV(float bikeSpeed);
    VirtualCamera* shown() const;
};

}  // namespace Torvenix

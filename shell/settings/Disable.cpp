#include "shell/settings/Disable.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/runtime/Runtime.h"
#include "packages/imagefx/VintageFilter.h"
#include "packages/traffic/TrafficController.h"

namespace {

// One memory tier; 0 or less in a number leaves that setting as it is.
struct Tier {
    int fromMB;             // the tier's lowest memory size; tiers are tried from the top
    int targetFrameRate;
    int screenWidth, screenHeight;
    bool ownCamera;         // the far clip goes to this camera, else to "Main Camera"
    float farClip;
    int trafficLimit;       // pedestrians and vehicles alike
    bool lowEnd;            // vintage filter off and the sun without shadows
};

constexpr Tier kTiers[] = {
    {7501, 60, 0, 0, false, 500.0f, 0, false},
    {3501, 0, 1280, 600, false, 450.0f, 3, false},
    {1201, 0, 800, 480, true, 350.0f, 3, true},
    {INT32_MIN, 0, 800, 480, false, 150.0f, 2, true},
};
constexpr int kLowTierRefreshRate = 30;

template <class T>
T* partOf(engine::SceneObject* holder) {
    return holder ? holder->getComponent<T>() : nullptr;
}

}  // namespace

void Disable::start() {
    engine::Runtime& rt = runtime();
    const int memory = rt.device().systemMemorySize();
    const Tier* tier = &kTiers[0];
    for (const Tier& t : kTiers)
        if (memory >= t.fromMB) {
            tier = &t;
            break;
        }
    if (tier->targetFrameRate > 0) rt.device().setTargetFrameRate(tier->targetFrameRate);
    if (tier->screenWidth > 0) rt.device().setResolution(tier->screenWidth, tier->screenHeight, true, kLowTierRefreshRate);
    engine::Camera* camera = tier->ownCamera ? object().getComponent<engine::Camera>()
                                             : partOf<engine::Camera>(rt.find("Main Camera"));
    if (camera) camera->setFarClipPlane(tier->farClip);
    if (tier->trafficLimit > 0)
        if (TrafficController* traffic = partOf<TrafficController>(rt.findWithTag("AIContoller"))) {
            traffic->maxPedestrians = tier->trafficLimit;
            traffic->maxVehicles = tier->trafficLimit;
        }
    if (tier->lowEnd) {
        if (VintageFilter* filter = object().getComponent<VintageFilter>()) filter->setEnabled(false);
        if (engine::Light* sun = partOf<engine::Light>(rt.find("Directional Light")))
            sun->setShadows(engine::LightShadows::None);
    }
}

ENGINE_CLASS(Disable) {}

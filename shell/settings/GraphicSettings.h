#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/device/Device.h"

namespace engine {
class SceneObject;
}

// The graphics options screen on the camera: three quality levels, a shadow switch and an effects
// switch, each stored; the stored choices applied again whenever the scene starts, and a first quality
// chosen by the device's memory.
class GraphicSettings : public engine::Component {
public:
    engine::Handle<engine::SceneObject> low, Medium, High;
    engine::Handle<engine::SceneObject> EffectsOn, EffectsOff;
    engine::Handle<engine::SceneObject> ShadowOn, ShadowOff;
    engine::Handle<engine::SceneObject> Shadow;
    engine::Handle<engine::SceneObject> CamSensitiv;

    void low_Quality();
    void Medium_Quality();
    void High_Quality();
    void Shadow_On();
    void Shadow_Off();
    void Effect_On();
    void Effect_Off();

protected:
    void start() override;

private:
    struct Level;
    void applyQuality(const Level& level);
    void showMarkers(const engine::Handle<engine::SceneObject>& on, const engine::Handle<engine::SceneObject>& off,
                     bool isOn);
    void setShadows(bool soft);
    void switchShadows(bool on);
    void switchEffects(bool on);

    int GraphicEffectsSave = 0;
    int GraphicShadowSave = 0;
    int Graphic_Quality = 0;
    engine::Resolution Res;
};

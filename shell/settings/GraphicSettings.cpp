/*
 * Applies and stores the player's choices of quality, shadows and effects. start() reads the
 * stored values and replays them through the same public operations the screen uses, so replaying
 * a choice also stores it again. The quality operations meet in applyQuality(), the switches in
 * switchShadows() and switchEffects(), and those two share the one light through setShadows().
 */
#include "shell/settings/GraphicSettings.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Light.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "packages/creature/LookJoystick.h"
#include "packages/imagefx/Bloom.h"
#include "packages/imagefx/VintageFilter.h"

namespace {

// These strings name data already stored on devices; renaming one loses the player's choice. For
// shadows and effects, 1 means on, 2 means off, and 0 means nothing chosen yet.
constexpr const char* kQuality = "GraphicQuality";
constexpr const char* kShadow = "SaveShadow";
constexpr const char* kEffects = "SaveEffects";
constexpr const char* kWidth = "Width";
constexpr const char* kHeight = "Height";
constexpr const char* kGraphic = "Graphic";

// Memory (MB) up to which a first start picks medium, and from which it picks high; between the two
// nothing is chosen, so the test runs again at the next start.
constexpr int kMediumUpToMB = 8000;
constexpr int kHighFromMB = 10000;

// The stored quality levels.
constexpr int kLow = 1, kMedium = 2, kHigh = 3;

template <class T>
T* partOf(const engine::Handle<engine::SceneObject>& holder) {
    // An empty handle and an object without the component both give nullptr, so callers skip that
    // part of the setting.
    engine::SceneObject* o = holder.get();
    return o ? o->getComponent<T>() : nullptr;
}

void setInteractable(const engine::Handle<engine::SceneObject>& holder, bool interactable) {
    if (engine::Button* b = partOf<engine::Button>(holder)) b->interactable = interactable;
}

}  // namespace

// One quality level: its stored number (its own button is the one not pressable), the mipmap limit,
// the look sensitivity and the divisor of the stored resolution.
struct GraphicSettings::Level {
    int stored;
    int mipmapLimit;
    float sensitivity;
    // Applied to the stored size, not the current one, so changing levels repeatedly does not
    // shrink the screen further each time.
    int divisor;
};

void GraphicSettings::start() {
    engine::Prefs& prefs = runtime().prefs();
    GraphicEffectsSave = prefs.getInt(kEffects);
    GraphicShadowSave = prefs.getInt(kShadow);
    Graphic_Quality = prefs.getInt(kQuality);
    Res = runtime().device().currentResolution();
    // Must come before any quality level runs: the size stored here is the undivided base that
    // applyQuality() divides. The marker key keeps later starts from overwriting it.
    if (!prefs.hasKey(kGraphic)) {
        prefs.setInt(kHeight, Res.height);
        prefs.setInt(kWidth, Res.width);
        prefs.setInt(kGraphic, 1);
    }
    if (Graphic_Quality == 0) {
        const int memory = runtime().device().systemMemorySize();
        // With 8000 MB or less this picks medium, with 10000 MB or more high with shadows. At 9000
        // MB neither branch runs, Graphic_Quality stays 0 and no level is applied.
        if (memory <= kMediumUpToMB) {
            // This sets Graphic_Quality to 2, so the matching test at the end of start() applies
            // the same level once more.
            Medium_Quality();
        } else if (memory >= kHighFromMB) {
            High_Quality();
            Shadow_On();
        }
    }
    // Effects go before shadows because both set the same light. With effects stored as 1 and
    // shadows as 2, the light first gets soft shadows and then loses them, so the explicit shadow
    // choice wins. With no shadow choice stored, the effects switch decides.
    if (GraphicEffectsSave == 1) Effect_On();
    if (GraphicEffectsSave == 2) Effect_Off();
    if (GraphicShadowSave == 1) Shadow_On();
    if (GraphicShadowSave == 2) Shadow_Off();
    if (Graphic_Quality == kLow) low_Quality();
    if (Graphic_Quality == kMedium) Medium_Quality();
    if (Graphic_Quality == kHigh) High_Quality();
}

void GraphicSettings::low_Quality() { applyQuality({kLow, 2, 0.33f, 3}); }
void GraphicSettings::Medium_Quality() { applyQuality({kMedium, 1, 0.23f, 2}); }
void GraphicSettings::High_Quality() { applyQuality({kHigh, 0, 0.1f, 1}); }

void GraphicSettings::applyQuality(const Level& level) {
    engine::Device& device = runtime().device();
    engine::Prefs& prefs = runtime().prefs();
    device.setTextureMipmapLimit(level.mipmapLimit);
    // Without a joystick object the sensitivity is skipped and the rest of the level still
    // applies.
    if (LookJoystick* joystick = partOf<LookJoystick>(CamSensitiv)) {
        joystick->horizontalSensitivity = level.sensitivity;
        joystick->verticalSensitivity = level.sensitivity;
    }
    int width = prefs.getInt(kWidth);
    int height = prefs.getInt(kHeight);
    // After a full reset the stored size is gone: fall back to the display's own and keep it.
    if (width <= 0 || height <= 0) {
        const engine::Resolution& display = device.currentResolution();
        width = display.width;
        height = display.height;
        prefs.setInt(kHeight, height);
        prefs.setInt(kWidth, width);
    }
    // Integer division drops any remainder: a stored 1280 x 720 becomes 426 x 240 on low, 640 x
    // 360 on medium, and stays whole on high.
    device.setResolution(width / level.divisor, height / level.divisor, true);
    setInteractable(low, level.stored != kLow);
    setInteractable(Medium, level.stored != kMedium);
    setInteractable(High, level.stored != kHigh);
    Graphic_Quality = level.stored;
    prefs.setInt(kQuality, level.stored);
}

void GraphicSettings::showMarkers(const engine::Handle<engine::SceneObject>& on,
                                  const engine::Handle<engine::SceneObject>& off, bool isOn) {
    // The two markers get opposite states; an unset one is skipped without affecting the other.
    if (engine::SceneObject* o = on.get()) o->setActive(isOn);
    if (engine::SceneObject* o = off.get()) o->setActive(!isOn);
}

// Touches the light only, neither markers nor stored values, which lets the effects switch use it
// without changing the saved shadow choice.
void GraphicSettings::setShadows(bool soft) {
    if (engine::Light* light = partOf<engine::Light>(Shadow))
        light->setShadows(soft ? engine::LightShadows::Soft : engine::LightShadows::None);
}

void GraphicSettings::switchShadows(bool on) {
    showMarkers(ShadowOn, ShadowOff, on);
    setShadows(on);
    // Off is stored as 2, not 0, so that start() can tell it from a choice never made.
    GraphicShadowSave = on ? 1 : 2;
    runtime().prefs().setInt(kShadow, GraphicShadowSave);
}

// The effects switch sets the light's shadows too, but leaves the shadow markers and the stored
// shadow choice as they are.
void GraphicSettings::switchEffects(bool on) {
    showMarkers(EffectsOn, EffectsOff, on);
    if (VintageFilter* filter = object().getComponent<VintageFilter>()) filter->setEnabled(on);
    if (Bloom* bloom = object().getComponent<Bloom>()) bloom->setEnabled(on);
    setShadows(on);
    GraphicEffectsSave = on ? 1 : 2;
    runtime().prefs().setInt(kEffects, GraphicEffectsSave);
}

void GraphicSettings::Shadow_On() { switchShadows(true); }
void GraphicSettings::Shadow_Off() { switchShadows(false); }
void GraphicSettings::Effect_On() { switchEffects(true); }
void GraphicSettings::Effect_Off() { switchEffects(false); }

ENGINE_CLASS(GraphicSettings) {
    c.field("low", &GraphicSettings::low)
        .field("Medium", &GraphicSettings::Medium)
        .field("High", &GraphicSettings::High)
        .field("EffectsOn", &GraphicSettings::EffectsOn)
        .field("EffectsOff", &GraphicSettings::EffectsOff)
        .field("ShadowOn", &GraphicSettings::ShadowOn)
        .field("ShadowOff", &GraphicSettings::ShadowOff)
        .field("Shadow", &GraphicSettings::Shadow)
        .field("CamSensitiv", &GraphicSettings::CamSensitiv)
        .op("low_Quality", &GraphicSettings::low_Quality)
        .op("Medium_Quality", &GraphicSettings::Medium_Quality)
        .op("High_Quality", &GraphicSettings::High_Quality)
        .op("Shadow_On", &GraphicSettings::Shadow_On)
        .op("Shadow_Off", &GraphicSettings::Shadow_Off)
        .op("Effect_On", &GraphicSettings::Effect_On)
        .op("Effect_Off", &GraphicSettings::Effect_Off);
}

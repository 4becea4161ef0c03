/*
 * Tests the graphics options: quality levels, the effect and shadow switches, and what is stored
 * and brought back at the next start. Game sets memory and display size without loading the scene,
 * so a test can put stored choices in place first; start then loads it and runs the frame in which
 * the settings are applied. Results are read back from the device, the light, the filters, the
 * buttons and the prefs. Several tests use 9000 MB because a first start between 8000 and 10000
 * picks no quality by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Light.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "packages/creature/LookJoystick.h"
#include "packages/imagefx/Bloom.h"
#include "packages/imagefx/VintageFilter.h"
#include "shell/settings/GraphicSettings.h"

using namespace engine;

namespace {

constexpr const char* kSettings = R"({"objects": [
  {"name": "Camera", "components": [{"type": "Camera"}, {"type": "VintageFilter"}, {"type": "Bloom"},
     {"type": "GraphicSettings", "low": "Panel/Low", "Medium": "Panel/Medium", "High": "Panel/High",
      "EffectsOn": "Panel/EffectsOn", "EffectsOff": "Panel/EffectsOff", "ShadowOn": "Panel/ShadowOn",
      "ShadowOff": "Panel/ShadowOff", "Shadow": "Sun", "CamSensitiv": "Look"}]},
  {"name": "Sun", "components": [{"type": "Light"}]},
  {"name": "Look", "components": [{"type": "LookJoystick"}]},
  {"name": "Panel", "children": [
     {"name": "Low", "components": [{"type": "Button"}]}, {"name": "Medium", "components": [{"type": "Button"}]},
     {"name": "High", "components": [{"type": "Button"}]},
     {"name": "EffectsOn"}, {"name": "EffectsOff"}, {"name": "ShadowOn"}, {"name": "ShadowOff"}]}]})";

struct Game {
    Runtime rt;

    // Both values have to be in place before start. The default display divides evenly by 2 and by
    // 3, so the expected screen sizes come out whole.
    explicit Game(int memoryMB = 6000, Resolution display = {2400, 1080, 60}) {
        rt.device().setSystemMemorySize(memoryMB);
        rt.device().setDisplayResolution(display);
        rt.content().addScene("Settings", kSettings);
    }
    void start() {
        rt.scenes().loadScene("Settings");
        rt.scenes().processRequests();
        rt.advance(1.0f / 60.0f);
    }
    // Needs start to have run, as the component exists once the scene is loaded.
    GraphicSettings& settings() { return *rt.findObjectOfType<GraphicSettings>(); }
    Prefs& prefs() { return rt.prefs(); }
    std::string screen() {
        return std::to_string(rt.device().screenWidth()) + "x" + std::to_string(rt.device().screenHeight());
    }
    // One letter per button in the order Low, Medium, High. The level in force is the one that
    // can't be pressed, so "yny" means Medium.
    std::string pressable() {
        std::string out;
        for (const char* b : {"Panel/Low", "Panel/Medium", "Panel/High"})
            out += rt.find(b)->getComponent<Button>()->interactable ? "y" : "n";
        return out;
    }
    // find gives null for an inactive object, so a marker that is switched off counts as not
    // shown.
    bool shown(const char* path) { return rt.find(path) != nullptr; }
    LightShadows sun() { return rt.find("Sun")->getComponent<Light>()->shadows(); }
    bool effects() {
        SceneObject* cam = rt.find("Camera");
        // True only with both filters on.
        return cam->getComponent<VintageFilter>()->enabled() && cam->getComponent<Bloom>()->enabled();
    }
};

}  // namespace

TEST(GraphicSettings, EachQualityLevelAppliesItsRow) {
    struct Row {
        void (GraphicSettings::*level)();
        int mipmap;
        float sensitivity;
        const char* screen;
        const char* pressable;
        int stored;
    };
    // Low is a third of the display, Medium half and High all of it: 2400 / 3 = 800 and 1080 / 3 =
    // 360. The mipmap limit and the look sensitivity fall as the quality rises, and the level is
    // stored as 1, 2 or 3.
    const Row rows[] = {
        {&GraphicSettings::low_Quality, 2, 0.33f, "800x360", "nyy", 1},
        {&GraphicSettings::Medium_Quality, 1, 0.23f, "1200x540", "yny", 2},
        {&GraphicSettings::High_Quality, 0, 0.1f, "2400x1080", "yyn", 3},
    };
    for (const Row& row : rows) {
        // A new Game for each row, so the level before can't leave a screen size or a disabled
        // button behind.
        Game g(9000);  // no first choice
        g.start();
        (g.settings().*row.level)();
        EXPECT_EQ(g.rt.device().textureMipmapLimit(), row.mipmap);
        const LookJoystick* look = g.rt.find("Look")->getComponent<LookJoystick>();
        EXPECT_FLOAT_EQ(look->horizontalSensitivity, row.sensitivity);
        EXPECT_FLOAT_EQ(look->verticalSensitivity, row.sensitivity);
        EXPECT_EQ(g.screen(), row.screen);
        EXPECT_TRUE(g.rt.device().fullScreen());
        EXPECT_EQ(g.pressable(), row.pressable);
        EXPECT_EQ(g.prefs().getInt("GraphicQuality"), row.stored);
    }
}

TEST(GraphicSettings, AnOddDisplaySizeTruncates) {
    Game g(9000, {1081, 1081, 60});
    g.start();
    g.settings().Medium_Quality();
    // 1081 / 2 = 540.5, cut to 540 on both axes.
    EXPECT_EQ(g.screen(), "540x540");
}

TEST(GraphicSettings, TheFirstStartStoresTheDisplayAndChoosesByMemory) {
    struct Row {
        int memory;
        int quality;  // 0: absent
        int shadow;
        const char* screen;  // nullptr: as it was
    };
    // Up to 8000 MB the first start picks Medium, and from 10000 MB High together with shadows. In
    // between it still stores the display size but picks no quality. The pairs 8000 and 8001, 9999
    // and 10000 pin both boundaries.
    const Row rows[] = {
        {6000, 2, 0, "1200x540"}, {8000, 2, 0, "1200x540"}, {8001, 0, 0, nullptr},
        {9999, 0, 0, nullptr},    {10000, 3, 1, "2400x1080"}, {12000, 3, 1, "2400x1080"},
    };
    for (const Row& row : rows) {
        Game g(row.memory);
        // Taken before the start, because in the middle range the screen has to stay as it was.
        const std::string before = g.screen();
        g.start();
        EXPECT_EQ(g.prefs().getInt("Width"), 2400) << row.memory;
        EXPECT_EQ(g.prefs().getInt("Height"), 1080) << row.memory;
        EXPECT_EQ(g.prefs().getInt("Graphic"), 1) << row.memory;
        // getInt gives 0 for a missing key, so hasKey is needed to tell an absent quality from a
        // stored 0.
        EXPECT_EQ(g.prefs().hasKey("GraphicQuality"), row.quality != 0) << row.memory;
        EXPECT_EQ(g.prefs().getInt("GraphicQuality"), row.quality) << row.memory;
        EXPECT_EQ(g.prefs().getInt("SaveShadow"), row.shadow) << row.memory;
        EXPECT_FALSE(g.prefs().hasKey("SaveEffects")) << row.memory;
        EXPECT_EQ(g.screen(), row.screen ? row.screen : before) << row.memory;
    }
}

TEST(GraphicSettings, StoredChoicesComeBackAtTheNextStartWithTheShadowChoiceAfterTheEffects) {
    // With nothing stored, this much memory leads to High. Ending at 800x360 therefore shows that
    // the stored quality decides.
    Game g(12000);
    // In both switches' keys 1 is on and 2 is off. Effects off stored together with shadows on
    // lets the sun tell which of the two was applied last.
    g.prefs().setInt("SaveEffects", 2);
    g.prefs().setInt("SaveShadow", 1);
    g.prefs().setInt("GraphicQuality", 1);
    g.start();
    EXPECT_FALSE(g.effects());
    EXPECT_FALSE(g.shown("Panel/EffectsOn"));
    EXPECT_TRUE(g.shown("Panel/EffectsOff"));
    EXPECT_TRUE(g.shown("Panel/ShadowOn"));
    EXPECT_FALSE(g.shown("Panel/ShadowOff"));
    EXPECT_EQ(g.sun(), LightShadows::Soft) << "the stored shadow choice overrides the effects' shadows";
    EXPECT_EQ(g.screen(), "800x360");
    EXPECT_EQ(g.pressable(), "nyy");
}

TEST(GraphicSettings, TheSwitchesShowTheirMarkersSetTheLightAndStore) {
    Game g(9000);
    g.start();
    g.settings().Effect_On();
    EXPECT_TRUE(g.effects());
    EXPECT_EQ(g.sun(), LightShadows::Soft);
    EXPECT_EQ(g.prefs().getInt("SaveEffects"), 1);
    // The sun is at Soft from the effects switch, so None below has to come from this call.
    g.settings().Shadow_Off();
    EXPECT_EQ(g.sun(), LightShadows::None);
    EXPECT_TRUE(g.effects()) << "the shadow switch leaves the effects";
    EXPECT_EQ(g.prefs().getInt("SaveShadow"), 2);
    EXPECT_FALSE(g.shown("Panel/ShadowOn"));
    g.settings().Effect_Off();
    EXPECT_FALSE(g.effects());
    EXPECT_EQ(g.prefs().getInt("SaveEffects"), 2);
    EXPECT_FALSE(g.shown("Panel/ShadowOn")) << "the effects switch leaves the shadow markers";
    EXPECT_TRUE(g.shown("Panel/ShadowOff"));
}

TEST(GraphicSettings, AQualityPressAfterTheResetFallsBackToTheDisplayAndStoresIt) {
    Game g(9000, {1920, 1080, 60});
    g.start();
    // Takes away the Width and Height stored by the start. Medium then has to read 1920x1080 from
    // the display, halve it for the screen and store the full size. Storing the halved 960x540
    // would make the next press work from a smaller base.
    g.prefs().deleteAll();
    g.settings().Medium_Quality();
    EXPECT_EQ(g.screen(), "960x540");
    EXPECT_EQ(g.prefs().getInt("Width"), 1920);
    EXPECT_EQ(g.prefs().getInt("Height"), 1080);
}

TEST(GraphicSettings, UnsetReferencesLeaveTheirStepOut) {
    Runtime rt;
    // Enough memory for the start to pick High and shadows, so buttons, light, joystick and
    // markers would all be used while none is assigned.
    rt.device().setSystemMemorySize(12000);
    rt.content().addScene("Bare", R"({"objects": [{"name": "Camera", "components": [{"type": "GraphicSettings"}]}]})");
    rt.scenes().loadScene("Bare");
    rt.scenes().processRequests();
    LogCapture capture(rt.log());
    rt.advance(1.0f / 60.0f);
    rt.findObjectOfType<GraphicSettings>()->Effect_Off();
    EXPECT_TRUE(capture.entries().empty());
    // A missing reference skips its own step and nothing more: the choices are stored all the
    // same.
    EXPECT_EQ(rt.prefs().getInt("GraphicQuality"), 3);
    EXPECT_EQ(rt.prefs().getInt("SaveEffects"), 2);
}

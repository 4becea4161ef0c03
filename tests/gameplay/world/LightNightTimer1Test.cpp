#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/world/LightNightTimer1.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.25f;  // exact in binary, so the phases fall on known frames

// Two lamp poles (tagged "udar"), a sign armed by the scene but not a pole, a wall never armed, and a
// tower without a night material; all share the sun.
constexpr const char* kScene = R"({"objects": [
  {"name": "Sun", "components": [{"type": "Light", "intensity": 1}]},
  {"name": "Pole1", "tag": "udar", "position": [1, 2, 3], "rotation": [0, 30, 0], "components": [
    {"type": "MeshRenderer", "materials": ["Day", "Day", "Glass"]},
    {"type": "LightNightTimer1", "theNewMaterial": "Night", "Shenq": "Day", "endcolor": [0.1, 0.1, 0.3],
     "cerekcolor": [0.8, 0.8, 0.7], "Light1": "Sun", "LuysVarvac": true, "NightColor": true}]},
  {"name": "Pole2", "tag": "udar", "components": [
    {"type": "MeshRenderer", "materials": ["Glass"]},
    {"type": "LightNightTimer1", "theNewMaterial": "Night", "Shenq": "Day", "Light1": "Sun", "LuysVarvac": true,
     "cerekcolor": [0.8, 0.8, 0.7]}]},
  {"name": "Sign", "components": [
    {"type": "MeshRenderer", "materials": ["Glass", "Glass"]},
    {"type": "LightNightTimer1", "theNewMaterial": "Night", "Shenq": "Day", "Light1": "Sun", "LuysVarvac": true,
     "cerekcolor": [0.8, 0.8, 0.7]}]},
  {"name": "Wall", "tag": "Untagged", "components": [
    {"type": "MeshRenderer", "materials": ["Glass"]},
    {"type": "LightNightTimer1", "theNewMaterial": "Night", "Shenq": "Day", "Light1": "Sun",
     "cerekcolor": [0.8, 0.8, 0.7]}]},
  {"name": "Tower", "tag": "udar", "components": [
    {"type": "MeshRenderer", "materials": ["Glass"]},
    {"type": "LightNightTimer1", "Shenq": "Day", "Light1": "Sun", "LuysVarvac": true,
     "cerekcolor": [0.8, 0.8, 0.7]}]}]})";

struct Town {
    Runtime rt;
    LogCapture logs{rt.log()};
    Light* sun = nullptr;

    explicit Town(bool withTemplate = true) {
        for (const char* m : {"Day", "Night", "Glass"}) rt.content().addResource(m, R"({"kind": "material"})");
        if (withTemplate)
            rt.content().addTemplate("LightEffectGroup", R"({"name": "LightEffectGroup", "components": [
                {"type": "Light", "lightType": "Point"}]})");
        rt.content().addScene("Town", kScene);
        rt.scenes().loadScene("Town");
        rt.scenes().processRequests();
        sun = rt.find("Sun")->getComponent<Light>();
    }
    // Runs until the game time has reached `seconds`.
    void until(double seconds) {
        while (rt.time().timeExact() + 1e-9 < seconds) rt.advance(kFrame);
    }
    LightNightTimer1& timer(const char* name) { return *rt.find(name)->getComponent<LightNightTimer1>(); }
    std::vector<std::string> slots(const char* name) {
        std::vector<std::string> out;
        for (const auto& m : rt.find(name)->getComponent<Renderer>()->sharedMaterials())
            out.push_back(m ? m->name() : "none");
        return out;
    }
    int lamps() {
        int n = 0;
        for (SceneObject* o : rt.allObjects()) n += !o->isTemplate() && o->name() == "LightEffectGroup(Clone)";
        return n;
    }
    Color ambient() { return RenderSettings::of(rt).ambientLight; }
};

using Names = std::vector<std::string>;

}  // namespace

// The cycle as a timeline: the first day lasts 130 s, dusk 23 s, night 150 s, every later day 240 s.
TEST(LightNightTimer1, TheCycleRunsItsPhasesAtTheirTimes) {
    Town t;
    struct Mark {
        double at;
        float intensity;
        int lamps;
        Names pole1;
    };
    const std::vector<Mark> marks = {
        {1, 1.0f, 0, {"Day", "Day", "Glass"}},           // first day: the day material
        {129.75, 1.0f, 0, {"Day", "Day", "Glass"}},
        {130.25, 0.67f, 0, {"Day", "Day", "Glass"}},      // dusk
        {152.75, 0.67f, 0, {"Day", "Day", "Glass"}},
        {153.25, 0.15f, 4, {"Night", "Night", "Glass"}},  // night: lamps on Pole1, Pole2, Sign, Tower
        {302.75, 0.15f, 4, {"Night", "Night", "Glass"}},
        {303.25, 1.3f, 4, {"Day", "Day", "Glass"}},       // day: the lamps linger 1 s
        {304.25, 1.3f, 1, {"Day", "Day", "Glass"}},       // ... but Tower's, whose cycle ended at night
        {543.25, 0.67f, 1, {"Day", "Day", "Glass"}},      // dusk after 240 s of day
        {566.25, 0.15f, 3, {"Night", "Night", "Glass"}},  // only the poles hang lamps again
        {716.25, 1.3f, 3, {"Day", "Day", "Glass"}},
        {717.25, 1.3f, 1, {"Day", "Day", "Glass"}},
        {979.25, 0.15f, 3, {"Night", "Night", "Glass"}},  // and on every night after: 413 s a cycle
    };
    for (const Mark& m : marks) {
        t.until(m.at);
        SCOPED_TRACE(testing::Message() << "at " << m.at << " s");
        EXPECT_FLOAT_EQ(t.sun->intensity(), m.intensity);
        EXPECT_EQ(t.lamps(), m.lamps);
        EXPECT_EQ(t.slots("Pole1"), m.pole1);
    }
    // The sun turned at dusk and kept that turn through night and day.
    EXPECT_LT(Quaternion::angle(t.sun->transform().rotation(), Quaternion::euler(514.5f, -217.4f, 0.0f)), 0.01f);
    // Renderers with one slot have only that one swapped; the Tower, whose cycle ended on its first
    // night, keeps the day material it started with.
    EXPECT_EQ(t.slots("Pole2"), (Names{"Night"}));
    EXPECT_EQ(t.slots("Sign"), (Names{"Night", "Night"}));
    EXPECT_EQ(t.slots("Tower"), (Names{"Day"}));
    EXPECT_TRUE(t.logs.entries().empty());
}

TEST(LightNightTimer1, LampsHangAboveTheirObjectAndOnlyPolesHangThemAgain) {
    Town t;
    t.until(153.25);
    SceneObject* lamp = t.timer("Pole1").lamp();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->transform().parent(), &t.rt.find("Pole1")->transform());
    EXPECT_EQ(lamp->transform().position(), (Vector3{1, 10.5f, 3}));
    EXPECT_LT(Quaternion::angle(lamp->transform().rotation(), Quaternion::euler(0, 30, 0)), 0.01f);
    // Armed by the scene but not a pole: a lamp on the first night only. Never armed: none at all.
    EXPECT_NE(t.timer("Sign").lamp(), nullptr);
    EXPECT_EQ(t.timer("Wall").lamp(), nullptr);
    t.until(566.25);
    EXPECT_NE(t.timer("Pole1").lamp(), nullptr);
    EXPECT_NE(t.timer("Pole2").lamp(), nullptr);
    EXPECT_NE(t.timer("Pole1").lamp(), t.timer("Pole2").lamp());
    EXPECT_EQ(t.timer("Sign").lamp(), nullptr);
    EXPECT_EQ(t.timer("Wall").lamp(), nullptr);
    EXPECT_FALSE(t.timer("Sign").LuysVarvac);
    // Each pole takes down its own lamp by day.
    SceneObject* first = t.timer("Pole1").lamp();
    SceneObject* second = t.timer("Pole2").lamp();
    Handle<SceneObject> a(first), b(second);
    t.until(717.25);
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.get(), nullptr);
}

TEST(LightNightTimer1, TheAmbientColourIsTheNightsWhenAskedAndTheDaysEveryDay) {
    Town t;
    const Color start = t.ambient();
    t.until(153.25);
    // Only Pole1 sets the night colour.
    EXPECT_EQ(t.ambient(), (Color{0.1f, 0.1f, 0.3f, 1.0f}));
    t.until(303.25);
    EXPECT_EQ(t.ambient(), (Color{0.8f, 0.8f, 0.7f, 1.0f}));
    EXPECT_NE(start, t.ambient());
}

TEST(LightNightTimer1, WithoutTheLampTemplateTheNightGoesOnWithoutLamps) {
    Town t(false);
    t.until(153.25);
    EXPECT_EQ(t.lamps(), 0);
    EXPECT_FLOAT_EQ(t.sun->intensity(), 0.15f);
    EXPECT_EQ(t.slots("Pole1"), (Names{"Night", "Night", "Glass"}));
    t.until(303.25);
    EXPECT_FLOAT_EQ(t.sun->intensity(), 1.3f);
    for (const LogEntry& e : t.logs.entries()) EXPECT_NE(e.level, LogLevel::Error) << e.text;
}

TEST(LightNightTimer1, TimeScaleZeroHoldsTheCycle) {
    Town t;
    t.until(129.75);
    t.rt.time().setTimeScale(0.0f);
    for (int i = 0; i < 2000; ++i) t.rt.advance(kFrame);
    EXPECT_FLOAT_EQ(t.sun->intensity(), 1.0f);
    t.rt.time().setTimeScale(1.0f);
    t.rt.advance(kFrame);
    t.rt.advance(kFrame);
    EXPECT_FLOAT_EQ(t.sun->intensity(), 0.67f);
}

TEST(LightNightTimer1, AMissingSunIsOneLineAStepAndTheCycleGoesOn) {
    Town t;
    t.timer("Pole1").Light1 = {};
    t.until(153.25);
    EXPECT_EQ(t.slots("Pole1"), (Names{"Night", "Night", "Glass"}));
    EXPECT_EQ(t.lamps(), 4);
    EXPECT_FLOAT_EQ(t.sun->intensity(), 0.15f);  // set by the others
    int lines = 0;
    for (const LogEntry& e : t.logs.entries())
        lines += e.text == "The field Light1 of LightNightTimer1 has not been assigned (object Pole1)";
    EXPECT_EQ(lines, 2);  // dusk and night
}

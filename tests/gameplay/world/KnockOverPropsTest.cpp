#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/world/AutoUdar.h"
#include "gameplay/world/AutoUdar1.h"
#include "tests/gameplay/missions/MissionTestKit.h"

namespace {

using engine::SceneObject;
using missiontest::at;

// A lamp post of class `cls` in mode `mode` at (4, 0, 6) turned 90 degrees, its fallen model at
// (4, 0, 5); one
// hitter of each tag, all standing at world z `hitterZ`.
std::string lampScene(const std::string& cls, int mode, float hitterZ, bool withLight = true) {
    std::string z = std::to_string(hitterZ);
    std::string hitters;
    for (const char* tag : {"Vehicle", "Enemy", "RacingCar", "Player", "Bomb"})
        hitters += std::string(R"(, {"name": ")") + tag + R"(", "tag": ")" + tag + R"(", "position": [0, 0, )" + z +
                   R"(], "components": [{"type": "BoxCollider"}]})";
    return R"({"objects": [
  {"name": "Lamp", "position": [4, 0, 6], "rotation": [0, 90, 0], "components": [
     {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
     {"type": "BoxCollider", "isTrigger": true},
     {"type": ")" +
           cls + R"(", "trgNumber": )" + std::to_string(mode) + R"(, "anjatvox": "Lamp/Upright", "Miacox": "Lamp/Fallen",
      "myPrefab": "Effect", "activeLight": )" +
           (withLight ? "true" : "false") + R"(}],
   "children": [{"name": "Upright"}, {"name": "Fallen", "active": false, "position": [1, 0, 0]}]},
  {"name": "Effect", "position": [0, -50, 0]})" +
           hitters + "]}";
}

class LampGame : public missiontest::SceneGame {
public:
    LampGame(const std::string& cls, int mode, float hitterZ, const std::string& scene = "Town") {
        rt.content().addTemplate("LightEffectGroup", R"({"name": "LightEffectGroup"})");
        rt.content().addScene(scene, lampScene(cls, mode, hitterZ));
        rt.scenes().loadScene(scene);
        rt.scenes().processRequests();
        frame();
    }
    SceneObject* lamp() { return object("Lamp"); }
    AutoUdar& prop() { return *lamp()->getComponent<AutoUdar>(); }
    engine::Rigidbody& body() { return *lamp()->getComponent<engine::Rigidbody>(); }
    void hit(const std::string& who) { rt.dispatchTriggerEnter(*lamp(), *object(who)->getComponent<engine::Collider>()); }
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (SceneObject* o : rt.allObjects())
            if (o->name() == "Effect(Clone)") out.push_back(at(o->transform().position()));
        return out;
    }
};

}  // namespace

// Which tags knock each class over, and what the first knock does in each mode: the effect beside
// the fallen model, the push along world z away from the hitter's side (15 in mode 0, 25 above).
TEST(AutoUdar, TheFirstQualifyingHitFellsThePropAndPushesIt) {
    struct Row {
        std::string cls;
        int mode;
        std::string who;
        bool falls;
        std::vector<std::string> effect;
        std::string impulse;
    };
    const std::vector<Row> rows = {
        {"AutoUdar", 0, "Vehicle", true, {}, "(0.000, 0.000, 15.000)"},
        {"AutoUdar", 1, "Vehicle", true, {"(4.000, 0.000, 5.000)"}, "(0.000, 0.000, 25.000)"},
        {"AutoUdar", 2, "Vehicle", true, {"(5.000, 3.000, 6.000)"}, "(0.000, 0.000, 25.000)"},
        {"AutoUdar", 3, "Enemy", true, {"(5.000, 1.000, 6.000)"}, "(0.000, 0.000, 25.000)"},
        {"AutoUdar", 2, "RacingCar", false, {}, "(0.000, 0.000, 0.000)"},
        {"AutoUdar1", 2, "RacingCar", true, {"(5.000, 3.000, 6.000)"}, "(0.000, 0.000, 25.000)"},
        {"AutoUdar1", 0, "Vehicle", true, {}, "(0.000, 0.000, 15.000)"},
        {"AutoUdar1", 0, "Enemy", false, {}, "(0.000, 0.000, 0.000)"},
        {"AutoUdar", 0, "Player", false, {}, "(0.000, 0.000, 0.000)"},
        {"AutoUdar", 0, "Bomb", false, {}, "(0.000, 0.000, 0.000)"},
        {"AutoUdar", 4, "Vehicle", false, {}, "(0.000, 0.000, 0.000)"},
        {"AutoUdar", -1, "Vehicle", false, {}, "(0.000, 0.000, 0.000)"},
    };
    for (const Row& r : rows) {
        LampGame g(r.cls, r.mode, -40.0f);
        g.hit(r.who);
        std::string label = r.cls + " mode " + std::to_string(r.mode) + " " + r.who;
        EXPECT_EQ(!g.object("Lamp/Upright")->activeSelf(), r.falls) << label;
        EXPECT_EQ(g.object("Lamp/Fallen")->activeSelf(), r.falls) << label;
        EXPECT_EQ(!g.body().isKinematic(), r.falls) << label;
        EXPECT_EQ(g.effects(), r.effect) << label;
        EXPECT_EQ(at(g.body().pending().linearImpulse), r.impulse) << label;
        EXPECT_EQ(g.prop().active, !r.falls) << label;
    }
}

// The push points away from the hitter's side of z = 0; a hitter right on it gives none.
TEST(AutoUdar, ThePushFollowsTheSignOfTheHittersZ) {
    const std::vector<std::pair<float, std::string>> rows = {
        {-40.0f, "(0.000, 0.000, 25.000)"}, {12.0f, "(0.000, 0.000, -25.000)"}, {0.0f, "(0.000, 0.000, 0.000)"}};
    for (const auto& [z, impulse] : rows) {
        LampGame g("AutoUdar", 1, z);
        g.hit("Vehicle");
        EXPECT_EQ(at(g.body().pending().linearImpulse), impulse) << z;
        EXPECT_TRUE(g.object("Lamp/Fallen")->activeSelf()) << z;
    }
}

// A second vehicle changes nothing; the effect goes after 8.2 s and the prop after 10.2 s.
TEST(AutoUdar, AFallenPropIgnoresMoreHitsAndGoesAfterTenPointTwoSeconds) {
    LampGame g("AutoUdar", 2, -40.0f);
    g.hit("Vehicle");
    g.frame();  // the push is spent by the step
    g.hit("Vehicle");
    EXPECT_EQ(g.effects().size(), 1u);
    EXPECT_EQ(at(g.body().pending().linearImpulse), "(0.000, 0.000, 0.000)");
    g.run(8.1f);
    EXPECT_EQ(g.effects().size(), 1u);
    g.run(0.15f);
    EXPECT_TRUE(g.effects().empty());
    g.run(1.85f);
    ASSERT_NE(g.lamp(), nullptr);
    g.run(0.15f);
    EXPECT_EQ(g.lamp(), nullptr);
    EXPECT_TRUE(g.errors().empty());
}

// In the night city the lamp light hangs on the fallen model, 5.9 m above the prop, turned as it.
TEST(AutoUdar, TheNightCityHangsALampLightOnTheFallenModel) {
    for (const std::string scene : {"City Night", "Town"}) {
        LampGame g("AutoUdar", 0, -40.0f, scene);
        SceneObject* light = g.prop().Light.get();
        ASSERT_NE(light, nullptr) << scene;
        if (scene == "City Night") {
            EXPECT_EQ(light->name(), "LightEffectGroup(Clone)");
            EXPECT_EQ(&light->transform().parent()->object(), g.object("Lamp/Fallen"));
            EXPECT_EQ(at(light->transform().position()), "(4.000, 5.900, 6.000)");
            EXPECT_EQ(at(light->transform().rotation().eulerAngles()), "(0.000, 90.000, 0.000)");
        } else {
            EXPECT_TRUE(light->isTemplate()) << "elsewhere Light keeps the template";
        }
    }
}

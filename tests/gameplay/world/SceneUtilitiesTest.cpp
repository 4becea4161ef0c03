/*
 * Runs small scene components in hand-written scenes and checks what they change over game time or
 * on an event: sky rotation, paint slots, positions, visibility and an added scene. Open holds a
 * runtime with a fixed seed and a log capture, and Car extends it with a painted model. Tests of
 * random choices keep a second generator with the same seed and draw from it in the component's
 * order, so expected values are computed alongside. Stopped time is tested by advancing a counted
 * number of frames at time scale zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/world/AdditiveLoad.h"
#include "gameplay/world/Area.h"
#include "gameplay/world/CarsRandomColor.h"
#include "gameplay/world/Enabler.h"
#include "gameplay/world/RandomPosition.h"
#include "gameplay/world/SkyRotate.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/support/ScenePath.h"

using namespace engine;

namespace {

// A quarter second is exact in binary, so frame times add up without drift: four frames are
// exactly 1 s.
constexpr float kFrame = 0.25f;
// Given to both the runtime and the tests' own generators; the two sequences match only while they
// share it.
constexpr std::uint64_t kSeed = 7;

struct Open {
    Runtime rt{RuntimeOptions{"", ":memory:", kSeed}};
    LogCapture logs{rt.log()};

    void load(const std::string& name, const std::string& json) {
        rt.content().addScene(name, json);
        rt.scenes().loadScene(name);
        rt.scenes().processRequests();
    }
    // Stops at the first frame at or past `seconds`, so until(0.3) ends at 0.5. The small margin
    // keeps rounding from adding a frame. Game time must be moving: at time scale zero a later
    // target would never be reached, which is why those checks count frames instead.
    void until(double seconds) {
        while (rt.time().timeExact() + 1e-9 < seconds) rt.advance(kFrame);
    }
};

using Names = std::vector<std::string>;

// An empty slot is listed as "none", so positions in the result match the slot numbers.
Names slotNames(Renderer& r) {
    Names out;
    for (const auto& m : r.sharedMaterials()) out.push_back(m ? m->name() : "none");
    return out;
}

}  // namespace

TEST(SkyRotate, TheSkyTurnsWithTheGameTimeAcrossLoadsAndStandsWithIt) {
    Open o;
    o.rt.content().addResource("Sky", R"({"kind": "material", "floats": {"_Rotation": 0}})");
    const std::string scene = R"({"objects": [{"name": "Lighting", "components": [
        {"type": "SceneRenderSettings", "skybox": "Sky"}]}, {"name": "Sky", "components": [{"type": "SkyRotate"}]}]})";
    o.load("A", scene);
    o.rt.content().addScene("B", scene);
    Material& sky = *RenderSettings::of(o.rt).skybox;
    o.until(10);
    // The angle is -1.2 degrees for each second of game time: 10 s gives -12 and 20 s gives -24.
    EXPECT_FLOAT_EQ(sky.getFloat("_Rotation"), -12.0f);
    // The load is only requested here and is carried out by the frames that follow. Had the angle
    // restarted with scene B, it would be near -12 at 20 s, not -24.
    o.rt.scenes().loadScene("B");
    o.until(20);
    EXPECT_FLOAT_EQ(RenderSettings::of(o.rt).skybox->getFloat("_Rotation"), -24.0f);
    o.rt.time().setTimeScale(0.0f);
    // Forty frames would be 10 s at normal speed and would bring the angle to -36.
    for (int i = 0; i < 40; ++i) o.rt.advance(kFrame);
    EXPECT_FLOAT_EQ(RenderSettings::of(o.rt).skybox->getFloat("_Rotation"), -24.0f);

    Open bare;  // without a skybox it does nothing
    bare.load("A", R"({"objects": [{"name": "Sky", "components": [{"type": "SkyRotate"}]}]})");
    bare.until(1);
    EXPECT_TRUE(bare.logs.entries().empty());
}

namespace {

// A car with two renderers carrying the model's paint among other materials, and three paints.
struct Car : Open {
    CarsRandomColor* paint = nullptr;
    Renderer* body = nullptr;
    Renderer* doors = nullptr;

    // `paints` is spliced in as a JSON array, so "[]" gives a car with no paints to choose from.
    explicit Car(const std::string& paints = R"(["Red", "Blue", "Green"])") {
        for (const char* m : {"Paint", "Glass", "Red", "Blue", "Green"})
            rt.content().addResource(m, R"({"kind": "material"})");
        // The J delimiter is needed because the text holds (Instance) followed by a quote, which
        // would end a plain raw string.
        load("Street", R"J({"objects": [{"name": "Car", "components": [
            {"type": "CarsRandomColor", "materialName1": "Paint (Instance)", "selectedMaterials": )J" + paints +
                           R"(, "currRenderers": ["Car/Body", "Car/Doors"]}], "children": [
            {"name": "Body", "components": [{"type": "MeshRenderer", "materials": ["Paint", "Glass", "Paint"]}]},
            {"name": "Doors", "components": [{"type": "MeshRenderer", "materials": ["Glass", "Paint"]}]}]}]})");
        paint = rt.findObjectOfType<CarsRandomColor>();
        body = rt.find("Car/Body")->getComponent<Renderer>();
        doors = rt.find("Car/Doors")->getComponent<Renderer>();
    }
};

}  // namespace

TEST(CarsRandomColor, EachEnablingPaintsEveryPaintSlotOfTheCarWithOneDrawnPaint) {
    Car c;
    const Names paints = {"Red", "Blue", "Green"};
    // Stays in step with the runtime's generator only as long as the component makes one draw per
    // enabling and nothing else draws from it.
    Random same(kSeed);
    Names drawn;
    for (int enabling = 0; enabling < 6; ++enabling) {
        // Loading the scene was the first enabling, so only the later rounds switch the component
        // off and on.
        if (enabling > 0) {
            c.paint->setEnabled(false);
            c.paint->setEnabled(true);
        }
        // The upper bound is exclusive: range(0, 3) gives index 0, 1 or 2.
        const std::string p = paints[static_cast<std::size_t>(same.range(0, 3))];
        drawn.push_back(p);
        SCOPED_TRACE(testing::Message() << "enabling " << enabling);
        // The first time the slots are known by the model's paint, later by a copy of a paint.
        EXPECT_EQ(slotNames(*c.body), (Names{p, "Glass (Instance)", p}));
        // Both renderers are compared with the same p. A separate draw for the doors could differ
        // and would also put `same` out of step for the next round.
        EXPECT_EQ(slotNames(*c.doors), (Names{"Glass (Instance)", p}));
    }
    // The seed gives more than one paint over six enablings.
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), drawn.front()), 6);
    EXPECT_TRUE(c.logs.entries().empty());
}

TEST(CarsRandomColor, WithoutPaintsNothingChangesAndNothingIsDrawn) {
    Car c("[]");
    // The names carry no (Instance) suffix, so the slots still hold the shared materials and were
    // not even copied.
    EXPECT_EQ(slotNames(*c.body), (Names{"Paint", "Glass", "Paint"}));
    Random same(kSeed);
    // The runtime's next number equals the first one of a fresh generator with that seed, which
    // shows that no draw was used up.
    EXPECT_EQ(c.rt.random().range(0, 1000), same.range(0, 1000));
    EXPECT_TRUE(c.logs.entries().empty());
}

TEST(RandomPosition, EveryTwentySixSecondsItAddsADrawnOffsetAndTakesADrawnRotation) {
    Open o;
    o.load("Yard", R"({"objects": [{"name": "Kiosk", "position": [10, 0, 0], "components": [{"type": "RandomPosition",
        "positions": [[1, 0, 0], [-1, 0, 0]], "rotate": [[0, 0, 0], [0, 90, 0], [0, 180, 0]]}]}]})");
    SceneObject& kiosk = *o.rt.find("Kiosk");
    Random same(kSeed);
    Vector3 at{10, 0, 0};
    const float yaws[] = {0, 90, 180};
    // The first jump comes at once (in the frame after the start), then one every 26 s.
    for (double t : {0.5, 26.5, 52.5, 78.5, 104.5, 130.5}) {
        // The offset must be drawn before the rotation, as the component does; swapping these two
        // draws would pair the numbers wrongly. A draw of 0 picks the first offset, so x goes from
        // 10 to 11, and 1 picks the second, giving 9.
        at.x += same.range(0, 2) == 0 ? 1.0f : -1.0f;
        const float yaw = yaws[same.range(0, 3)];
        o.until(t);
        SCOPED_TRACE(testing::Message() << "at " << t << " s");
        EXPECT_EQ(kiosk.transform().position(), at);  // the offsets add up: it wanders
        EXPECT_LT(Quaternion::angle(kiosk.transform().rotation(), Quaternion::euler(0, yaw, 0)), 0.01f);
        // One second before the next jump is due, the position must still be the same.
        o.until(t + 25);
        EXPECT_EQ(kiosk.transform().position(), at);
    }
    o.rt.time().setTimeScale(0.0f);
    // 400 frames would be 100 s at normal speed, enough for at least three more jumps.
    for (int i = 0; i < 400; ++i) o.rt.advance(kFrame);
    EXPECT_EQ(kiosk.transform().position(), at);
}

TEST(RandomPosition, EmptyListsChangeNothingOfTheirPart) {
    Open o;
    o.load("Yard", R"({"objects": [
        {"name": "Still", "position": [1, 2, 3], "rotation": [0, 45, 0], "components": [{"type": "RandomPosition"}]},
        {"name": "Turns", "position": [1, 2, 3], "components": [{"type": "RandomPosition", "rotate": [[0, 90, 0]]}]}]})");
    // Long enough for three jumps, at the start and after about 26 and 52 s.
    o.until(60);
    EXPECT_EQ(o.rt.find("Still")->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_LT(Quaternion::angle(o.rt.find("Still")->transform().rotation(), Quaternion::euler(0, 45, 0)), 0.01f);
    EXPECT_EQ(o.rt.find("Turns")->transform().position(), (Vector3{1, 2, 3}));
    // The rotation is set, not added: three turns of 90 degrees would otherwise end at 270.
    EXPECT_LT(Quaternion::angle(o.rt.find("Turns")->transform().rotation(), Quaternion::euler(0, 90, 0)), 0.01f);
    EXPECT_TRUE(o.logs.entries().empty());
}

TEST(Enabler, HidesItsObjectsAtStartAndShowsThemAfterItsSeconds) {
    Open o;
    o.load("Street", R"({"objects": [
        {"name": "Life", "components": [{"type": "Enabler", "seconds": 3, "enable": ["People", "Stalls"]}]},
        {"name": "People"}, {"name": "Stalls", "active": false}, {"name": "Other"}]})");
    // Taken before the first frame hides the object; the reference stays good because hiding does
    // not destroy it.
    SceneObject& people = *o.rt.find("People");
    SceneObject& stalls = objectAt(o.rt, "Stalls");  // shown at the end even though the scene hid it
    o.rt.advance(kFrame);
    EXPECT_FALSE(people.activeSelf());
    EXPECT_FALSE(stalls.activeSelf());
    o.until(2.75);
    EXPECT_FALSE(people.activeSelf());
    o.rt.time().setTimeScale(0.0f);
    // Ten seconds' worth of frames at scale zero must not use up the quarter second that is left
    // of the 3 s wait.
    for (int i = 0; i < 40; ++i) o.rt.advance(kFrame);
    EXPECT_FALSE(people.activeSelf());
    o.rt.time().setTimeScale(1.0f);
    o.until(3.5);
    EXPECT_TRUE(people.activeSelf());
    EXPECT_TRUE(stalls.activeSelf());
    EXPECT_TRUE(o.rt.find("Other")->activeSelf());
    EXPECT_TRUE(o.logs.entries().empty());
}

TEST(AdditiveLoad, ThePlayersCarLoadsTheSceneOnceAStart) {
    Open o;
    o.rt.content().addScene("Block", R"({"objects": [{"name": "Market", "components": [
        {"type": "Area", "name": "Market", "isCreated": true}]}]})");
    const std::string street = R"({"objects": [
        {"name": "Gate", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "AdditiveLoad",
          "level": "Block"}]},
        {"name": "Car", "tag": "Player", "components": [{"type": "BoxCollider"}]},
        {"name": "Cow", "tag": "Animal", "components": [{"type": "BoxCollider"}]}]})";
    o.load("Street", street);
    o.rt.advance(kFrame);
    auto enter = [&](const char* who) {
        // Calls the handler directly, then runs a frame so that a requested load can take place.
        // Gate is looked up on each call, because a reload of the street replaces it.
        o.rt.find("Gate")->getComponent<AdditiveLoad>()->onTriggerEnter(*o.rt.find(who)->getComponent<Collider>());
        o.rt.advance(kFrame);
    };
    auto markets = [&] { return o.rt.findObjectsOfType<Area>(true).size(); };
    enter("Cow");
    EXPECT_EQ(markets(), 0u);
    enter("Car");
    // Street stays loaded beside Block, which makes two.
    EXPECT_EQ(o.rt.scenes().loadedScenes().size(), 2u);
    ASSERT_EQ(markets(), 1u);
    const Area& area = *o.rt.findObjectOfType<Area>();
    EXPECT_EQ(area.name, "Market");
    EXPECT_TRUE(area.isCreated);
    enter("Car");
    enter("Car");
    EXPECT_EQ(markets(), 1u);
    // A reload of the street arms its gate again.
    o.rt.scenes().loadScene("Street");
    o.rt.advance(kFrame);
    o.rt.advance(kFrame);
    // The plain load dropped Block along with the old street, so the count starts again from zero.
    EXPECT_EQ(markets(), 0u);
    enter("Car");
    EXPECT_EQ(markets(), 1u);
    EXPECT_TRUE(o.logs.entries().empty());
}

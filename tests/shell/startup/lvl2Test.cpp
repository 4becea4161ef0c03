/*
 * Checks the lvl2 trigger, which loads its level when the object named by tuft enters and, if lvl
 * is set, also stores StartSave. The Gate struct builds a scene with the trigger at the origin and
 * two bodies well outside it. Tests either move a body in and step the physics or call the handler
 * directly, then look at the active scene, the queued loads and the stored key.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "shell/startup/lvl2.h"

using namespace engine;

namespace {

// A gate (trigger box at the origin) that loads "Next" when the player enters, and a stranger.
constexpr const char* kGate = R"({"objects": [
  {"name": "Gate", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                                   {"type": "lvl2", "tuft": "Player", "level": "Next", "lvl": %LVL%}]},
  {"name": "Player", "position": [10, 0, 0], "components": [
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false}, {"type": "BoxCollider"}]},
  {"name": "Stranger", "position": [-10, 0, 0], "components": [
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false}, {"type": "BoxCollider"}]}]})";

struct Gate {
    Runtime rt;
    explicit Gate(bool lvl) {
        // The placeholder stands unquoted in the JSON, so the text put in its place is read as a
        // boolean. The copy is needed because kGate cannot be modified.
        std::string scene = kGate;
        scene.replace(scene.find("%LVL%"), 5, lvl ? "true" : "false");
        rt.content().addScene("Gate", scene);
        rt.content().addScene("Next", R"({"objects": []})");
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        // Runs once while both bodies are 10 units away, so a later walkIn() is a real entry from
        // outside.
        step();
    }
    void step() { rt.advance(0.02f); }
    void walkIn(const char* who) {
        rt.find(who)->transform().setPosition({0, 0, 0});
        step();  // found inside at this step; the load is carried out at the frame's end
    }
    Collider& colliderOf(const char* who) { return *rt.find(who)->getComponent<Collider>(); }
    const std::string& scene() { return rt.scenes().activeScene().name; }
};

struct Entry {
    const char* who;
    bool lvl;
    const char* scene;
    bool storesStartSave;
};

class Lvl2Entries : public ::testing::TestWithParam<Entry> {};

}  // namespace

TEST_P(Lvl2Entries, OnlyTheNamedObjectLoadsTheSceneAndTheFlagStoresStartSave) {
    const Entry& e = GetParam();
    Gate g(e.lvl);
    g.walkIn(e.who);
    EXPECT_EQ(g.scene(), e.scene);
    // Asking for the key itself tells "never written" from any stored value; the value is compared
    // only in the row that stores one.
    EXPECT_EQ(g.rt.prefs().hasKey("StartSave"), e.storesStartSave);
    if (e.storesStartSave) {
        EXPECT_EQ(g.rt.prefs().getInt("StartSave"), 4);
    }
}

// Player and Stranger have the same kind of body and collider, so only the match with tuft
// separates their rows.
INSTANTIATE_TEST_SUITE_P(Trigger, Lvl2Entries,
                         ::testing::Values(Entry{"Player", true, "Next", true}, Entry{"Player", false, "Next", false},
                                           Entry{"Stranger", true, "Gate", false},
                                           Entry{"Stranger", false, "Gate", false}));

TEST(Trigger, AnEntryCountsWhileTheComponentIsDisabledAndEveryEntryLoadsAgain) {
    Gate g(false);
    std::vector<std::string> loads;
    // Added after the constructor's own load, so the list holds only loads that the entries asked
    // for.
    g.rt.trace().addSink([&loads](std::string_view kind, std::string_view line) {
        if (kind == "scene") loads.emplace_back(line);
    });
    g.rt.find("Gate")->getComponent<lvl2>()->setEnabled(false);
    auto& gate = *g.rt.find("Gate");
    auto* trigger = gate.getComponent<lvl2>();
    // Direct calls put two entries into one frame; both loads are queued before step() carries
    // them out, and neither replaces the other.
    trigger->onTriggerEnter(g.colliderOf("Player"));
    trigger->onTriggerEnter(g.colliderOf("Player"));
    EXPECT_TRUE(g.rt.scenes().hasPendingLoads());
    g.step();
    EXPECT_EQ(g.scene(), "Next");
    EXPECT_EQ(loads, (std::vector<std::string>{"loaded Next (index 1)", "loaded Next (index 1)"}))
        << "each entry asked for its own load";
}

TEST(Trigger, AnUnsetTuftMatchesNoOne) {
    Runtime rt;
    rt.content().addScene("Gate", R"({"objects": [{"name": "Gate", "components": [
        {"type": "BoxCollider", "isTrigger": true}, {"type": "lvl2", "level": "Gate", "lvl": true}]},
        {"name": "Any", "components": [{"type": "BoxCollider"}]}]})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    // With a valid level and lvl set, a match would queue a load and store the key, so either
    // check would fail. No step follows, so a queued load would still be pending.
    rt.find("Gate")->getComponent<lvl2>()->onTriggerEnter(*rt.find("Any")->getComponent<Collider>());
    EXPECT_FALSE(rt.scenes().hasPendingLoads());
    EXPECT_FALSE(rt.prefs().hasKey("StartSave"));
}

TEST(Trigger, AScenesNotInTheBuildStillStoresTheKey) {
    Gate g(true);
    // Changed after set-up, so the level has to be read at the moment of entry.
    g.rt.find("Gate")->getComponent<lvl2>()->level = "Nowhere";
    LogCapture capture(g.rt.log());
    g.walkIn("Player");
    EXPECT_EQ(g.scene(), "Gate");
    // The key is stored although the load fails, which leaves Gate active and logs one error.
    EXPECT_EQ(g.rt.prefs().getInt("StartSave"), 4);
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 1u);
}

/*
 * Covers two groups of tutorial scripts, each in a scene built from JSON text. CityGame drives the
 * Cucadrich_button zones: a guided button sequence, a coin and a failure zone that reloads the
 * scene. MissionGame drives hint zones, a delayed hint and timeline skips. Both send contacts and
 * named operations to the runtime and compare string snapshots taken before and after a move.
 * Delays are counted in game time, so the time scale a script sets also stretches or shortens the
 * waits that follow.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "gameplay/missions/Cucadrich_button.h"
#include "packages/ads/AdNetwork.h"
#include "packages/richtext/RichText.h"
#include "shell/economy/Point.h"
#include "tests/gameplay/missions/MissionTestKit.h"

namespace {

using engine::SceneObject;
using missiontest::Lines;
using missiontest::sorted;

// ---- the city: the form-selector tutorial, a coin and a failure zone -------------------------------

constexpr const char* kMenu = R"({"objects": [{"name": "AdsManager", "components": [{"type": "AdsManager"}]}]})";

// The three city zones run the same component, and coin_tiv picks the behaviour: 0 is the
// tutorial, 1 the coin and 2 the failure zone. They share one set of references. The object ends
// with a comma, so another must follow it.
std::string cityZone(const char* name, int mode) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "BoxCollider", "isTrigger": true},
      {"type": "Cucadrich_button", "coin_tiv": )" + std::to_string(mode) + R"(, "cuyctvox": "Canvas/Pointer",
       "Selector_button": "Canvas/Selector", "Reload_Button": "Canvas/Reload", "Mard": "Canvas/Human",
       "Jet": "Canvas/Jetpack", "Robot_Sard_Button": "Canvas/Robot", "Fire_Sard_Button": "Canvas/Fire",
       "Black_Bg": "Canvas/BlackBg", "Action_Music": "ActionMusic", "Coin_SFX": "CoinSfx"}]},
)";
}

std::string cityScene() {
    // The buttons get different positions so that the pointer's position tells which one it was
    // moved to.
    auto button = [](const char* name, bool active, const char* at) {
        return std::string(R"({"name": ")") + name + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "position": )" + at + R"(, "components": [{"type": "Button"}]},)";
    };
    // Mard, tagged "dambul", is the one the zones react to, and the "Animal" is the stranger; in
    // the mission scene further down the roles are the other way round. ActionMusic is inactive
    // and has playOnAwake off, so it sounds only when a script both activates and plays it.
    return R"({"objects": [)" + cityZone("Tutorial", 0) + cityZone("Coin", 1) + cityZone("Failure", 2) + R"(
  {"name": "Mard", "tag": "dambul", "components": [{"type": "BoxCollider"}]},
  {"name": "Stranger", "tag": "Animal", "components": [{"type": "BoxCollider"}]},
  {"name": "Wallet", "components": [{"type": "Point"}]},
  {"name": "ActionMusic", "active": false, "components": [
     {"type": "AudioSource", "playOnAwake": false, "loop": true, "clip": {"name": "Action", "length": 30}}]},
  {"name": "CoinSfx", "components": [{"type": "AudioSource", "playOnAwake": false,
     "clip": {"name": "Coin", "length": 1}}]},
  {"name": "Canvas", "children": [)" +
           button("Pointer", false, "[0, 0, 0]") + button("Selector", false, "[10, 20, 0]") +
           button("Robot", true, "[30, 40, 0]") + button("Fire", true, "[50, 60, 0]") +
           button("Human", true, "[70, 80, 0]") + button("Jetpack", true, "[90, 100, 0]") + R"(
     {"name": "BlackBg", "active": false}, {"name": "Reload", "active": false}]}
]})";
}

const char* const kCityShown[] = {"Canvas/Pointer", "Canvas/Selector", "Canvas/BlackBg", "Canvas/Reload",
                                  "ActionMusic"};

class CityGame {
public:
    // The preference and the ad settings are in place before the first load, so components can
    // read them as they start.
    explicit CityGame(bool noAds = false) {
        if (noAds) rt.prefs().setInt("noAds", 1);
        rt.content().addResource("AdMediationSettings", R"({"appKey": "k"})");
        rt.content().addScene("Menu", kMenu);
        rt.content().addScene("City", cityScene());
        // The menu is loaded first because it holds the AdsManager.
        load("Menu");
        load("City");
        // Discards the requests made while loading, so that adRequests() later returns just what
        // the test caused.
        ads::AdNetwork::of(rt).takeRequests();
    }
    // Must stay declared before capture, which is built from rt.log(). Members are destroyed in
    // reverse order, so the capture also ends before the runtime does.
    engine::Runtime rt;
    engine::LogCapture capture{rt.log()};

    // The frame after the load lets the new scene's components start before a test looks at them.
    void load(const char* scene) {
        rt.scenes().loadScene(scene);
        rt.scenes().processRequests();
        frame();
    }
    void frame() { missiontest::frames(rt, 1); }
    void run(float seconds) { missiontest::runFor(rt, seconds); }
    SceneObject* object(const std::string& path) { return missiontest::find(rt, path); }
    Cucadrich_button& zone(const std::string& name) { return *object(name)->getComponent<Cucadrich_button>(); }
    // Calls the operation through the registry on one zone's component. The zone matters: sardtiv
    // is read from the component itself, so a robot press on Tutorial does not count for Coin.
    void press(const std::string& operation, const std::string& on = "Tutorial") {
        const engine::OperationInfo* op = engine::ClassRegistry::find("Cucadrich_button")->operation(operation);
        ASSERT_NE(op, nullptr) << operation;
        op->call(zone(on), engine::Value());
    }
    void enter(const std::string& zoneName, const std::string& who = "Mard") {
        rt.dispatchTriggerEnter(*object(zoneName), *object(who)->getComponent<engine::Collider>());
    }
    // %g drops trailing zeros, so a position reads "(10, 20, 0)". It is static because MissionGame
    // uses it as well.
    static std::string at(const SceneObject& o) {
        const engine::Vector3 p = o.transform().position();
        char text[64];
        std::snprintf(text, sizeof text, "(%g, %g, %g)", p.x, p.y, p.z);
        return text;
    }
    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> s;
        s["timescale"] = std::to_string(rt.time().timeScale());
        s["money"] = std::to_string(Point::money(rt));
        // The fallback of -1 keeps a preference that was never written apart from a stored 0.
        s["stored money"] = std::to_string(rt.prefs().getInt(Point::MONEY_KEY, -1));
        for (const char* name : kCityShown) s[name] = object(name)->activeSelf() ? "shown" : "hidden";
        s["pointer at"] = at(*object("Canvas/Pointer"));
        for (const char* b : {"Canvas/Human", "Canvas/Jetpack"})
            s[std::string(b) + " interactable"] =
                object(b)->getComponent<engine::Button>()->interactable ? "yes" : "no";
        s["music"] = object("ActionMusic")->getComponent<engine::AudioSource>()->isPlaying() ? "playing" : "quiet";
        // If the tutorial object is gone, its two entries are left out instead of dereferencing
        // null.
        if (SceneObject* tutorial = object("Tutorial")) {
            s["sardtiv"] = std::to_string(tutorial->getComponent<Cucadrich_button>()->sardtiv);
            s["tutorial zone"] = tutorial->getComponent<engine::BoxCollider>()->enabled() ? "on" : "off";
        }
        // The coin is destroyed, not hidden, so the lookup itself is the test.
        s["coin"] = object("Coin") ? "there" : "gone";
        return s;
    }
    Lines changesOf(const std::function<void()>& move) {
        return missiontest::changesOf([this] { return snapshot(); }, move);
    }
    Lines errors() { return capture.lines(engine::LogLevel::Error); }
    Lines adRequests() { return ads::AdNetwork::of(rt).takeRequests(); }
};

// The pointer ends up at (10, 20, 0), the position the scene gives to the selector button.
const Lines kTutorialStart = {"timescale=0.500000", "Canvas/BlackBg=shown", "Canvas/Human interactable=no",
                              "Canvas/Jetpack interactable=no", "Canvas/Selector=shown", "Canvas/Pointer=shown",
                              "pointer at=(10, 20, 0)"};

}  // namespace

TEST(CityTutorial, EnteringTheZoneSlowsTheGameAndPointsAtTheSelector) {
    CityGame g;
    EXPECT_EQ(g.changesOf([&] { g.enter("Tutorial", "Stranger"); }), Lines{}) << "only the player on foot";
    EXPECT_EQ(g.changesOf([&] { g.enter("Tutorial"); }), sorted(kTutorialStart));
    EXPECT_TRUE(g.errors().empty());
}

TEST(CityTutorial, TheRobotButtonThenTheFireButtonEndTheTutorial) {
    CityGame g;
    g.enter("Tutorial");
    // The robot button stands at (30, 40, 0), so the pointer is put 100 units above it. For the
    // selector and the fire button it goes to the exact position.
    EXPECT_EQ(g.changesOf([&] { g.press("Robot_Sard_func"); }), Lines{"pointer at=(30, 140, 0)"});
    // Within 0.01 s of game time the robot does not count yet, so the fire button does nothing.
    EXPECT_EQ(g.changesOf([&] { g.press("Fire_Sard_func"); }), Lines{});
    // At half speed a frame of 1/60 s is 0.0083 s of game time: the robot counts in the second.
    EXPECT_EQ(g.changesOf([&] { g.frame(); }), Lines{});
    // Two frames make about 0.0167 s of game time, which passes the 0.01 s delay.
    EXPECT_EQ(g.changesOf([&] { g.frame(); }), Lines{"sardtiv=1"});
    // The selector and the pointer are not in this list: both are still shown after the tutorial
    // ends.
    EXPECT_EQ(g.changesOf([&] { g.press("Fire_Sard_func"); }),
              sorted({"timescale=1.300000", "tutorial zone=off", "ActionMusic=shown", "music=playing",
                      "pointer at=(50, 60, 0)", "Canvas/BlackBg=hidden", "Canvas/Human interactable=yes"}));
    EXPECT_FALSE(g.object("Canvas/Jetpack")->getComponent<engine::Button>()->interactable) << "the jetpack stays off";
    EXPECT_TRUE(g.errors().empty());
}

TEST(CityTutorial, TheFireButtonBeforeTheRobotButtonDoesNothing) {
    CityGame g;
    g.enter("Tutorial");
    EXPECT_EQ(g.changesOf([&] {
        g.press("Fire_Sard_func");
        // A full second rules out a delayed effect of the early press as well.
        g.run(1.0f);
    }),
              Lines{});
}

TEST(CityTutorial, EnteringAgainBeforeTheEndStartsItOver) {
    CityGame g;
    g.enter("Tutorial");
    g.press("Robot_Sard_func");
    // The scale and the overlay are put back by hand so that the second entry has something to
    // change. The selector and the two disabled buttons are still in their tutorial state and give
    // no lines.
    g.rt.time().setTimeScale(1.0f);
    g.object("Canvas/BlackBg")->setActive(false);
    EXPECT_EQ(g.changesOf([&] { g.enter("Tutorial"); }),
              sorted({"timescale=0.500000", "Canvas/BlackBg=shown", "pointer at=(10, 20, 0)"}));
}

// Once the robot was chosen, every fire press sets the time scale to 1.3 and starts the music over.
TEST(CityTutorial, AfterTheRobotEveryFirePressSpeedsUpAndRestartsTheMusic) {
    CityGame g;
    g.enter("Tutorial");
    g.press("Robot_Sard_func");
    // At half speed this is 0.05 s of game time, enough for the robot to count.
    g.run(0.1f);
    g.press("Fire_Sard_func");
    g.run(2.0f);
    auto* music = g.object("ActionMusic")->getComponent<engine::AudioSource>();
    const double playedFor = music->time();
    EXPECT_GT(playedFor, 1.9);
    // A scale other than 1.3 is needed here, or the second press could leave it alone unnoticed.
    g.rt.time().setTimeScale(0.3f);
    g.press("Fire_Sard_func");
    EXPECT_FLOAT_EQ(g.rt.time().timeScale(), 1.3f);
    // No frame runs after the press, so a smaller time can only mean that the clip was started
    // over.
    EXPECT_LT(music->time(), playedFor);
}

TEST(CityCoin, PaysAThousandOnceAndGoesAFifthOfASecondLater) {
    CityGame g;
    EXPECT_EQ(g.changesOf([&] { g.enter("Coin", "Stranger"); }), Lines{});
    // The coin pays 1000, so the wallet held 1000 before. The preference changes in the same move,
    // so the payment is saved at once.
    EXPECT_EQ(g.changesOf([&] { g.enter("Coin"); }), sorted({"money=2000", "stored money=2000"}));
    EXPECT_TRUE(g.object("CoinSfx")->getComponent<engine::AudioSource>()->isPlaying());
    // A second entry before the coin has gone gets nothing.
    EXPECT_EQ(g.changesOf([&] {
        g.run(0.1f);
        g.enter("Coin");
    }),
              Lines{});
    // 0.15 s after the first entry the coin is still there; the next run ends at 0.25 s, beyond
    // the 0.2 s delay.
    EXPECT_EQ(g.changesOf([&] { g.run(0.05f); }), Lines{});
    EXPECT_EQ(g.changesOf([&] { g.run(0.1f); }), Lines{"coin=gone"});
    EXPECT_TRUE(g.errors().empty());
}

TEST(CityFailureZone, SlowsTheGameUntilTheReloadButtonReloadsTheScene) {
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds ? "noAds" : "ads");
        CityGame g(noAds);
        // The handle turns false once its component is destroyed. That proves the reload, since
        // the scene is named City before and after; a raw pointer would dangle.
        const engine::Handle<Cucadrich_button> before(&g.zone("Failure"));
        EXPECT_EQ(g.changesOf([&] { g.enter("Failure"); }), sorted({"timescale=0.200000", "Canvas/Reload=shown"}));
        // One second of game time at a scale of 0.2.
        EXPECT_EQ(g.changesOf([&] { g.run(5.0f); }), Lines{}) << "it stays slow";
        g.press("Reload_func", "Failure");
        EXPECT_FLOAT_EQ(g.rt.time().timeScale(), 1.3f);
        // Read before the next frame, while the old scene is still loaded. With noAds set, the
        // press must ask for no ad at all.
        EXPECT_EQ(g.adRequests(), noAds ? Lines{} : Lines{"load interstitial"});
        // The load happens in this frame. The reload button is hidden because the new scene starts
        // it that way, and the scale stays at 1.3 because it belongs to the runtime, not to the
        // scene.
        EXPECT_EQ(g.changesOf([&] { g.frame(); }), Lines{"Canvas/Reload=hidden"});
        EXPECT_EQ(g.rt.scenes().activeScene().name, "City");
        EXPECT_FALSE(before) << "the scene was loaded again";
        EXPECT_TRUE(g.errors().empty());
    }
}

// The changes listed for a row are the steps done before the unset field is reached, so these rows
// pin the order of steps inside the component. With Coin_SFX unset no money is paid, and with
// Reload_Button unset the game is not slowed.
TEST(CityTutorial, AMissingReferenceStopsAtItsPointOfUse) {
    struct Row {
        const char* field;
        std::function<void(Cucadrich_button&)> unset;
        std::function<void(CityGame&)> act;
        Lines changes;
    };
    const std::vector<Row> rows = {
        {"Black_Bg", [](Cucadrich_button& z) { z.Black_Bg = {}; }, [](CityGame& g) { g.enter("Tutorial"); }, {"timescale=0.500000"}},
        {"cuyctvox", [](Cucadrich_button& z) { z.cuyctvox = {}; }, [](CityGame& g) { g.enter("Tutorial"); },
         {"timescale=0.500000", "Canvas/BlackBg=shown", "Canvas/Human interactable=no",
          "Canvas/Jetpack interactable=no", "Canvas/Selector=shown"}},
        {"Coin_SFX", [](Cucadrich_button& z) { z.Coin_SFX = {}; }, [](CityGame& g) { g.enter("Coin"); }, {}},
        {"Reload_Button", [](Cucadrich_button& z) { z.Reload_Button = {}; }, [](CityGame& g) { g.enter("Failure"); }, {}},
        {"Action_Music", [](Cucadrich_button& z) { z.Action_Music = {}; },
         [](CityGame& g) {
             // Set directly instead of pressing the robot button and waiting. This assignment
             // happens inside the measured move, which is why sardtiv=1 is among the expected
             // changes.
             g.zone("Tutorial").sardtiv = 1;
             g.press("Fire_Sard_func");
         },
         {"timescale=1.300000", "tutorial zone=off", "sardtiv=1"}},
    };
    for (const Row& r : rows) {
        CityGame g;
        // The rows act on different zones, so the field is cleared on all three.
        for (const char* zone : {"Tutorial", "Coin", "Failure"}) r.unset(g.zone(zone));
        EXPECT_EQ(g.changesOf([&] { r.act(g); }), sorted(r.changes)) << r.field;
        // Exactly one error: the script stops at the first use of the field and does not fail
        // again further on.
        EXPECT_EQ(g.errors().size(), 1u) << r.field;
    }
}

// ---- the mission scenes: hint zones, the delayed hint and the skips ----------------------------------

namespace {

// Without the overlay the BlackBg member is left out of the JSON altogether, so the field stays
// unassigned. As in the city helper, the trailing comma needs an object after it.
std::string hintZone(const char* name, int number, bool withOverlay) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "BoxCollider", "isTrigger": true},
      {"type": "TutorScript", "Tut_number": )" + std::to_string(number) +
           R"(, "Tut1": "Canvas/Pointer", "MatBut": "Canvas/Punch", "KrivBut": "Canvas/Kick")" +
           (withOverlay ? R"(, "BlackBg": "Canvas/Fade")" : "") + "}]},\n";
}

std::string missionScene() {
    // Two objects are called Hint: the one at the top level carries the timer, and the one under
    // Canvas carries the text and starts disabled. Paths keep them apart.
    return R"({"objects": [)" + hintZone("Zone0", 0, true) + hintZone("Zone1", 1, true) + hintZone("Zone2", 2, true) +
           hintZone("Bare", 0, false) + R"(
  {"name": "Player", "tag": "Animal", "components": [{"type": "BoxCollider"}]},
  {"name": "Stranger", "tag": "dambul", "components": [{"type": "BoxCollider"}]},
  {"name": "Hint", "components": [{"type": "TextTimer", "Txt": "Canvas/Hint"}]},
  {"name": "Skips", "components": [{"type": "SkipScript", "TimeLine": "Intro", "TimeLine_SkipMission": "Mission"}]},
  {"name": "Intro", "components": [{"type": "Timeline", "duration": 30}]},
  {"name": "Mission", "components": [{"type": "Timeline", "duration": 20}]},
  {"name": "Canvas", "children": [
     {"name": "Pointer", "active": false}, {"name": "Punch", "position": [10, 20, 0]},
     {"name": "Kick", "position": [30, 40, 0]}, {"name": "Fade", "components": [{"type": "Animator"}]},
     {"name": "Hint", "components": [{"type": "RichText", "enabled": false, "text": "<b>Tap</b> to punch"}]}]}
]})";
}

class MissionGame {
public:
    MissionGame() {
        rt.content().addScene("Mission", missionScene());
        rt.scenes().loadScene("Mission");
        rt.scenes().processRequests();
        missiontest::frames(rt, 1);
    }
    engine::Runtime rt;
    // Built from rt.log(), so it has to come after rt. Both exist before the constructor body
    // runs, so errors during the load are captured too.
    engine::LogCapture capture{rt.log()};

    SceneObject* object(const std::string& path) { return missiontest::find(rt, path); }
    void enter(const std::string& zone, const std::string& who = "Player") {
        rt.dispatchTriggerEnter(*object(zone), *object(who)->getComponent<engine::Collider>());
    }
    void leave(const std::string& zone, const std::string& who = "Player") {
        rt.dispatchTriggerExit(*object(zone), *object(who)->getComponent<engine::Collider>());
    }
    // Finds the component by class name because the mission scripts are known here just as
    // strings. The class must be registered, since the lookup result is used before any check. An
    // object without such a component is passed over silently.
    void call(const char* cls, const char* operation, const std::string& on) {
        const engine::OperationInfo* op = engine::ClassRegistry::find(cls)->operation(operation);
        ASSERT_NE(op, nullptr) << operation;
        for (const auto& c : object(on)->components())
            if (c->className() == cls) op->call(*c, engine::Value());
    }
    // An enabled collider reads "armed": a zone that switches its collider off when the player
    // leaves will not fire a second time.
    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> s;
        s["timescale"] = std::to_string(rt.time().timeScale());
        SceneObject* pointer = object("Canvas/Pointer");
        s["pointer"] = pointer->activeSelf() ? "shown" : "hidden";
        s["pointer at"] = CityGame::at(*pointer);
        s["fade"] = object("Canvas/Fade")->getComponent<engine::Animator>()->currentState();
        for (const char* zone : {"Zone0", "Zone1", "Zone2", "Bare"})
            s[std::string(zone)] = object(zone)->getComponent<engine::BoxCollider>()->enabled() ? "armed" : "off";
        return s;
    }
    Lines changesOf(const std::function<void()>& move) {
        return missiontest::changesOf([this] { return snapshot(); }, move);
    }
    Lines errors() { return capture.lines(engine::LogLevel::Error); }
    engine::Timeline& timeline(const char* name) { return *object(name)->getComponent<engine::Timeline>(); }
};

}  // namespace

TEST(HintZones, EachZonePointsAtItsButtonAndLeavingPutsTheGameBack) {
    struct Row {
        const char* zone;
        Lines entered, left;
    };
    // Zone0 points at Punch, (10, 20, 0), and Zone1 at Kick, (30, 40, 0). Bare is numbered 0 like
    // Zone0 but has no overlay, so its lists equal Zone0's without the fade lines, and the
    // unassigned overlay must not count as an error.
    const std::vector<Row> rows = {
        {"Zone0", sorted({"timescale=0.500000", "pointer=shown", "fade=BlackBg_tut", "pointer at=(10, 20, 0)"}),
         {"timescale=1.000000", "pointer=hidden", "fade=BlackBg_Minus", "Zone0=off"}},
        {"Zone1", sorted({"timescale=0.500000", "pointer=shown", "fade=BlackBg_tut", "pointer at=(30, 40, 0)"}),
         {"timescale=1.000000", "pointer=hidden", "fade=BlackBg_Minus", "Zone1=off"}},
        // Zone 2 neither slowed nor darkened, yet leaving it still sets normal speed and clears
        // the overlay; it stays armed.
        {"Zone2", {"pointer=shown"}, {"pointer=hidden", "fade=BlackBg_Minus"}},
        {"Bare", sorted({"timescale=0.500000", "pointer=shown", "pointer at=(10, 20, 0)"}),
         {"timescale=1.000000", "pointer=hidden", "Bare=off"}},
    };
    for (const Row& r : rows) {
        MissionGame g;
        EXPECT_EQ(g.changesOf([&] { g.enter(r.zone, "Stranger"); }), Lines{}) << r.zone;
        // The entered lists are compared as they stand, so a new row must already be sorted; the
        // left lists are sorted at the check.
        EXPECT_EQ(g.changesOf([&] { g.enter(r.zone); }), r.entered) << r.zone;
        EXPECT_EQ(g.changesOf([&] { g.leave(r.zone, "Stranger"); }), Lines{}) << r.zone;
        EXPECT_EQ(g.changesOf([&] { g.leave(r.zone); }), sorted(r.left)) << r.zone;
        EXPECT_TRUE(g.errors().empty()) << r.zone;
    }
}

TEST(HintZones, ZoneTwoLeftAtSlowSpeedSetsNormalSpeed) {
    MissionGame g;
    // At normal speed a write of 1 would go unseen, so the game is slowed by hand first.
    g.rt.time().setTimeScale(0.3f);
    g.enter("Zone2");
    g.leave("Zone2");
    EXPECT_FLOAT_EQ(g.rt.time().timeScale(), 1.0f);
}

TEST(HintZones, TheNormalSpeedButtonSetsTheTimeScaleToOne) {
    MissionGame g;
    // Entering sets the scale to 0.5, so the operation has something to undo.
    g.enter("Zone0");
    g.call("TutorScript", "TimeScal_norm", "Zone0");
    EXPECT_FLOAT_EQ(g.rt.time().timeScale(), 1.0f);
}

TEST(DelayedHint, ShowsTwoSecondsAfterTheStartAndIsGoneAtTen) {
    MissionGame g;  // its first frame ran the set-up
    // The hint object is destroyed at the end, so a null lookup means "gone" and is checked before
    // the component is read.
    auto shown = [&] {
        SceneObject* hint = g.object("Canvas/Hint");
        return hint ? (hint->getComponent<RichText>()->shown() ? "shown" : "hidden") : "gone";
    };
    missiontest::runFor(g.rt, 1.95f);
    EXPECT_STREQ(shown(), "hidden");
    missiontest::runFor(g.rt, 0.1f);
    EXPECT_STREQ(shown(), "shown");
    // The runs end at 1.95, 2.05, 9.9 and 10 s after the set-up frame, on either side of the
    // moment the hint appears and up to the moment it goes.
    missiontest::runFor(g.rt, 7.85f);
    EXPECT_STREQ(shown(), "shown");
    missiontest::runFor(g.rt, 0.1f);
    EXPECT_STREQ(shown(), "gone");
    EXPECT_TRUE(g.errors().empty());
}

TEST(DelayedHint, WaitsWhileTheTimeScaleIsZero) {
    MissionGame g;
    g.rt.time().setTimeScale(0.0f);
    // Twenty real seconds are well past both the 2 s and the 10 s marks, yet no game time passes.
    // The lookup below also relies on the hint not having been removed.
    missiontest::runFor(g.rt, 20.0f);
    EXPECT_FALSE(g.object("Canvas/Hint")->getComponent<RichText>()->shown());
}

// A bare runtime with two objects is used because the mission scene always gives its hint a
// RichText. Plain exists, so the reference itself resolves and what fails is the search for the
// component.
TEST(DelayedHint, AHintWithoutRichTextIsOneErrorWhenItIsDue) {
    engine::Runtime rt;
    engine::LogCapture capture{rt.log()};
    rt.content().addScene("S", R"({"objects": [{"name": "Hint", "components": [{"type": "TextTimer", "Txt": "Plain"}]},
      {"name": "Plain"}]})");
    rt.scenes().loadScene("S");
    rt.scenes().processRequests();
    missiontest::runFor(rt, 2.1f);
    EXPECT_EQ(capture.lines(engine::LogLevel::Error),
              Lines{"The object in field Txt of TextTimer has no RichText (object Hint)"});
}

TEST(CutsceneSkip, EachSkipSetsItsTimelineToItsTimeForwardsOrBack) {
    struct Row {
        const char* op;
        const char* timeline;
        double from, to;
    };
    // Each operation is tried from a time before its target and one after it, so a skip that only
    // moved forwards would fail.
    const std::vector<Row> rows = {
        {"Skip_Start", "Intro", 2.0, 17.16667},
        {"Skip_Start", "Intro", 25.0, 17.16667},
        {"Skip_Mission", "Mission", 0.0, 10.55},
        {"Skip_Mission", "Mission", 15.0, 10.55},
    };
    for (const Row& r : rows) {
        MissionGame g;
        g.timeline(r.timeline).setTime(r.from);
        // Read instead of assumed to be zero, because the constructor has already run a frame.
        const double other = g.timeline(std::string(r.timeline) == "Intro" ? "Mission" : "Intro").time();
        g.call("SkipScript", r.op, "Skips");
        // No frame runs after the call, so the time can be compared exactly.
        EXPECT_DOUBLE_EQ(g.timeline(r.timeline).time(), r.to) << r.op << " from " << r.from;
        EXPECT_DOUBLE_EQ(g.timeline(std::string(r.timeline) == "Intro" ? "Mission" : "Intro").time(), other)
            << "the other timeline is left alone";
    }
}

TEST(HintZones, AZoneWithoutItsPointerIsOneErrorAtEachContactAndChangesNothing) {
    engine::Runtime rt;
    engine::LogCapture capture{rt.log()};
    rt.content().addScene("S", R"({"objects": [
      {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "TutorScript", "Tut_number": 0}]},
      {"name": "Player", "tag": "Animal", "components": [{"type": "BoxCollider"}]}]})");
    rt.scenes().loadScene("S");
    rt.scenes().processRequests();
    missiontest::frames(rt, 1);
    SceneObject* zone = missiontest::find(rt, "Zone");
    engine::Collider& player = *missiontest::find(rt, "Player")->getComponent<engine::Collider>();
    // 0.7 is neither the 0.5 set on entering nor the 1 set on leaving, so a write by either
    // contact would show.
    rt.time().setTimeScale(0.7f);
    rt.dispatchTriggerEnter(*zone, player);
    rt.dispatchTriggerExit(*zone, player);
    EXPECT_FLOAT_EQ(rt.time().timeScale(), 0.7f);
    // Leaving normally switches off the collider of a zone numbered 0; here the script has to stop
    // before that.
    EXPECT_TRUE(zone->getComponent<engine::BoxCollider>()->enabled());
    const std::string line = "The field Tut1 of TutorScript has not been assigned (object Zone)";
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces. The line appears twice, once for entering and once for leaving.
    EXPECT_EQ(capture.lines(engine::LogLevel::Error), (Lines{line, line}));
}

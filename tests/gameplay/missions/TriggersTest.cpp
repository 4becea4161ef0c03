/*
 * Plays a stealth mission through the Triggers component in a small room built from JSON text.
 * RoomGame loads the room, sends it trigger contacts and button operations, and reduces its state
 * to a map of strings. Most tests pass a move to changesOf, which compares the map before and
 * after, so an unexpected side effect fails a test just as an absent effect does. Order matters: a
 * window try starts a 3 s delay, then the father lies down, then the key can be taken, then the
 * windows open. Progress is kept in two flags that the trigger copies share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/Triggers.h"
#include "tests/gameplay/missions/MissionTestKit.h"

namespace {

using engine::SceneObject;
using missiontest::Lines;
using missiontest::sorted;

// Bare JSON members without enclosing braces, to be pasted after "tiv" inside a component. The
// copies get the same references, so they differ in name, active state and tiv: a contact shows
// UI/OpenButton with tiv 0 and UI/KeyButton with tiv 1.
const char* const kRefs = R"("window": "Window1", "window2": "Window2", "open_but": "UI/OpenButton",
  "Key_but": "UI/KeyButton", "Key_Object": "Key", "Window_Zone": "Zone", "No_Key": "Message",
  "TimeLine": "Intro", "Cam_Lose_effect": "LoseEffect", "Cam_rotate": "LoseCam", "MainCam": "MainCam",
  "StartCam": "StartCam", "Bg_Audio": "BgAudio", "UI": "UI", "HudSystem": "Hud", "BlackBg": "Fade",
  "Her": "Father", "KeyCamEffect": "KeyCamEffect", "KeyUI": "KeyUI", "Music1": "Music1", "Music2": "Music2")";

// Both helpers end their object with a comma, so another object must follow. The closing literal
// supplies it and leaves no comma after its own last object.
std::string roomScene() {
    auto copy = [](const char* name, int tiv, bool active) {
        return std::string(R"({"name": ")") + name + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "components": [{"type": "BoxCollider", "isTrigger": true},
           {"type": "Triggers", "tiv": )" + std::to_string(tiv) + ", " + kRefs + "}]},\n";
    };
    // The colliders sit on the children A and B, not on the window itself, so opening a window has
    // to reach down to both.
    auto window = [](const char* name) {
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Animator"}], "children": [
           {"name": "A", "components": [{"type": "BoxCollider"}]}, {"name": "B", "components": [{"type": "BoxCollider"}]}]},
)";
    };
    // Late begins inactive, so its start step has not run while the other copies are in play.
    // Names and paths in this scene must agree with kRefs, kShown and kAnimators, because
    // snapshot() dereferences its lookups without a null check.
    return R"({"objects": [)" + copy("WindowTrigger", 0, true) + copy("KeyTrigger", 1, true) +
           copy("Late", 0, false) + window("Window1") + window("Window2") + R"(
  {"name": "Player", "tag": "Animal", "components": [{"type": "BoxCollider"}]},
  {"name": "Stranger", "tag": "Vehicle", "components": [{"type": "BoxCollider"}]},
  {"name": "Key"}, {"name": "Zone", "active": false},
  {"name": "Message", "active": false, "components": [{"type": "Text", "text": "The windows are locked"},
     {"type": "AudioSource"}]},
  {"name": "Intro", "components": [{"type": "Timeline", "duration": 30}]},
  {"name": "LoseEffect", "components": [{"type": "Animator"}]},
  {"name": "LoseCam", "active": false, "components": [{"type": "Animator"}]},
  {"name": "MainCam"}, {"name": "StartCam", "active": false}, {"name": "BgAudio"}, {"name": "Hud"},
  {"name": "Fade", "components": [{"type": "Animator"}]},
  {"name": "Father", "components": [{"type": "Animator"}]},
  {"name": "KeyCamEffect", "active": false}, {"name": "KeyUI", "active": false},
  {"name": "Music1", "components": [{"type": "Animator"}]}, {"name": "Music2", "active": false},
  {"name": "UI", "children": [{"name": "OpenButton", "active": false}, {"name": "KeyButton", "active": false}]}
]})";
}

// For these objects snapshot() records activeSelf, their own flag regardless of parents. When UI
// is hidden, the changes therefore hold UI=hidden but no line for the two buttons below it.
const char* const kShown[] = {"UI/OpenButton", "UI/KeyButton", "Key", "Zone", "Message", "LoseCam", "MainCam",
                              "StartCam", "BgAudio", "UI", "Hud", "KeyCamEffect", "KeyUI", "Music2"};
const char* const kAnimators[] = {"Window1", "Window2", "LoseEffect", "LoseCam", "Fade", "Father", "Music1"};

// A build of 0 "Menu" and 1 "Room", the room loaded and past its first frame.
class RoomGame : public missiontest::SceneGame {
public:
    // The language is stored before the room loads, so the components find it when they start.
    // Without an argument the preference stays unset, which exercises the default.
    explicit RoomGame(std::optional<int> lang = std::nullopt) {
        if (lang) rt.prefs().setInt("LangTivSave", *lang);
        rt.content().addScene("Menu", R"({"objects": []})");
        rt.content().addScene("Room", roomScene());
        rt.scenes().loadScene("Room");
        rt.scenes().processRequests();
        // Lets the new components take their start step now, so that a test does not see it as a
        // change.
        frame();
    }
    Triggers& copy(const std::string& name) { return *object(name)->getComponent<Triggers>(); }
    // The operation is looked up by name in the registry, so a press also proves that it is
    // registered. A failed ASSERT_NE leaves this helper, not the test that called it.
    void press(const std::string& operation, const std::string& on = "WindowTrigger") {
        const engine::OperationInfo* op = engine::ClassRegistry::find("Triggers")->operation(operation);
        ASSERT_NE(op, nullptr) << operation;
        op->call(copy(on), engine::Value());
    }
    // The contact goes straight to the runtime, so no body has to move or overlap. The second
    // object must carry a collider.
    void enter(const std::string& copyName, const std::string& who = "Player") {
        rt.dispatchTriggerEnter(*object(copyName), *object(who)->getComponent<engine::Collider>());
    }
    void leave(const std::string& copyName, const std::string& who = "Player") {
        rt.dispatchTriggerExit(*object(copyName), *object(who)->getComponent<engine::Collider>());
    }
    // Tries the windows and waits for the father to lie down.
    void fatherLiesDown() {
        press("window_open");
        // A tenth of a second beyond the 3 s delay, so frame steps cannot leave the father
        // standing.
        run(3.1f);
    }

    // Keys and values are strings so that a difference reads like "Key=hidden". A value that
    // changes and changes back within one move leaves no trace.
    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> s;
        s["scene"] = rt.scenes().activeScene().name;
        s["timescale"] = std::to_string(rt.time().timeScale());
        // Another scene lacks the room's objects, and the lookups below would dereference null.
        if (s["scene"] != "Room") return s;
        for (const char* name : kShown) s[name] = object(name)->activeSelf() ? "shown" : "hidden";
        for (const char* name : kAnimators)
            s[std::string(name) + " state"] = object(name)->getComponent<engine::Animator>()->currentState();
        for (const char* w : {"Window1/A", "Window1/B", "Window2/A", "Window2/B"})
            s[std::string(w) + " blocks"] = object(w)->getComponent<engine::BoxCollider>()->enabled() ? "yes" : "no";
        s["key trigger"] = object("KeyTrigger")->getComponent<engine::BoxCollider>()->enabled() ? "on" : "off";
        s["Message text"] = object("Message")->getComponent<engine::Text>()->text();
        s["Message sound"] = object("Message")->getComponent<engine::AudioSource>()->enabled() ? "on" : "off";
        // The flags are fetched by runtime, not from one copy.
        const Triggers::Shared& f = Triggers::shared(rt);
        s["Banali_tiv"] = std::to_string(f.Banali_tiv);
        s["Key_tiv"] = std::to_string(f.Key_tiv);
        return s;
    }
    Lines changesOf(const std::function<void()>& move) {
        return missiontest::changesOf([this] { return snapshot(); }, move);
    }
};

// The changes when the player is caught in the default language with no earlier try; other cases
// edit a copy of this list. The scale reads 0.500000 because std::to_string prints six decimals.
const Lines kCaught = {"LoseCam=shown", "StartCam=shown", "LoseCam state=LoseCam", "LoseEffect state=LoseEffect",
                       "MainCam=hidden", "timescale=0.500000", "Message=shown", "Message sound=off",
                       "Message text=You got caught!", "BgAudio=hidden", "UI=hidden", "Hud=hidden"};

}  // namespace

TEST(StealthTriggers, EachTriggerShowsItsButtonWhileThePlayerIsInside) {
    struct Row {
        std::string copy, who;
        Lines entered, left;
    };
    // The tag decides: Player carries "Animal" and Stranger "Vehicle", so the stranger's contacts
    // must change nothing.
    const std::vector<Row> rows = {
        {"WindowTrigger", "Player", {"UI/OpenButton=shown"}, {"UI/OpenButton=hidden"}},
        {"KeyTrigger", "Player", {"UI/KeyButton=shown"}, {"UI/KeyButton=hidden"}},
        {"WindowTrigger", "Stranger", {}, {}},
        {"KeyTrigger", "Stranger", {}, {}},
    };
    for (const Row& r : rows) {
        RoomGame g;
        EXPECT_EQ(g.changesOf([&] { g.enter(r.copy, r.who); }), sorted(r.entered)) << r.copy << " " << r.who;
        EXPECT_EQ(g.changesOf([&] { g.leave(r.copy, r.who); }), sorted(r.left)) << r.copy << " " << r.who;
    }
}

// Without the key: the message, and 3 s later it goes and the father lies down. A second try a
// second later repeats both calls a second later.
TEST(StealthTriggers, TryingTheWindowsWithoutTheKeyLaysTheFatherDown) {
    RoomGame g;
    EXPECT_EQ(g.changesOf([&] { g.press("window_open"); }), Lines{"Message=shown"});
    EXPECT_EQ(g.changesOf([&] {
        // The second try falls at 1 s and this stretch ends at 2.95 s, just short of the first
        // try's 3 s. The message is already up, so the second try adds no change.
        g.run(1.0f);
        g.press("window_open");
        g.run(1.95f);
    }),
              Lines{});
    EXPECT_EQ(g.changesOf([&] { g.run(0.1f); }), sorted({"Message=hidden", "Father state=Lying Down", "Key_tiv=1"}));
    g.press("Key_func", "KeyTrigger");
    EXPECT_TRUE(g.object("Message")->activeSelf() == false);
    // Ends at 4.05 s, past the second try's calls at 4 s. They must not undo the key taken in
    // between.
    EXPECT_EQ(g.changesOf([&] { g.run(1.0f); }), Lines{}) << "the second try's calls change nothing more";
    EXPECT_TRUE(g.errors().empty());
}

TEST(StealthTriggers, TheKeyIsTakenOnceTheFatherLies) {
    RoomGame g;
    g.fatherLiesDown();
    // Shows UI/KeyButton first; otherwise the press would hide a button that is already hidden and
    // its line would not appear.
    g.enter("KeyTrigger");
    EXPECT_EQ(g.changesOf([&] { g.press("Key_func", "KeyTrigger"); }),
              sorted({"Key=hidden", "KeyCamEffect=shown", "KeyUI=shown", "UI/KeyButton=hidden", "Banali_tiv=1",
                      "key trigger=off"}));
    EXPECT_TRUE(g.errors().empty());
}

TEST(StealthTriggers, WithTheKeyTheWindowsOpenAndTheZoneShowsTwoSecondsLater) {
    RoomGame g;
    g.fatherLiesDown();
    // The key is taken on one copy and the windows are opened on another, so this passes only if
    // the flags really are shared.
    g.press("Key_func", "KeyTrigger");
    g.enter("WindowTrigger");
    EXPECT_EQ(g.changesOf([&] { g.press("window_open"); }),
              sorted({"Window1/A blocks=no", "Window1/B blocks=no", "Window2/A blocks=no", "Window2/B blocks=no",
                      "Window1 state=Open", "Window2 state=Open", "UI/OpenButton=hidden",
                      "Music1 state=Music_minusPlus", "Music2=shown"}));
    // Stops at 1.95 s and then at 2.05 s, on either side of the 2 s delay.
    EXPECT_EQ(g.changesOf([&] { g.run(1.95f); }), Lines{});
    EXPECT_EQ(g.changesOf([&] { g.run(0.1f); }), Lines{"Zone=shown"});
    EXPECT_TRUE(g.errors().empty());
}

// Taking the key while the father is up, before any try or within 3 s of one: caught, in the
// stored language; the fade 1.7 s of game time later, the room again 2 s after that.
TEST(StealthTriggers, TakingTheKeyTooEarlyGetsThePlayerCaught) {
    struct Row {
        std::optional<int> lang;
        bool triedFirst;
        std::string line;
    };
    // No stored value and 0 give the same line, 1 gives another, and with 2 the text from the
    // scene stays as it was.
    const std::vector<Row> rows = {{std::nullopt, false, "You got caught!"},
                                   {0, true, "You got caught!"},
                                   {1, false, "Попался!"},
                                   {2, false, "The windows are locked"}};
    for (const Row& r : rows) {
        RoomGame g(r.lang);
        if (r.triedFirst) {
            g.press("window_open");
            // At 2.9 s the father is still up and the message still showing.
            g.run(2.9f);
        }
        g.enter("KeyTrigger");
        Lines caught = kCaught;
        caught.push_back("UI/KeyButton=hidden");
        // The earlier try has already shown the message, so being caught does not change its
        // active flag.
        if (r.triedFirst) std::erase(caught, std::string("Message=shown"));
        std::erase(caught, std::string("Message text=You got caught!"));
        // An unchanged text gives no line, which is why language 2 adds nothing here.
        if (r.line != "The windows are locked") caught.push_back("Message text=" + r.line);
        EXPECT_EQ(g.changesOf([&] { g.press("Key_func", "KeyTrigger"); }), sorted(caught)) << r.line;
        if (r.triedFirst) g.run(0.2f);  // the try's calls run meanwhile
        // 1.7 s / 0.5 = 3.4 s of real time; the 0.2 s already run in the tried case is taken off.
        const float wait = r.triedFirst ? 3.4f - 0.2f : 3.4f;  // 1.7 s of game time at half speed
        g.run(wait - 0.05f);
        EXPECT_NE(g.object("Fade")->getComponent<engine::Animator>()->currentState(), "minus BlackBg ");
        g.run(0.1f);
        EXPECT_EQ(g.object("Fade")->getComponent<engine::Animator>()->currentState(), "minus BlackBg ") << r.line;
        // The 2 s of game time after the fade take 4 s, so the reload is due 7.4 s after the
        // press. This run ends at 7.35 s and the next at 7.5 s.
        g.run(3.9f);
        EXPECT_EQ(g.copy("KeyTrigger").tivLang, r.lang.value_or(0)) << "still the first visit";
        g.run(0.15f);
        EXPECT_FLOAT_EQ(g.rt.time().timeScale(), 1.0f);
        const Triggers::Shared& f = Triggers::shared(g.rt);
        // One sum covers both flags, which take the values 0 and 1 in these tests.
        EXPECT_EQ(f.Banali_tiv + f.Key_tiv, 0) << "the room again: father up, no key";
        EXPECT_TRUE(g.object("Key")->activeSelf());
        EXPECT_TRUE(g.object("MainCam")->activeSelf()) << "a fresh room";
        EXPECT_TRUE(g.errors().empty()) << r.line;
    }
}

TEST(StealthTriggers, EveryCopyClearsTheFlagsWhenItStarts) {
    RoomGame g;
    g.fatherLiesDown();
    g.press("Key_func", "KeyTrigger");
    EXPECT_EQ(g.changesOf([&] {
        // The first activation makes Late start in the next frame, and that start wipes the
        // progress made through the other copies.
        g.object("Late")->setActive(true);
        g.frame();
    }),
              sorted({"Banali_tiv=0", "Key_tiv=0"}));
}

TEST(StealthTriggers, SkipMovesTheIntroTo23_68227Seconds) {
    // 29 lies past the target, so moving back is covered too. No frame runs between setTime and
    // the press, so the timeline cannot drift.
    for (double from : {0.0, 5.0, 29.0}) {
        RoomGame g;
        auto* director = g.object("Intro")->getComponent<engine::Timeline>();
        director->setTime(from);
        g.press("Skip");
        EXPECT_DOUBLE_EQ(director->time(), Triggers::kSkipTo) << from;
    }
}

TEST(StealthTriggers, AMissingReferenceStopsThePressAndItCanBeRepeated) {
    RoomGame g;
    g.fatherLiesDown();
    g.press("Key_func", "KeyTrigger");
    // Kept so that the reference can be put back for the second press.
    engine::Handle<engine::Animator> music = g.copy("WindowTrigger").Music1;
    g.copy("WindowTrigger").Music1 = nullptr;
    EXPECT_EQ(g.changesOf([&] {
        g.press("window_open");
        // Runs past the 2 s delay: Zone is absent from the changes, so the stopped press never
        // scheduled it. UI/OpenButton is absent because nothing showed it in this test.
        g.run(2.5f);
    }),
              sorted({"Window1/A blocks=no", "Window1/B blocks=no", "Window2/A blocks=no", "Window2/B blocks=no",
                      "Window1 state=Open", "Window2 state=Open"}));
    EXPECT_EQ(g.errors(), Lines{"The field Music1 of Triggers has not been assigned (object WindowTrigger)"});
    g.copy("WindowTrigger").Music1 = music;
    // The first press left the windows open, yet the second goes through all the steps again and
    // reaches the zone's delay.
    g.press("window_open");
    g.run(2.1f);
    EXPECT_TRUE(g.object("Zone")->activeSelf());
}

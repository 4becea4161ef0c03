/*
 * Drives the Friend_Trigger component through a small scene written as JSON and checks what
 * changed after an action or a wait. WalkGame builds the scene and flattens its state into named
 * strings; perform turns a beat's text into a contact or a stretch of game time. Time runs on from
 * beat to beat within one game, so a wait is counted from the contacts before it, not from its own
 * row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/Friend_Trigger.h"
#include "tests/gameplay/missions/MissionTestKit.h"

namespace {

using engine::SceneObject;
using missiontest::Lines;
using missiontest::sorted;

using missiontest::at;
using missiontest::Beat;
using missiontest::num;
// Takes the y angle alone, so a change of pitch or roll does not show in a snapshot.
std::string yawOf(const engine::Transform& t) {
    engine::Vector3 e = t.rotation().eulerAngles();
    return num(e.y);
}

// The trigger starts turned by 30 degrees, which lets the third entry show its yaw going to 0.
// Speech starts hidden with the text "...", so a language that has no line can be told from one
// that replaces the text. The two colliders differ in their tag, Animal against Vehicle, and that
// decides whether a contact counts.
constexpr const char* kWalkScene = R"({"objects": [
  {"name": "Walk", "position": [2, 1, 0], "rotation": [0, 30, 0], "components": [
     {"type": "BoxCollider", "isTrigger": true},
     {"type": "Friend_Trigger", "Friend": "Friend", "EndTimeLine": "EndTimeLine", "Character": "Character",
      "FriendSoundTxt": "Canvas/Speech", "BlackBg": "Canvas/Fade"}]},
  {"name": "Friend", "position": [5, 0, 0], "components": [{"type": "Animator"}]},
  {"name": "Character", "tag": "Animal", "components": [{"type": "BoxCollider"}]},
  {"name": "Stranger", "tag": "Vehicle", "components": [{"type": "BoxCollider"}]},
  {"name": "EndTimeLine", "active": false},
  {"name": "Canvas", "children": [
     {"name": "Speech", "active": false, "components": [{"type": "Text", "text": "..."}]},
     {"name": "Fade", "components": [{"type": "Animator"}]}]}
]})";

// A build of 0 "Menu", 1 "Loading" and 2 "Walk", the walk loaded and past its first frame.
class WalkGame : public missiontest::SceneGame {
public:
    // The language is stored before the scene loads, so it is in place for start-up as well as for
    // the first contact. An empty optional leaves the key absent, which is a different case from a
    // stored 0.
    explicit WalkGame(std::optional<int> lang = std::nullopt) {
        if (lang) rt.prefs().setInt("LangTivSave", *lang);
        rt.content().addScene("Menu", R"({"objects": []})");
        rt.content().addScene("Loading", R"({"objects": []})");
        rt.content().addScene("Walk", kWalkScene);
        rt.scenes().loadScene("Walk");
        rt.scenes().processRequests();
        frame();
    }
    // Looks the component up on every call, because a reload replaces it. A reference kept from
    // before a reload must not be used, and the Walk scene has to be active.
    Friend_Trigger& walk() { return *object("Walk")->getComponent<Friend_Trigger>(); }
    // Reports the contact straight to the trigger without moving anything, so a changed character
    // position in a snapshot comes from the component and not from the test.
    void enter(const std::string& who = "Character") {
        rt.dispatchTriggerEnter(walk().object(), *object(who)->getComponent<engine::Collider>());
    }

    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> s;
        // Once another scene is active the walk's objects can't be read, so the scene name is the
        // whole snapshot. The last beat still expects just "scene=Menu", which means keys that
        // vanish are not counted as changes.
        if (rt.scenes().activeScene().name != "Walk") {
            s["scene"] = rt.scenes().activeScene().name;
            return s;
        }
        Friend_Trigger& w = walk();
        s["tiv"] = std::to_string(w.tiv);
        s["trigger"] = at(w.transform().position());
        s["trigger yaw"] = yawOf(w.transform());
        SceneObject* f = object("Friend");
        s["friend"] = at(f->transform().position());
        s["friend yaw"] = yawOf(f->transform());
        s["Run"] = f->getComponent<engine::Animator>()->getBool("Run") ? "yes" : "no";
        SceneObject* c = object("Character");
        s["character"] = at(c->transform().position());
        s["character yaw"] = yawOf(c->transform());
        SceneObject* speech = object("Canvas/Speech");
        s["speech"] = speech->activeSelf() ? "shown" : "hidden";
        s["speech text"] = speech->getComponent<engine::Text>()->text();
        s["fade"] = object("Canvas/Fade")->getComponent<engine::Animator>()->currentState();
        s["EndTimeLine"] = object("EndTimeLine")->activeSelf() ? "shown" : "hidden";
        // Writing "absent" for a missing key keeps it apart from a stored 0.
        s["sceneTiv"] = rt.prefs().hasKey("sceneTiv") ? std::to_string(rt.prefs().getInt("sceneTiv")) : "absent";
        s["scene"] = rt.scenes().activeScene().name;
        return s;
    }
    Lines changesOf(const std::function<void()>& move) {
        return missiontest::changesOf([this] { return snapshot(); }, move);
    }
};

// A beat: "enter", "stranger" or "wait S".
void perform(WalkGame& g, const std::string& what) {
    // "wait " is five characters long, so "wait 1.45" leaves "1.45" for the number of seconds.
    if (what == "enter") g.enter();
    else if (what == "stranger") g.enter("Stranger");
    else if (what.starts_with("wait ")) g.run(std::stof(what.substr(5)));
    else FAIL() << "unknown beat " << what;
}

void play(WalkGame& g, const std::vector<Beat>& beats) { missiontest::playBeats(g, beats, perform); }

}  // namespace

// The whole walk: each entry moves the trigger on and sends the friend running; 1.5 s later it
// stands at its next waiting point and the step moves on. The fifth contact closes the scene.
TEST(Friend_Trigger, TheWalkGoesOverFourWaitingPointsToTheClosing) {
    // Waits come in pairs around a deadline: nothing after 1.45 s, then the arrival by 1.55 s. The
    // closing falls between 2.75 and 2.85 s after the fifth contact, and the menu between 7.65 and
    // 7.75 s. A key left out must not change, so the second entry, which lists no speech, also
    // proves that the line is not shown again.
    const std::vector<Beat> beats = {
        {"stranger", {}},
        {"enter", {"trigger=(9.520, 3.000, 4.460)", "speech=shown", "speech text=Follow me!", "Run=yes"}},
        {"wait 1.45", {}},
        {"wait 0.1", {"Run=no", "friend=(12.720, 6.286, 9.921)", "friend yaw=262.930", "tiv=2"}},
        {"wait 0.9", {}},
        {"wait 0.1", {"speech=hidden"}},  // 2.5 s after the first entry
        {"enter", {"trigger=(27.670, 4.950, 26.930)", "Run=yes"}},
        {"wait 1.55", {"Run=no", "friend=(36.660, 5.280, 23.072)", "friend yaw=278.163", "tiv=3"}},
        {"enter", {"trigger=(36.770, 5.370, -1.150)", "trigger yaw=0.000", "Run=yes"}},
        {"wait 1.55", {"Run=no", "friend=(37.479, 13.489, -4.470)", "friend yaw=356.650", "tiv=4"}},
        {"enter", {"trigger=(68.410, 13.360, -20.890)", "Run=yes"}},
        {"wait 1.55", {"Run=no", "friend=(84.404, 13.300, -23.000)", "friend yaw=286.000", "tiv=5"}},
        {"stranger", {}},
        {"enter", {"fade=minus BlackBg0"}},
        {"wait 2.75", {}},
        {"wait 0.1", {"character=(75.720, 13.625, -20.638)", "character yaw=163.789", "friend=(82.878, 13.300, -22.318)",
                      "friend yaw=178.218", "EndTimeLine=shown", "sceneTiv=1"}},
        {"wait 4.8", {}},  // 7.65 s after the fifth contact
        {"wait 0.1", {"scene=Menu"}},
    };
    WalkGame g;
    play(g, beats);
    EXPECT_TRUE(g.errors().empty());
}

// A second entry before the friend has arrived plays the row again; the step still moves on
// by one, so no step is skipped and the walk never ends up past its last row.
TEST(Friend_Trigger, ASecondEntryBeforeTheArrivalDoesNotSkipAStep) {
    for (int step = 1; step <= 4; ++step) {
        WalkGame g;
        g.walk().tiv = step;
        // Contacts fall at 0 and 0.5 s, so the arrivals are due at 1.5 and 2.0 s and the checks
        // run at 1.6 and 2.1 s. From step 2 both expect 3: the second arrival has to leave the
        // number alone, not add to it.
        g.enter();
        g.run(0.5f);
        g.enter();
        g.run(1.1f);
        EXPECT_EQ(g.walk().tiv, step + 1) << "step " << step << ", first arrival";
        g.run(0.5f);
        EXPECT_EQ(g.walk().tiv, step + 1) << "step " << step << ", second arrival";
    }
    // At the last step a second contact restarts the fade and runs a second closing.
    WalkGame g;
    g.walk().tiv = 5;
    g.enter();
    g.run(1.0f);
    g.enter();
    // This ends 7.75 s after the first contact but 6.75 s after the second, so the menu must come
    // from the first closing; the second contact does not put it off.
    g.run(6.75f);
    EXPECT_EQ(g.rt.scenes().activeScene().name, "Menu");
}

TEST(Friend_Trigger, TheCallFollowsTheStoredLanguage) {
    const std::vector<std::pair<std::optional<int>, std::string>> rows = {
        {std::nullopt, "Follow me!"}, {0, "Follow me!"}, {1, "Следуй за мной!"}, {2, "..."}, {-1, "..."}};
    for (const auto& [lang, line] : rows) {
        WalkGame g(lang);
        g.enter();
        // -100 labels the row without a stored language in a failure message; no row stores that
        // number.
        EXPECT_EQ(g.object("Canvas/Speech")->getComponent<engine::Text>()->text(), line) << lang.value_or(-100);
        EXPECT_TRUE(g.object("Canvas/Speech")->activeSelf());
    }
}

TEST(Friend_Trigger, RestartReloadsTheWalkAndMainMenuOpensIndexOne) {
    for (const auto& [operation, scene] :
         std::vector<std::pair<std::string, std::string>>{{"LoseRestart", "Walk"}, {"MainMenu", "Loading"}}) {
        WalkGame g;
        // Step 3 and a stopped clock are both unlike a fresh visit, so finding 1 for each
        // afterwards proves that the scene was replaced and the time scale set back.
        g.walk().tiv = 3;
        g.rt.time().setTimeScale(0.0f);
        if (operation == "LoseRestart") g.walk().LoseRestart();
        else g.walk().MainMenu();
        g.frame();
        EXPECT_EQ(g.rt.scenes().activeScene().name, scene) << operation;
        EXPECT_FLOAT_EQ(g.rt.time().timeScale(), 1.0f) << operation;
        if (scene == "Walk") {
            EXPECT_EQ(g.walk().tiv, 1) << "a new visit starts at the scene's step";
        }
    }
}

TEST(Friend_Trigger, AMissingFriendStopsTheEntryAndTheStepStays) {
    WalkGame g;
    engine::Handle<engine::Animator> rig = g.walk().Friend;
    g.walk().Friend = nullptr;
    // The trigger moves and the line appears before Friend is needed. After 3 s the speech is
    // still shown, although an entry that runs through hides it at 2.5 s, so the steps behind the
    // missing reference were not even scheduled.
    EXPECT_EQ(g.changesOf([&] {
        g.enter();
        g.run(3.0f);
    }),
              sorted({"trigger=(9.520, 3.000, 4.460)", "speech=shown", "speech text=Follow me!"}));
    EXPECT_EQ(g.errors(), Lines{"The field Friend of Friend_Trigger has not been assigned (object Walk)"});
    g.walk().Friend = rig;
    g.enter();
    g.run(1.6f);
    EXPECT_EQ(g.walk().tiv, 2) << "the next entry runs the same step again";
}

/*
 * Drives the mission scripts inside small scenes written as JSON text and checks what each step
 * changes in the world. The mission tests load one checkpoint scene, call operations by name or
 * dispatch trigger events, let simulated time run, and compare a text snapshot from before the
 * step with one from after it. Expected results are therefore lists of "key=value" lines, and an
 * unexpected side effect fails a test just as a missing one does. The later tests use a smaller
 * scene for the plea board and a bare runtime for the render queue. Preferences and the random
 * seed are set before a scene is loaded, because the scripts may read them as the scene comes up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/Make.h"
#include "gameplay/missions/PhraseRandomizer.h"
#include "gameplay/missions/XrayMission.h"
#include "packages/vcam/VirtualCamera.h"
#include "packages/waypoint/WaypointHud.h"
#include "tests/gameplay/missions/MissionTestKit.h"

namespace {

using engine::SceneObject;
using missiontest::at;
using missiontest::Lines;
using missiontest::num;
using missiontest::sorted;

// A bare run of JSON members without enclosing braces, because checkpointScene() splices it into
// the XrayMission component of MissionTrigger. The values are object paths in that scene, so
// renaming or moving an object there means changing its path here too.
const char* const kRefs = R"("SelectZone": "Canvas/SelectZone", "NewHuman": "Canvas/NewHuman", "DoorPeople": "Post/Door",
  "SleepButton": "Canvas/SleepButton", "Day": "Canvas/Day", "Rengen": "Post/Rengen", "Hellic": "Hellic", "Hud": "Hud",
  "People1": "People/P1", "People2": "People/P2", "People3": "People/P3", "People4": "People/P4", "People5": "People/P5",
  "Zombies": "Night/Zombies", "Zenq": "Night/Zenq", "XrayPistole": "Post/Pistole", "XrayZnak": "Post/Sign",
  "TextRandom": "Board", "ScanZoom": "ScanCam", "PeopleText": "Canvas/Count")";

// The index gives both the name and the x position: person(2, false) is a hidden "P2" at (2, 0,
// 0). No one starts at the post, so being called there always shows up as a changed "at" line in
// the snapshot.
std::string person(int i, bool shown) {
    return std::string(R"({"name": "P)") + std::to_string(i) + R"(", "active": )" + (shown ? "true" : "false") +
           R"(, "position": [)" + std::to_string(i) + R"(, 0, 0], "components": [{"type": "Animator"}]})";
}

// Variations of the checkpoint scene: whether a MoneyManager exists, and how many plea texts the
// board is given.
struct Options {
    bool wallet = true;
    int slots = 2;
};

// Assembles the scene from raw string pieces, so commas at the joints matter. The slot paths fill
// an array of their own and need a comma only between entries, while the slot objects follow the
// Money child and each starts with one. With two slots the array reads "Canvas/Plea0",
// "Canvas/Plea1"; with none both strings are empty and the JSON stays valid.
std::string checkpointScene(const Options& o) {
    std::string slots, slotObjects;
    for (int i = 0; i < o.slots; ++i) {
        slots += std::string(i ? ", " : "") + "\"Canvas/Plea" + std::to_string(i) + "\"";
        slotObjects += R"(, {"name": "Plea)" + std::to_string(i) + R"(", "active": false, "components": [{"type": "Text", "text": "-"}]})";
    }
    // Two objects carry an XrayMission. MissionTrigger gets all the references and no "Load"
    // value, ExitTrigger gets just "Load": 2, which is how the tests tell a mission trigger from
    // an exit. The tests expect the object tagged "Animal" to set off the triggers and the one
    // tagged "Human" to be ignored.
    return std::string(R"({"objects": [
  {"name": "MissionTrigger", "position": [0, 0, -20], "components": [{"type": "BoxCollider", "isTrigger": true},
     {"type": "XrayMission", )") + kRefs + R"(}]},
  {"name": "ExitTrigger", "position": [10, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true},
     {"type": "XrayMission", "Load": 2}]},
  {"name": "Player", "tag": "Animal", "components": [{"type": "BoxCollider"}]},
  {"name": "Stranger", "tag": "Human", "components": [{"type": "BoxCollider"}]},
  {"name": "Post", "children": [{"name": "Door", "components": [{"type": "Animator"}]}, {"name": "Rengen", "active": false},
     {"name": "Pistole"}, {"name": "Sign"}]},
  {"name": "People", "children": [)" + person(1, true) + "," + person(2, false) + "," + person(3, false) + "," +
           person(4, false) + "," + person(5, false) + R"(]},
  {"name": "Night", "children": [{"name": "Zombies", "active": false}, {"name": "Zenq", "active": false}]},
  {"name": "Hellic", "active": false},
  {"name": "ScanCam", "components": [{"type": "VirtualCamera", "fieldOfView": 60}]},
  {"name": "Hud", "components": [{"type": "WaypointHud", "markers": [{"target": "MissionTrigger", "hidden": true}]}]},
  {"name": "Board", "components": [{"type": "PhraseRandomizer", "textSlots": [)" + slots + R"(]}]},)" +
           (o.wallet ? R"(
  {"name": "Wallet", "components": [{"type": "MoneyManager", "moneyText": "Canvas/Money"}]},)" : "") + R"(
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "NewHuman", "components": [{"type": "Button"}, {"type": "Outline"}]},
    {"name": "SelectZone", "components": [{"type": "Button", "interactable": false}, {"type": "Outline", "enabled": false}]},
    {"name": "SleepButton", "active": false, "components": [{"type": "Button"}]},
    {"name": "Day", "components": [{"type": "Text", "text": "Day 1"}]},
    {"name": "Count", "components": [{"type": "Text", "text": "0/5"}]},
    {"name": "Money", "components": [{"type": "Text", "text": "$ 0"}]})" + slotObjects + R"(]}
]})";
}

// Objects whose own active flag goes into the snapshot. P1 and the second plea slot are not
// listed, so showing or hiding those two goes unnoticed by the change lists.
const char* const kShown[] = {"People/P2", "People/P3", "People/P4", "People/P5", "Post/Rengen", "Post/Pistole",
                              "Post/Sign", "Night/Zombies", "Night/Zenq", "Hellic", "Canvas/SleepButton",
                              "Canvas/Plea0"};

// Fixture for the checkpoint scene: it loads the scene, offers short calls that act on it, and
// turns its state into comparable text.
class Checkpoint : public missiontest::SceneGame {
public:
    // An empty optional leaves the preference key unset, which is a different case from storing 0.
    explicit Checkpoint(std::optional<int> lang = std::nullopt, std::optional<int> loadingScene = std::nullopt,
                        const Options& options = {}) {
        // The preferences have to be in place before the load, since the mission takes its
        // language when the scene is made. loadScene() merely files a request; processRequests()
        // carries it out, and the extra frame lets the new components run once before a test
        // touches them.
        if (lang) rt.prefs().setInt("LangTivSave", *lang);
        if (loadingScene) rt.prefs().setInt("LoadingScene", *loadingScene);
        rt.content().addScene("Menu", R"({"objects": []})");
        rt.content().addScene("Rove Divi", R"({"objects": []})");
        rt.content().addScene("Checkpoint", checkpointScene(options));
        rt.scenes().loadScene("Checkpoint");
        rt.scenes().processRequests();
        frame();
    }
    XrayMission& mission(const std::string& on = "MissionTrigger") { return *object(on)->getComponent<XrayMission>(); }
    // Looks the operation up in the class registry and calls it directly on the component, so no
    // Button is involved and its interactable flag is not consulted. The ASSERT ends this helper
    // alone, not the calling test; it keeps an unknown name from being called through a null
    // pointer.
    void press(const std::string& operation, const std::string& on = "MissionTrigger") {
        const engine::OperationInfo* op = engine::ClassRegistry::find("XrayMission")->operation(operation);
        ASSERT_NE(op, nullptr) << operation;
        op->call(mission(on), engine::Value());
    }
    // Hands the trigger event straight to the runtime without moving anything, so where the
    // objects stand has no influence. The collider passed is that of the visitor, not that of the
    // trigger.
    void enter(const std::string& trigger, const std::string& who = "Player") {
        rt.dispatchTriggerEnter(*object(trigger), *object(who)->getComponent<engine::Collider>());
    }
    void leave(const std::string& trigger, const std::string& who = "Player") {
        rt.dispatchTriggerExit(*object(trigger), *object(who)->getComponent<engine::Collider>());
    }
    // A whole call: the person is at the post and the zone button armed after 8 s.
    void callAndWait() {
        press("New_Peples");
        // The extra 0.1 s puts the run clearly past the 8 s step, whatever the frame length adds
        // or drops.
        run(8.1f);
    }
    // Alternates the zones starting with left, so five people earn 100 + 50 + 100 + 50 + 100 =
    // 400. The next call begins 8.1 s after the last one, while its plea is still up; that plea
    // goes at 12 s, 3.9 s into the new call and well before the next one is due at 8 s.
    void workPeople(int n) {
        for (int i = 0; i < n; ++i) {
            callAndWait();
            press(i % 2 ? "QuarantineZoneRight" : "QuarantineZoneLeft");
        }
    }
    std::string text(const char* path) { return object(path)->getComponent<engine::Text>()->text(); }
    // A button counts as armed when it is pressable and its outline is on. If the two disagree the
    // result is "mixed", which matches no expectation and so exposes a step that switched just one
    // of them.
    std::string armed(const char* path) {
        SceneObject* o = object(path);
        const bool pressable = o->getComponent<engine::Button>()->interactable;
        const bool outlined = o->getComponent<engine::Outline>()->enabled();
        return pressable == outlined ? (pressable ? "armed" : "disarmed") : "mixed";
    }

    // Everything the tests can notice is collected here. A new key makes tests fail wherever a
    // step changes it, until their expected lists name it.
    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> s;
        s["scene"] = rt.scenes().activeScene().name;
        s["LoadingScene"] = rt.prefs().hasKey("LoadingScene") ? std::to_string(rt.prefs().getInt("LoadingScene")) : "absent";
        // The objects below exist in the checkpoint scene alone, so after a scene change the
        // lookups would yield nothing to dereference.
        if (s["scene"] != "Checkpoint") return s;
        for (const char* name : kShown)
            if (SceneObject* o = object(name)) s[name] = o->activeSelf() ? "shown" : "hidden";
        s["Door state"] = object("Post/Door")->getComponent<engine::Animator>()->currentState();
        for (int i = 1; i <= 5; ++i) {
            SceneObject* p = object("People/P" + std::to_string(i));
            s["P" + std::to_string(i) + " state"] = p->getComponent<engine::Animator>()->currentState();
            s["P" + std::to_string(i) + " at"] = at(p->transform().position()) + " yaw " +
                                                   num(p->transform().rotation().eulerAngles().y);
        }
        s["NewHuman"] = armed("Canvas/NewHuman");
        s["SelectZone"] = armed("Canvas/SelectZone");
        s["count"] = text("Canvas/Count");
        s["day"] = text("Canvas/Day");
        s["money"] = text("Canvas/Money");
        // "absent" keeps a key that was never written apart from a stored 0, so a payment that is
        // skipped can be told from one of nothing.
        s["PlayerMoney"] = rt.prefs().hasKey("PlayerMoney") ? std::to_string(rt.prefs().getInt("PlayerMoney")) : "absent";
        s["marker 0"] = object("Hud")->getComponent<WaypointHud>()->isHidden(0) ? "hidden" : "shown";
        s["fov"] = num(object("ScanCam")->getComponent<VirtualCamera>()->fieldOfView);
        const XrayMission& m = mission();
        s["people"] = std::to_string(m.people);
        s["sleep allowed"] = m.SleepButtonBool ? "yes" : "no";
        s["trigger"] = at(m.transform().position());
        return s;
    }
    Lines changesOf(const std::function<void()>& move) {
        return missiontest::changesOf([this] { return snapshot(); }, move);
    }
};

// Must match the text snapshot() builds for a person's "at" entry, three decimals and yaw
// included. P1, for comparison, starts at x = 1.
const std::string kAtPost = "(-23.064, 0.000, -15.470) yaw 180.000";

}  // namespace

// A call: the door opens, the person waits at the post and the call button is disarmed; the next
// person shows at 5 s, the device view at 6 s, the door closes and the zone button is armed at 8 s
// with the plea until 12 s.
TEST(XrayMission, ACallRunsItsTimedSteps) {
    Checkpoint c;
    EXPECT_EQ(c.changesOf([&] { c.press("New_Peples"); }),
              sorted({"Door state=Door", "P1 state=KA_Idle09_Waiting", "P1 at=" + kAtPost, "NewHuman=disarmed"}));
    struct Beat {
        float after;
        Lines changes;
    };
    // Each deadline is straddled by 0.05 s on either side. The running times are 4.95, 5.05, 5.95,
    // 6.05, 7.95, 8.05, 11.95 and 12.05 s, so an empty row proves a step did not come early and
    // the next one that it was not late. The last 5 s show that nothing else follows.
    const std::vector<Beat> beats = {
        {4.95f, {}},
        {0.1f, {"People/P2=shown"}},
        {0.9f, {}},
        {0.1f, {"Post/Rengen=shown"}},
        {1.9f, {}},
        {0.1f, {"Door state=Door Minus", "SelectZone=armed", "Canvas/Plea0=shown"}},
        {3.9f, {}},
        {0.1f, {"Canvas/Plea0=hidden"}},
        {5.0f, {}},
    };
    float t = 0.0f;
    for (const Beat& b : beats) {
        t += b.after;
        EXPECT_EQ(c.changesOf([&] { c.run(b.after); }), sorted(b.changes)) << "at " << t << " s";
    }
    EXPECT_TRUE(c.errors().empty());
}

TEST(XrayMission, EachZonePaysItsOwnAmountAndSendsThePersonAway) {
    struct Row {
        const char* zone;
        int pay;
        const char* walk;
    };
    for (const Row& r : {Row{"QuarantineZoneLeft", 100, "KA_Walk03_Start Left"},
                         Row{"QuarantineZoneRight", 50, "KA_Walk03_Start Right"}}) {
        // A new scene for each row starts again from no money and P1. With a shared one the second
        // row would read $ 150 and send P2 away.
        Checkpoint c;
        c.callAndWait();
        const std::string pay = std::to_string(r.pay);
        EXPECT_EQ(c.changesOf([&] { c.press(r.zone); }),
                  sorted({"Post/Rengen=hidden", "SelectZone=disarmed", "money=$ " + pay, "PlayerMoney=" + pay,
                          std::string("P1 state=") + r.walk, "people=1", "NewHuman=armed", "count=1/5"}))
            << r.zone;
        EXPECT_TRUE(c.errors().empty());
    }
}

// Five people make the day: the counter runs to "5/5", the fifth shows HUD marker 0 and allows
// sleep. After that a call runs the door, the device and the zone button with nobody, and a
// choice pays again while the counter stays "5/5".
TEST(XrayMission, TheFifthChoiceEndsTheDayAndTheDayDoneStatePaysOn) {
    Checkpoint c;
    const std::array<const char*, 5> counts{"1/5", "2/5", "3/5", "4/5", "5/5"};
    for (int i = 0; i < 5; ++i) {
        c.callAndWait();
        const std::string p = "P" + std::to_string(i + 1);
        // Checked before the choice is made: the person called must be the next in line, and a
        // second call must not be possible while that person waits.
        EXPECT_EQ(c.snapshot()[p + " at"], kAtPost) << p;
        EXPECT_EQ(c.snapshot()["NewHuman"], "disarmed") << p;
        c.press(i % 2 ? "QuarantineZoneRight" : "QuarantineZoneLeft");
        EXPECT_EQ(c.text("Canvas/Count"), counts[static_cast<std::size_t>(i)]);
        EXPECT_EQ(c.snapshot()["marker 0"], i == 4 ? "shown" : "hidden") << p;
        EXPECT_EQ(c.mission().SleepButtonBool, i == 4) << p;
    }
    EXPECT_EQ(c.text("Canvas/Money"), "$ 400");
    EXPECT_EQ(c.rt.prefs().getInt("PlayerMoney"), 400);

    // The fifth call is 8.1 s old here and its plea goes at 12 s. Without this pause the plea
    // would be visible both before and after the next run, and "Canvas/Plea0=shown" would drop out
    // of the expected changes.
    c.run(5.0f);
    EXPECT_EQ(c.changesOf([&] { c.press("New_Peples"); }), Lines{"Door state=Door"}) << "nobody comes; the call stays armed";
    EXPECT_EQ(c.changesOf([&] { c.run(8.1f); }),
              sorted({"Post/Rengen=shown", "Door state=Door Minus", "SelectZone=armed", "Canvas/Plea0=shown"}));
    EXPECT_EQ(c.changesOf([&] { c.press("QuarantineZoneLeft"); }),
              sorted({"Post/Rengen=hidden", "SelectZone=disarmed", "money=$ 500", "PlayerMoney=500"}));
    // The previous choice already hid the device and disarmed the zone button, so the payment is
    // all that is left to change: 500 + 50 = 550.
    EXPECT_EQ(c.changesOf([&] { c.press("QuarantineZoneRight"); }), sorted({"money=$ 550", "PlayerMoney=550"}))
        << "bound calls run whatever the button's state";
    EXPECT_TRUE(c.errors().empty());
}

// The day label after sleep, in the language read when the scene was made; day 4 when the
// scene was reached with "LoadingScene" 2.
TEST(XrayMission, SleepStartsTheNextDayWithItsLabel) {
    struct Row {
        std::optional<int> lang, loadingScene;
        const char* day;
    };
    // Language 0 or unset gives the Russian label and 1 the English one; for other values, such as
    // 2 or -1, the label stays as the scene set it, "Day 1". A "LoadingScene" of 2 leads to day 4,
    // while 0, 1 or unset lead to day 2.
    const std::vector<Row> rows = {
        {std::nullopt, std::nullopt, "День 2"}, {0, 0, "День 2"}, {1, 0, "Day 2"}, {0, 2, "День 4"},
        {1, 2, "Day 4"},  {1, 1, "Day 2"},  {2, 0, "Day 1"},  {2, 2, "Day 1"}, {-1, 0, "Day 1"},
    };
    for (const Row& r : rows) {
        const std::string at = (r.lang ? std::to_string(*r.lang) : "unset") + " " +
                               (r.loadingScene ? std::to_string(*r.loadingScene) : "unset");
        Checkpoint c(r.lang, r.loadingScene);
        // Stores a language that differs from the one the scene started with. If Sleep read the
        // preference again, the first row would show "Day 2" instead of the Russian label.
        c.rt.prefs().setInt("LangTivSave", r.lang.value_or(0) == 0 ? 1 : 0);  // a later choice counts next visit
        c.workPeople(5);
        Lines expected = {"sleep allowed=no", "people=0", "count=0/5", "Night/Zenq=shown", "Night/Zombies=shown",
                          "Post/Pistole=hidden", "Post/Sign=hidden", "trigger=(-27.148, 1.719, -45.130)", "Hellic=shown"};
        // "Day 1" means the label did not change, and an unchanged entry yields no line.
        if (std::string(r.day) != "Day 1") expected.push_back(std::string("day=") + r.day);
        EXPECT_EQ(c.changesOf([&] { c.press("Sleep"); }), sorted(expected)) << at;
        // The fifth choice already revealed the marker, so a change list would not mention it; its
        // state has to be read directly.
        EXPECT_EQ(c.snapshot()["marker 0"], "shown") << at;
        EXPECT_TRUE(c.errors().empty()) << at;
    }
}

// The sleep button shows while the player is in the mission trigger once the day is done, and
// stays shown after a sleep. Pressing it again in the middle of the next day does nothing: the
// day's progress stays and the next-day steps are not replayed.
TEST(XrayMission, SleepOnlyEndsADayWhoseFiveAreDone) {
    Checkpoint c;
    EXPECT_EQ(c.changesOf([&] { c.enter("MissionTrigger"); }), Lines{}) << "before the day is done";
    c.leave("MissionTrigger");
    EXPECT_EQ(c.changesOf([&] { c.press("Sleep"); }), Lines{}) << "no sleep in the middle of the first day";
    c.workPeople(5);
    EXPECT_EQ(c.changesOf([&] { c.enter("MissionTrigger", "Stranger"); }), Lines{});
    EXPECT_EQ(c.changesOf([&] { c.enter("MissionTrigger"); }), Lines{"Canvas/SleepButton=shown"});
    EXPECT_EQ(c.changesOf([&] { c.leave("MissionTrigger"); }), Lines{"Canvas/SleepButton=hidden"});
    c.enter("MissionTrigger");
    c.press("Sleep");
    EXPECT_TRUE(c.object("Canvas/SleepButton")->activeSelf());
    // Leaving hides the button while sleep is allowed. Sleep has just withdrawn that permission,
    // so the button remains visible, and this is what makes the mid-day press below possible for a
    // player.
    EXPECT_EQ(c.changesOf([&] { c.leave("MissionTrigger"); }), Lines{}) << "sleep cleared the flag its hiding needs";

    c.run(5.0f);
    c.workPeople(2);
    EXPECT_EQ(c.text("Canvas/Count"), "2/5");
    EXPECT_EQ(c.changesOf([&] { c.press("Sleep"); }), Lines{}) << "a second press mid-day keeps the day's two";
    // Three more people reach "5/5" only if the earlier press really kept the two already counted.
    c.workPeople(3);
    EXPECT_EQ(c.text("Canvas/Count"), "5/5");
    EXPECT_TRUE(c.mission().SleepButtonBool);
    EXPECT_TRUE(c.errors().empty());
}

TEST(XrayMission, TheExitStoresLoadingSceneOneAndLeavesForTheLoadingScene) {
    Checkpoint c;
    EXPECT_EQ(c.changesOf([&] { c.enter("ExitTrigger", "Stranger"); }), Lines{});
    EXPECT_EQ(c.changesOf([&] { c.enter("MissionTrigger"); }), Lines{}) << "the mission trigger is no exit";
    // The load is still a pending request at this point, so the snapshot sees the full checkpoint
    // scene and the stored preference is the single difference.
    EXPECT_EQ(c.changesOf([&] { c.enter("ExitTrigger"); }), Lines{"LoadingScene=1"}) << "stored before the load";
    EXPECT_EQ(c.mission("ExitTrigger").TivLoadScene, 1);
    c.rt.scenes().processRequests();
    EXPECT_EQ(c.rt.scenes().activeScene().name, "Rove Divi");
    EXPECT_TRUE(c.errors().empty());
}

TEST(XrayMission, TheScannerZoomsAndTheSceneMovesTheTriggerAndShowsTheHelicopter) {
    Checkpoint c;
    // The camera starts at 60, so zooming in halves the field of view and zooming out brings back
    // the starting value.
    EXPECT_EQ(c.changesOf([&] { c.press("ScanerZoom"); }), Lines{"fov=30.000"});
    EXPECT_EQ(c.changesOf([&] { c.press("ScanerZoom_Minus"); }), Lines{"fov=60.000"});
    EXPECT_EQ(c.changesOf([&] { c.press("ChangeMission_Pos"); }), Lines{"trigger=(-23.000, 10.310, -26.210)"});
    EXPECT_EQ(c.changesOf([&] { c.press("HelicTrue"); }), Lines{"Hellic=shown"});
}

// Without a mission wallet the payment is skipped and the rest of the choice runs; a board without
// slots shows no plea and the zone button is armed all the same.
TEST(XrayMission, NoWalletAndNoPleaSlotsLeaveTheDayCycleWhole) {
    // No MoneyManager and an empty slot list. The Money text itself remains in the scene, so
    // snapshot() can still read it and would report a payment if one were made.
    Checkpoint c(std::nullopt, std::nullopt, Options{false, 0});
    c.press("New_Peples");
    EXPECT_EQ(c.changesOf([&] { c.run(8.1f); }),
              sorted({"People/P2=shown", "Post/Rengen=shown", "Door state=Door Minus", "SelectZone=armed"}));
    EXPECT_EQ(c.changesOf([&] { c.press("QuarantineZoneLeft"); }),
              sorted({"Post/Rengen=hidden", "SelectZone=disarmed", "P1 state=KA_Walk03_Start Left", "people=1",
                      "NewHuman=armed", "count=1/5"}));
    // Carries the time to 13.1 s, past the 12 s at which a plea would be hidden, to show that this
    // moment raises no error without slots either.
    c.run(5.0f);
    EXPECT_TRUE(c.errors().empty());
}

TEST(XrayMission, AMissingReferenceStopsTheStepWhereItIsUsed) {
    Checkpoint c;
    // The door is the first thing a call uses, so with its reference cleared nothing changes and
    // no later step gets scheduled.
    c.mission().DoorPeople = {};
    EXPECT_EQ(c.changesOf([&] { c.press("New_Peples"); }), Lines{});
    EXPECT_FALSE(c.mission().isInvoking()) << "nothing scheduled";
    c.mission().TextRandom = {};
    // Here the zone button is armed before the board is needed. That part of the step therefore
    // stands, while the hiding of the plea, which would come after it, is never scheduled.
    EXPECT_EQ(c.changesOf([&] { c.press("SelectZone_Button"); }), Lines{"SelectZone=armed"});
    EXPECT_FALSE(c.mission().isInvoking("TextFalse"));
    // The errors are compared unsorted, so they must appear once each and in the order of the two
    // calls.
    EXPECT_EQ(c.errors(), (Lines{"The field DoorPeople of XrayMission has not been assigned (object MissionTrigger)",
                                 "The field TextRandom of XrayMission has not been assigned (object MissionTrigger)"}));
}

// ---- the plea board ----------------------------------------------------------------------------

namespace {

// A scene with nothing but the board, its text slots and a button. The seed is set ahead of the
// load because the first shuffle happens while the scene comes up. The Shuffle button is always
// present but is bound to the board just when "button" is true.
struct Board : missiontest::SceneGame {
    explicit Board(int slots, std::optional<int> lang, std::uint64_t seed = 1, bool button = false) {
        rt.random().seed(seed);
        if (lang) rt.prefs().setInt("LangTivSave", *lang);
        std::string list, objects;
        for (int i = 0; i < slots; ++i) {
            list += std::string(i ? ", " : "") + "\"Canvas/S" + std::to_string(i) + "\"";
            objects += R"(, {"name": "S)" + std::to_string(i) + R"(", "components": [{"type": "Text", "text": "-"}]})";
        }
        rt.content().addScene("Board", std::string(R"({"objects": [
  {"name": "Board", "components": [{"type": "PhraseRandomizer", "textSlots": [)") + list + "]" +
                                            (button ? R"(, "shuffleButton": "Canvas/Shuffle")" : "") + R"(}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Shuffle", "components": [{"type": "Button"}]})" + objects + "]}]}");
        rt.scenes().loadScene("Board");
        rt.scenes().processRequests();
        missiontest::frames(rt, 1);
    }
    PhraseRandomizer& board() { return *missiontest::find(rt, "Board")->getComponent<PhraseRandomizer>(); }
    Lines slots(int n) {
        Lines out;
        for (int i = 0; i < n; ++i)
            out.push_back(missiontest::find(rt, "Canvas/S" + std::to_string(i))->getComponent<engine::Text>()->text());
        return out;
    }
};

}  // namespace

// Every plea lands in a slot, none twice, in the stored language (English for anything but 0),
// and slots beyond the five keep their text.
TEST(PhraseRandomizer, FillsTheSlotsWithTheShuffledPleasOfTheStoredLanguage) {
    struct Row {
        std::optional<int> lang;
        Lines pleas;
        const char* logged;
    };
    const std::vector<Row> rows = {
        {std::nullopt, PhraseRandomizer::defaultRussian(), "Language: Russian"},
        {0, PhraseRandomizer::defaultRussian(), "Language: Russian"},
        {1, PhraseRandomizer::defaultEnglish(), "Language: English"},
        {2, PhraseRandomizer::defaultEnglish(), "Language: English"},
    };
    for (const Row& r : rows) {
        const std::string at = r.lang ? std::to_string(*r.lang) : "unset";
        // Six slots for five pleas: the sixth must keep its "-". Once it is removed, comparing the
        // sorted lists shows that every plea appears exactly once, in whatever order.
        Board b(6, r.lang);
        Lines shown = b.slots(6);
        EXPECT_EQ(shown.back(), "-") << at;
        shown.pop_back();
        EXPECT_EQ(sorted(shown), sorted(r.pleas)) << at;
        EXPECT_TRUE(b.capture.contains(r.logged)) << at;
        EXPECT_TRUE(b.capture.lines(engine::LogLevel::Error).empty()) << at;
    }
    Board few(3, 1);
    const Lines english = PhraseRandomizer::defaultEnglish();
    // Sorting puts equal texts next to each other, which std::unique needs, as it detects adjacent
    // duplicates only.
    Lines three = sorted(few.slots(3));
    for (const std::string& plea : three)
        EXPECT_NE(std::find(english.begin(), english.end(), plea), english.end()) << plea;
    EXPECT_EQ(std::unique(three.begin(), three.end()), three.end()) << "no plea twice";
}

TEST(PhraseRandomizer, TheOrderFollowsTheSeedAndTheButtonReshuffles) {
    EXPECT_EQ(Board(5, 1, 7).slots(5), Board(5, 1, 7).slots(5)) << "the same seed, the same order";
    Board b(5, 0, 7, true);
    const Lines first = b.slots(5);
    bool changed = false;
    // One click may happen to deal the same order again, a 1 in 120 chance for five pleas, so up
    // to ten are tried before the test gives up.
    for (int i = 0; i < 10 && !changed; ++i) {
        missiontest::find(b.rt, "Canvas/Shuffle")->getComponent<engine::Button>()->click();
        changed = b.slots(5) != first;
    }
    EXPECT_TRUE(changed) << "a click shuffles again";
}

// Fisher–Yates over the game's random source: each element reaches each place about equally
// often, the element's own place included, and a list of one or none stays as it is.
TEST(PhraseRandomizer, ShuffleIsUniform) {
    // The board has no slots because just its Shuffle method is used. The fixed seed makes the
    // counts below the same on every run.
    Board b(0, 0, 42);
    constexpr int kRuns = 6000;
    std::array<std::array<int, 5>, 5> placed{};
    for (int run = 0; run < kRuns; ++run) {
        std::vector<std::string> list = {"0", "1", "2", "3", "4"};
        b.board().Shuffle(list);
        // The digit is the element's original place, so "2" found in slot 0 adds one to
        // placed[2][0].
        for (std::size_t slot = 0; slot < list.size(); ++slot) ++placed[static_cast<std::size_t>(list[slot][0] - '0')][slot];
    }
    for (std::size_t e = 0; e < 5; ++e)
        for (std::size_t slot = 0; slot < 5; ++slot) {
            // Each count should be near 6000 / 5 = 1200 and has to lie strictly between 960 and
            // 1440. A shuffle that never left an element in its own place would give 0 there and
            // about 1500 elsewhere, breaking both limits.
            EXPECT_GT(placed[e][slot], kRuns / 5 * 8 / 10) << e << " in " << slot;
            EXPECT_LT(placed[e][slot], kRuns / 5 * 12 / 10) << e << " in " << slot;
        }
    std::vector<std::string> none, one = {"only"};
    b.board().Shuffle(none);
    b.board().Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<std::string>{"only"});
}

// ---- the render queue --------------------------------------------------------------------------

TEST(Make, KeepsItsOwnMaterialInQueue3002EveryFrame) {
    engine::Runtime rt;
    engine::LogCapture capture(rt.log());
    // The test keeps its own pointer to the shared material so that it can check afterwards that
    // its queue is untouched.
    auto shared = std::make_shared<engine::Material>(nullptr, "Glass");
    SceneObject& glass = rt.createObject("Glass");
    auto* renderer = glass.addComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(shared);
    glass.addComponent<Make>();
    // An object with the script but no renderer, to exercise the error path alongside the normal
    // one.
    SceneObject& bare = rt.createObject("Bare");
    bare.addComponent<Make>();
    missiontest::frames(rt, 2);
    EXPECT_EQ(renderer->material()->renderQueue(), 3002);
    EXPECT_EQ(renderer->material()->name(), "Glass (Instance)");
    EXPECT_EQ(shared->renderQueue(), 2000) << "the shared material is left alone";
    // A value that is neither the default 2000 nor 3002, so the next frame has to write the queue
    // again for the check to pass.
    renderer->material()->setRenderQueue(2450);
    missiontest::frames(rt, 1);
    EXPECT_EQ(renderer->material()->renderQueue(), 3002) << "set again each frame";
    // Six frames have run by now, yet the object without a renderer may have logged its error a
    // single time.
    missiontest::frames(rt, 3);
    EXPECT_EQ(capture.lines(engine::LogLevel::Error), Lines{"The object of Make has no Renderer (object Bare)"})
        << "told once";
}

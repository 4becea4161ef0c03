#include <gtest/gtest.h>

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
#include "engine/render/TextMesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/Club_Mission.h"
#include "packages/waypoint/WaypointHud.h"
#include "tests/gameplay/missions/MissionTestKit.h"

namespace {

using engine::SceneObject;
using missiontest::Lines;
using missiontest::sorted;

using missiontest::at;
using missiontest::Beat;
using missiontest::num;

// The goal marker sits under a parent that is moved, so its local position is what counts.
std::string clubScene(int startStep) {
    return R"({"objects": [
  {"name": "Hud", "components": [{"type": "WaypointHud", "markers": [{"target": "Goals/Target"}]}]},
  {"name": "Mission", "components": [
     {"type": "BoxCollider", "isTrigger": true},
     {"type": "Club_Mission", "tiv": )" +
           std::to_string(startStep) + R"(, "Girl": "Girl", "Robot_Button": "Canvas/RobotButton",
      "Target": "Goals/Target", "Door_Button": "Canvas/DoorButton", "Dialog": "Canvas/Dialog",
      "Yes_No_Button": "Canvas/YesNo", "Txt": "Canvas/Dialog/Line", "Time_Animator": "Canvas/Clock",
      "Tokos_Button": "Canvas/HackButton", "Cam": "HackCam", "Laser": "Laser", "Mard_Button": "Canvas/ManButton",
      "Girl_Group": "Girls", "Money": "Money", "Mission_Completed": "Canvas/Completed",
      "RobotNumbers": "Canvas/RobotNumbers", "ExitTarget": "ExitTarget", "countdownText": "Percent"}]},
  {"name": "Goals", "position": [100, 0, 0], "children": [{"name": "Target", "position": [1, 2, 3]}]},
  {"name": "Girl", "components": [{"type": "Animator"}]},
  {"name": "Girls", "position": [5, 0, 5], "rotation": [0, 40, 0]},
  {"name": "Player", "tag": "dambul", "components": [{"type": "BoxCollider"}]},
  {"name": "Robot", "tag": "MyRobot", "components": [{"type": "BoxCollider"}]},
  {"name": "Stranger", "tag": "Vehicle", "components": [{"type": "BoxCollider"}]},
  {"name": "HackCam", "active": false},
  {"name": "Laser"},
  {"name": "Money", "active": false},
  {"name": "ExitTarget", "active": false},
  {"name": "Percent", "components": [{"type": "TextMesh", "text": "0%"}]},
  {"name": "Canvas", "children": [
     {"name": "Dialog", "active": false, "components": [{"type": "Animator"}], "children": [
        {"name": "Line", "components": [{"type": "Text", "text": "..."}]}]},
     {"name": "YesNo", "active": false},
     {"name": "DoorButton", "active": false},
     {"name": "RobotButton", "active": false},
     {"name": "HackButton", "active": false},
     {"name": "ManButton", "active": false},
     {"name": "Completed", "active": false},
     {"name": "RobotNumbers", "active": false},
     {"name": "Clock", "components": [{"type": "Animator", "enabled": false}]}]}
]})";
}

class ClubGame : public missiontest::SceneGame {
public:
    explicit ClubGame(int startStep = 0, std::optional<int> lang = std::nullopt) {
        if (lang) rt.prefs().setInt("LangTivSave", *lang);
        rt.content().addScene("Club", clubScene(startStep));
        rt.scenes().loadScene("Club");
        rt.scenes().processRequests();
        frame();
    }
    Club_Mission& club() { return *object("Mission")->getComponent<Club_Mission>(); }
    engine::Collider& collider(const std::string& who) { return *object(who)->getComponent<engine::Collider>(); }
    void enter(const std::string& who) { rt.dispatchTriggerEnter(club().object(), collider(who)); }
    void leave(const std::string& who) { rt.dispatchTriggerExit(club().object(), collider(who)); }

    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> s;
        Club_Mission& c = club();
        s["tiv"] = std::to_string(c.tiv);
        s["Sit"] = object("Girl")->getComponent<engine::Animator>()->getBool("Sit") ? "yes" : "no";
        SceneObject* panel = object("Canvas/Dialog");
        auto* panelAnimator = panel->getComponent<engine::Animator>();
        s["panel"] = panel->activeSelf() ? "shown" : "hidden";
        s["panel animator"] = panelAnimator->enabled() ? "on" : "off";
        s["panel state"] = panelAnimator->currentState();
        s["line"] = object("Canvas/Dialog/Line")->getComponent<engine::Text>()->text();
        for (const char* o : {"Canvas/YesNo", "Canvas/DoorButton", "Canvas/RobotButton", "Canvas/HackButton",
                              "Canvas/ManButton", "Canvas/Completed", "Canvas/RobotNumbers", "HackCam", "Laser", "Money",
                              "ExitTarget", "Goals/Target"})
            s[o] = object(o)->activeSelf() ? "shown" : "hidden";
        s["goal"] = at(object("Goals/Target")->transform().localPosition());
        engine::Transform& girls = object("Girls")->transform();
        s["girls"] = at(girls.position()) + " yaw " + num(girls.rotation().eulerAngles().y);
        s["percent"] = object("Percent")->getComponent<engine::TextMesh>()->text();
        s["clock"] = object("Canvas/Clock")->getComponent<engine::Animator>()->enabled() ? "on" : "off";
        s["TivSave"] = rt.prefs().hasKey("TivSave") ? std::to_string(rt.prefs().getInt("TivSave")) : "absent";
        s["marker 0"] = WaypointHud::current(rt)->isHidden(0) ? "hidden" : "shown";
        return s;
    }
    Lines changesOf(const std::function<void()>& move) {
        return missiontest::changesOf([this] { return snapshot(); }, move);
    }
};

// A beat: "enter WHO", "leave WHO", an operation's name, or "wait S".
void perform(ClubGame& g, const std::string& what) {
    Club_Mission& c = g.club();
    if (what.starts_with("enter ")) g.enter(what.substr(6));
    else if (what.starts_with("leave ")) g.leave(what.substr(6));
    else if (what.starts_with("wait ")) g.run(std::stof(what.substr(5)));
    else if (what == "Dialog_Yes") c.Dialog_Yes();
    else if (what == "Target_3") c.Target_3();
    else if (what == "Target_4") c.Target_4();
    else if (what == "bul_false") c.bul_false();
    else if (what == "bul_true") c.bul_true();
    else if (what == "Cam_false") c.Cam_false();
    else FAIL() << "unknown beat " << what;
}

void play(ClubGame& g, const std::vector<Beat>& beats) { missiontest::playBeats(g, beats, perform); }

}  // namespace

// The first chain from the girl's offer to the way back to town, step by step, with what each
// contact, button and delay changes and the two stored values of "TivSave".
TEST(Club_Mission, TheFirstChainRunsFromTheTicketToTheWayBackToTown) {
    const std::vector<Beat> beats = {
        // Any collider starts the offer; the answers come 2 s later, with the panel's animator off.
        {"enter Stranger", {"Sit=yes", "panel=shown", "panel state=Dialog_Talk", "line=Want to buy an entry ticket?"}},
        {"wait 1.95", {}},
        {"wait 0.1", {"Canvas/YesNo=shown", "panel animator=off"}},
        {"Dialog_Yes",
         {"panel animator=on", "panel state=Dialog_Talk 0", "line=Welcome to Night club", "Canvas/YesNo=hidden",
          "goal=(7.896, 7.086, 41.556)", "tiv=1"}},
        {"enter Stranger", {"Canvas/DoorButton=shown"}},
        {"Target_3",
         {"panel state=Dialog_Talk", "line=Call Spider Robot", "Canvas/DoorButton=hidden", "goal=(22.950, 7.084, 35.920)",
          "tiv=2"}},
        {"enter Stranger", {"Canvas/RobotButton=shown"}},
        {"Target_4",
         {"line=Go to the Target", "girls=(65.792, -8.450, -54.800) yaw 82.488", "goal=(23.160, 7.075, 22.265)", "tiv=3"}},
        // Step 3 moves the goal and shows the hack button in the same contact.
        {"enter Stranger", {"goal=(27.642, 7.086, -11.700)", "tiv=4", "Canvas/HackButton=shown"}},
        {"bul_false", {}},
        {"wait 10", {"percent=50%", "clock=on"}},
        // Paused, the progress keeps its value; held again, it goes on from there.
        {"bul_true", {"clock=off"}},
        {"wait 3", {}},
        {"bul_false", {}},
        {"wait 10.05", {"percent=100%", "Canvas/HackButton=hidden", "HackCam=shown", "line=go get the money",
                       "Laser=hidden", "Canvas/RobotButton=hidden", "Money=shown"}},
        {"wait 1.9", {}},
        {"wait 0.1", {"HackCam=hidden", "Canvas/ManButton=shown", "girls=(79.962, -8.375, 16.521) yaw 0.000",
                      "line=Go and collect all the money", "goal=(23.625, 7.086, -13.348)", "tiv=5"}},
        // Only the player takes the money; the chain then ends in the same contact.
        {"enter Robot", {}},
        {"enter Stranger", {}},
        {"enter Player",
         {"Money=hidden", "Canvas/Completed=shown", "marker 0=hidden", "TivSave=12", "line=That's it, go back to town.",
          "goal=(8.140, 7.084, 46.360)", "ExitTarget=shown", "tiv=12"}},
        {"enter Player", {}},
        {"leave Player", {}},
    };
    ClubGame g;
    play(g, beats);
    EXPECT_TRUE(g.errors().empty()) << g.errors().front();
}

// "TivSave" 11 is stored when the money is taken, before the same contact stores 12.
TEST(Club_Mission, TakingTheMoneyStoresElevenThenTwelve) {
    ClubGame g(0);
    g.club().tiv = 5;
    std::vector<std::string> written;
    g.rt.trace().addSink([&](std::string_view kind, std::string_view line) {
        if (kind == "pref") written.emplace_back(line);
    });
    WaypointHud::current(g.rt)->setHidden(0, false);
    g.enter("Player");
    EXPECT_EQ(written, (Lines{"TivSave = 11", "TivSave = 12"}));
    EXPECT_TRUE(WaypointHud::current(g.rt)->isHidden(0));
    EXPECT_TRUE(g.object("Goals/Target")->activeSelf()) << "row 11 shows the goal again";
}

// The robot chain: briefing, calling the spiderbot, the robots (goal and marker hidden until the
// robot count shows them), the robot at the goal, the hack, more money and back to town. It
// never stores 11.
TEST(Club_Mission, TheRobotChainRunsFromTheBriefingToTheEnd) {
    const std::vector<Beat> beats = {
        {"enter Robot", {}},
        {"enter Player",
         {"panel=shown", "panel state=Dialog_Talk",
          "line=Sam, there are dirty robots on the sides of the building, go and destroy them with your robot.",
          "goal=(9.340, 7.084, 40.380)", "tiv=7"}},
        {"enter Player",
         {"Canvas/RobotButton=shown", "line=Sam, Call the Spiderbot and blow up the five robots.",
          "Canvas/RobotNumbers=shown", "goal=(22.023, 7.084, 52.237)", "tiv=8"}},
        // The robot moves step 8 on as well as the player.
        {"enter Robot",
         {"line=Blow up 5 robots", "Goals/Target=hidden", "marker 0=hidden", "goal=(15.378, 7.084, 53.940)", "tiv=9"}},
        // At step 9 only the robot.
        {"enter Player", {}},
        {"enter Robot",
         {"marker 0=shown", "line=Well done, now go to the bar and crack the code.", "Canvas/RobotNumbers=hidden",
          "Canvas/HackButton=shown", "Goals/Target=shown", "tiv=10"}},
        {"bul_false", {}},
        {"wait 20",
         {"percent=100%", "Canvas/HackButton=hidden", "HackCam=shown", "line=go get the money", "Laser=hidden",
          "Canvas/RobotButton=hidden", "Money=shown"}},
        {"wait 2.05",
         {"HackCam=hidden", "Canvas/ManButton=shown", "line=Go get the more money", "goal=(0.407, 7.086, 70.719)",
          "tiv=11"}},
        {"enter Robot", {}},
        {"enter Player",
         {"line=That's it, go back to town.", "goal=(8.140, 7.084, 46.360)", "ExitTarget=shown", "TivSave=12",
          "tiv=12"}},
        {"enter Player", {}},
    };
    ClubGame g(6);
    play(g, beats);
    EXPECT_TRUE(g.errors().empty());
}

// Leaving at the offer stands the girl up and hides the panel and answers, but the answers on
// their way still come when the delay ends, with the panel hidden.
TEST(Club_Mission, LeavingTheOfferKeepsThePendingAnswers) {
    const std::vector<Beat> beats = {
        {"enter Player", {"Sit=yes", "panel=shown", "panel state=Dialog_Talk", "line=Want to buy an entry ticket?"}},
        {"wait 1", {}},
        {"leave Player", {"Sit=no", "panel=hidden"}},
        {"wait 1.05", {"Canvas/YesNo=shown", "panel animator=off"}},
        {"leave Player", {"Canvas/YesNo=hidden"}},
    };
    ClubGame g;
    play(g, beats);
    EXPECT_EQ(g.club().tiv, 0);
}

// Leaving the hack spot hides the hack button but the hack runs on; a press after the progress
// passed 100 completes it again at the next frame, and that second camera cut finds step 5.
TEST(Club_Mission, TheHackRunsOnAfterLeavingAndCompletesAgainOncePastTheEnd) {
    ClubGame g;
    g.club().tiv = 4;
    g.enter("Player");
    g.club().bul_false();
    g.run(1.0f);
    EXPECT_EQ(g.changesOf([&] { g.leave("Player"); }), Lines{"Canvas/HackButton=hidden"});
    g.run(19.0f);
    EXPECT_TRUE(g.object("Money")->activeSelf());
    g.run(2.05f);
    ASSERT_EQ(g.club().tiv, 5);
    g.object("Money")->setActive(false);
    g.object("Laser")->setActive(true);
    g.club().bul_false();
    EXPECT_EQ(g.changesOf([&] { g.frame(); }),
              sorted({"HackCam=shown", "Laser=hidden", "Money=shown", "line=go get the money"}));
    EXPECT_EQ(g.changesOf([&] { g.run(2.05f); }), Lines{}) << "Cam_false at step 5 changes nothing";
}

// A long frame carries the shown progress past 100.
TEST(Club_Mission, ALongFrameShowsTheProgressPastOneHundred) {
    ClubGame g;
    g.club().tiv = 4;
    g.club().currntTime = 99.0f;
    g.club().bul_false();
    g.rt.advance(0.3f);  // 1.5 %
    EXPECT_EQ(g.object("Percent")->getComponent<engine::TextMesh>()->text(), "101%");
    EXPECT_TRUE(g.club().Time_bul);
}

TEST(Club_Mission, TheLinesFollowTheStoredLanguageAndTwoStayEnglish) {
    struct Row {
        std::optional<int> lang;
        std::string offer, welcome, hackDone, moreMoney;
    };
    const std::vector<Row> rows = {
        {std::nullopt, "Want to buy an entry ticket?", "Welcome to Night club", "go get the money", "Go get the more money"},
        {0, "Want to buy an entry ticket?", "Welcome to Night club", "go get the money", "Go get the more money"},
        {1, "Хотите купить входной билет?", "Добро пожаловать в ночной клуб", "go get the money", "Go get the more money"},
        {2, "...", "...", "go get the money", "Go get the more money"},
    };
    for (const Row& r : rows) {
        ClubGame g(0, r.lang);
        auto line = [&] { return g.object("Canvas/Dialog/Line")->getComponent<engine::Text>()->text(); };
        g.enter("Player");
        EXPECT_EQ(line(), r.offer) << r.lang.value_or(-1);
        g.club().Dialog_Yes();
        EXPECT_EQ(line(), r.welcome) << r.lang.value_or(-1);
        g.club().tiv = 10;
        g.club().currntTime = 100.0f;
        g.club().bul_false();
        g.frame();
        EXPECT_EQ(line(), r.hackDone) << r.lang.value_or(-1);
        g.run(2.05f);
        EXPECT_EQ(line(), r.moreMoney) << r.lang.value_or(-1);
    }
}

// The camera cut's end at another step, and entries at the final steps, change nothing.
TEST(Club_Mission, StepsWithoutARowChangeNothing) {
    for (int step : {0, 1, 2, 3, 5, 6, 7, 8, 9, 11, 12}) {
        ClubGame g(step);
        EXPECT_EQ(g.changesOf([&] { g.club().Cam_false(); }), Lines{}) << "Cam_false at step " << step;
    }
    for (int step : {10, 12}) {
        ClubGame g(step);
        EXPECT_EQ(g.changesOf([&] {
            g.enter("Player");
            g.enter("Robot");
            g.leave("Player");
        }),
                  Lines{})
            << "step " << step;
    }
}

// A missing reference stops the row at its point of use and keeps the step, so the next contact
// runs it again.
TEST(Club_Mission, AMissingReferenceStopsTheRowAndKeepsTheStep) {
    ClubGame g(6);
    engine::Handle<engine::SceneObject> door = g.club().Door_Button;
    g.club().Door_Button = nullptr;
    g.enter("Player");
    EXPECT_EQ(g.club().tiv, 6);
    EXPECT_EQ(g.errors(), Lines{"The field Door_Button of Club_Mission has not been assigned (object Mission)"});
    g.club().Door_Button = door;
    g.enter("Player");
    EXPECT_EQ(g.club().tiv, 7);
}

// An unset label stops a row only where a line would be set on it: with a language that sets
// none, the welcome still hides the answers, moves the goal and the step on; the hack's English
// line is set in any language, so its end stops there (the laser stays).
TEST(Club_Mission, AnUnsetLabelStopsOnlyWhereALineIsSet) {
    const std::string unset = "The field Txt of Club_Mission has not been assigned (object Mission)";
    struct Row {
        int lang;
        int stepAfterYes;
        Lines errorsAfterYes;
    };
    const std::vector<Row> rows = {{0, 0, {unset}}, {1, 0, {unset}}, {2, 1, {}}};
    for (const Row& r : rows) {
        ClubGame g(0, r.lang);
        g.club().Txt = nullptr;
        g.object("Canvas/YesNo")->setActive(true);
        g.club().Dialog_Yes();
        EXPECT_EQ(g.club().tiv, r.stepAfterYes) << "lang " << r.lang;
        EXPECT_EQ(g.object("Canvas/YesNo")->activeSelf(), r.stepAfterYes == 0) << "lang " << r.lang;
        EXPECT_EQ(g.errors(), r.errorsAfterYes) << "lang " << r.lang;

        g.club().tiv = 10;
        g.club().currntTime = 100.0f;
        g.club().bul_false();
        g.frame();
        EXPECT_TRUE(g.object("Laser")->activeSelf()) << "lang " << r.lang;
        EXPECT_EQ(g.errors().back(), unset) << "lang " << r.lang;
    }
}

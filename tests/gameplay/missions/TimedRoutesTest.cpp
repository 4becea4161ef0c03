/*
 * Plays the timed routes on a scene built from JSON, with trigger entries, button clicks and
 * frames all issued by the test. Five zones share one start button, one gate and one timer.
 * Entering a zone binds the button, clicking it places the car and shows the gate and timer, and
 * each gate entry by the player's car moves the gate and adds time until the last one completes
 * the route. The timer only runs when a frame passes, so checks made before the next frame see
 * exact values. Each test builds its own runtime, and expected money starts from the 1000 a new
 * wallet holds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/Mission_Start_Trigger.h"
#include "gameplay/missions/Time_Mission.h"
#include "gameplay/missions/Timeing.h"
#include "packages/waypoint/WaypointHud.h"
#include "shell/economy/Point.h"
#include "tests/support/ScenePath.h"

using namespace engine;

namespace {

// Entrants carry colliders without bodies, so the physics step never pairs them with the static
// triggers: every entry in these tests is one the test makes.
std::string zone(const char* name, int route) {
    // StartButton and ActionButton name the same object, so the button a zone shows is also the
    // one it binds. All zones share it, together with the gate and the timer, which is why the
    // entry order of zones matters in the tests.
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "BoxCollider", "isTrigger": true},
     {"type": "Mission_Start_Trigger", "StartButton": "Canvas/StartButton", "ActionButton": "Canvas/StartButton",
      "Time_Mission_Script": "Gate", "Time_Cucadrich": "Canvas/Timer", "race_tiv_but": )" +
           std::to_string(route) + "}]}";
}

// The five entrants each vary one thing: Car has the right tag and status, Traffic and Parked have
// another status, Walker has no Vehicle, and Stranger has status Player under another tag. Gate,
// timer, button and panels start inactive, so a test that finds one shown knows the code under
// test did it.
std::string cityScene() {
    return R"({"objects": [
  {"name": "Car", "tag": "Player", "position": [0, -500, 0], "components": [
     {"type": "BoxCollider"}, {"type": "Vehicle", "status": "Player"}]},
  {"name": "Traffic", "tag": "Player", "position": [0, -600, 0], "components": [
     {"type": "BoxCollider"}, {"type": "Vehicle", "status": "AI"}]},
  {"name": "Parked", "tag": "Player", "position": [0, -700, 0], "components": [
     {"type": "BoxCollider"}, {"type": "Vehicle", "status": "EmptyOn"}]},
  {"name": "Walker", "tag": "Player", "position": [0, -800, 0], "components": [{"type": "BoxCollider"}]},
  {"name": "Stranger", "tag": "Vehicle", "position": [0, -900, 0], "components": [
     {"type": "BoxCollider"}, {"type": "Vehicle", "status": "Player"}]},
  {"name": "Wallet", "components": [{"type": "Point"}]},
  {"name": "Hud", "components": [{"type": "WaypointHud", "markers": [{"target": "Car"}, {"target": "Gate", "hidden": true}]}]},
  )" + zone("Zone1", 1) + ",\n" + zone("Zone2", 2) + ",\n" + zone("Zone3", 3) + ",\n" + zone("Zone0", 0) + ",\n" +
           zone("Zone4", 4) + R"(,
  {"name": "Gate", "active": false, "position": [0, 300, 0], "components": [{"type": "BoxCollider", "isTrigger": true},
     {"type": "Time_Mission", "Target": "Gate", "Mission_Completed": "Canvas/Completed", "Time": "Canvas/Timer", "Hud": "Hud"}]},
  {"name": "CarCanvas"},
  {"name": "Canvas", "children": [
     {"name": "StartButton", "active": false, "components": [{"type": "Button"}]},
     {"name": "Timer", "active": false, "components": [
        {"type": "Timeing", "MissionFailed": "Canvas/Failed", "Canvas": "CarCanvas", "timeText": "Canvas/Timer/Text",
         "TimeEnding": "Canvas/Timer/Warning", "missionTime": 100}], "children": [
        {"name": "Text", "components": [{"type": "Text"}, {"type": "Animator"}]},
        {"name": "Warning", "active": false, "components": [{"type": "AudioSource"}]}]},
     {"name": "Failed", "active": false},
     {"name": "Completed", "active": false, "components": [{"type": "Animator"}]}]}
]})";
}

// The city with the routes, open for one frame, frames of exactly 0.25 s (binary-exact sums).
class City : public ::testing::Test {
protected:
    Runtime rt;
    // Built from the runtime's log, so it has to be declared after rt; members are constructed in
    // declaration order and destroyed in reverse.
    LogCapture capture{rt.log()};

    City() {
        // The only scene registered, hence index 0 below. The request is processed at once, and
        // one frame is run before the test body begins.
        rt.content().addScene("City", cityScene());
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        frame();
    }
    void frame() { rt.advance(0.25f); }

    SceneObject& object(const std::string& path) { return objectAt(rt, path); }
    bool shown(const char* path) { return object(path).activeSelf(); }
    Time_Mission& gate() { return *object("Gate").getComponent<Time_Mission>(); }
    Timeing& timer() { return *object("Canvas/Timer").getComponent<Timeing>(); }
    Button& startButton() { return *object("Canvas/StartButton").getComponent<Button>(); }
    std::string countdown() { return object("Canvas/Timer/Text").getComponent<Text>()->text(); }
    // Index 1 is the second entry of the Hud's marker list, the one that targets Gate and starts
    // hidden; index 0 follows the car.
    bool markerShown() { return !object("Hud").getComponent<WaypointHud>()->isHidden(1); }

    // Sends the event straight to the trigger's object, so nobody has to move or overlap. The
    // entrant must carry a Collider, because the pointer is dereferenced.
    void enter(const char* trigger, const char* who) {
        rt.dispatchTriggerEnter(object(trigger), *object(who).getComponent<Collider>());
    }
    void leave(const char* trigger, const char* who) {
        rt.dispatchTriggerExit(object(trigger), *object(who).getComponent<Collider>());
    }
    // The player's car drives into a zone and its button is pressed.
    void startRoute(const char* zoneName) {
        // The entry has to come first: it is what binds the listener that the click then runs.
        enter(zoneName, "Car");
        startButton().click();
    }
    // Enters the same gate object again and again without leaving it. Each entry is one step of
    // the route, so reachGate(3) on a fresh Zone1 run leaves the step at 3.
    void reachGate(int times = 1) {
        for (int i = 0; i < times; ++i) enter("Gate", "Car");
    }
};

// Compares directions instead of angles, so equal headings written differently still match: yaw
// 277.1 and yaw -82.9 give the same forward vector. The forward y is not compared.
void expectAt(const SceneObject& o, const Vector3& p, float yaw) {
    const Vector3 at = o.transform().position();
    EXPECT_NEAR(at.x, p.x, 1e-3f);
    EXPECT_NEAR(at.y, p.y, 1e-3f);
    EXPECT_NEAR(at.z, p.z, 1e-3f);
    const Vector3 forward = o.transform().forward();
    const Quaternion expected = Quaternion::euler({0.0f, yaw, 0.0f});
    const Vector3 wanted = expected * Vector3::forward();
    EXPECT_NEAR(forward.x, wanted.x, 1e-4f) << "yaw " << yaw;
    EXPECT_NEAR(forward.z, wanted.z, 1e-4f) << "yaw " << yaw;
}

struct Pose {
    Vector3 at;
    float yaw;
};

// Each route as it is driven: where the car is placed, and every place the gate stands in turn.
struct RouteRow {
    const char* zone;
    Pose car;
    // All routes share one step counter, each owning a block of it. Zone1 has 15 gates and uses
    // steps 0 to 14, Zone2 has 10 and uses 15 to 24, Zone3 has 8 and uses 25 to 32.
    int firstStep;
    // The first pose is where the gate stands right after the start, before anyone reaches it. A
    // route of n poses therefore takes n entries to finish and moves the gate n - 1 times.
    std::vector<Pose> gates;
};

// The blocks are contiguous, so a pose added to one row also changes the firstStep expected of the
// rows after it.
const RouteRow kRoutes[] = {
    {"Zone1", {{1001.5471f, 18.7f, 1070.6285f}, 275.0f}, 0,
     {{{979.56433f, 24.79f, 1072.55f}, 277.1f},    {{888.68f, 23.17f, 1095.34f}, 277.1f},
      {{806.73f, 23.17f, 1113.22f}, 277.1f},       {{773.62f, 23.17f, 1146.75f}, 23.018f},
      {{799.67f, 23.17f, 1201.63f}, 23.018f},      {{822.68f, 23.17f, 1247.38f}, 38.932f},
      {{884.6f, 23.17f, 1289.59f}, 31.954f},       {{946.59f, 23.17f, 1374.25f}, 31.954f},
      {{981.49f, 23.17f, 1430.2f}, 31.954f},       {{1004.5f, 24.7347f, 1523.3f}, 16.994f},
      {{1120.8f, 24.7347f, 1660.4f}, 68.25f},      {{1274.9f, 24.7347f, 1715.9f}, 68.25f},
      {{1453.0f, 24.7347f, 1791.5f}, 68.25f},      {{1529.86f, 24.7347f, 1755.66f}, 171.653f},
      {{1543.83f, 24.7347f, 1656.87f}, 171.653f}}},
    {"Zone2", {{570.5f, 19.0f, 1599.97f}, 55.887f}, 15,
     {{{623.04f, 24.7347f, 1641.52f}, 52.3f},     {{755.58f, 24.7347f, 1736.57f}, 52.3f},
      {{925.5f, 24.7347f, 1850.6f}, 57.463f},     {{1004.9f, 24.7347f, 1778.2f}, 160.6f},
      {{1081.9f, 24.7347f, 1583.2f}, 147.634f},   {{1151.36f, 24.7347f, 1434.05f}, 177.845f},
      {{1186.93f, 24.7347f, 1301.02f}, 84.298f},  {{1303.99f, 24.7347f, 1304.11f}, 104.376f},
      {{1311.7f, 24.7347f, 1223.82f}, 191.153f},  {{1284.92f, 24.7347f, 1130.12f}, 198.953f}}},
    {"Zone3", {{258.34f, 19.0f, 2344.34f}, 75.909f}, 25,
     {{{341.17f, 24.7347f, 2364.72f}, 77.019f},  {{603.74f, 24.7347f, 2364.81f}, 93.49f},
      {{936.2f, 24.7347f, 2332.7f}, 93.49f},     {{979.38f, 24.7347f, 2211.42f}, 180.653f},
      {{982.8f, 24.7347f, 1935.2f}, 180.653f},   {{833.56f, 24.7347f, 1787.01f}, 233.885f},
      {{769.1f, 24.7347f, 1808.25f}, 349.073f},  {{740.72f, 24.7347f, 1979.02f}, 349.073f}}},
};

class Routes : public City, public ::testing::WithParamInterface<RouteRow> {};

}  // namespace

TEST_P(Routes, EachGateMovesOnAlongTheTableAndTheLastCompletes) {
    const RouteRow& route = GetParam();
    startRoute(route.zone);
    expectAt(object("Car"), route.car.at, route.car.yaw);
    EXPECT_TRUE(shown("Canvas/Timer"));
    EXPECT_TRUE(markerShown());
    // The start itself sets the time. No frame runs anywhere in this test, so the countdown never
    // takes anything off and the sums stay exact.
    EXPECT_FLOAT_EQ(timer().currntTime, 100.0f);
    // Each pass checks the gate before entering it. For Zone2 the first pass expects step 15 at
    // the first pose, and the entry at its end sets up step 16 for the next pass. The entry of the
    // last pass completes the route.
    for (std::size_t i = 0; i < route.gates.size(); ++i) {
        SCOPED_TRACE("gate " + std::to_string(i));
        EXPECT_TRUE(shown("Gate"));
        EXPECT_EQ(gate().tiv, route.firstStep + static_cast<int>(i));
        expectAt(object("Gate"), route.gates[i].at, route.gates[i].yaw);
        reachGate();
    }
    // Every gate but the last added 5 s; the last ends the route where it stands.
    const int lastStep = route.firstStep + static_cast<int>(route.gates.size()) - 1;
    EXPECT_EQ(gate().tiv, lastStep);
    // Zone1 ends at 100 + 5 * 14 = 170, Zone2 at 100 + 5 * 9 = 145 and Zone3 at 100 + 5 * 7 = 135.
    EXPECT_FLOAT_EQ(timer().currntTime, 100.0f + 5.0f * static_cast<float>(route.gates.size() - 1));
    EXPECT_FALSE(shown("Gate"));
    EXPECT_FALSE(shown("Canvas/Timer"));
    EXPECT_FALSE(markerShown());
    EXPECT_FALSE(timer().missionStarted);
    EXPECT_TRUE(shown("Canvas/Completed"));
    EXPECT_EQ(object("Canvas/Completed").getComponent<Animator>()->currentState(), "Dialog_Mission_Completed");
    // The wallet starts at 1000 and a completion pays 4000. The stored preference has to agree
    // with the live amount.
    EXPECT_EQ(Point::money(rt), 5000);
    EXPECT_EQ(rt.prefs().getInt("player_money"), 5000);
    EXPECT_TRUE(capture.entries().empty());
}

INSTANTIATE_TEST_SUITE_P(TimedRoutes, Routes, ::testing::ValuesIn(kRoutes));

// What a zone does with each entrant: the button is bound whoever enters; only the player's car
// (tagged "Player", status Player) shows it; anything tagged "Player" is remembered as the car.
struct EntryRow {
    const char* who;
    bool buttonShown;
    bool remembered;
};

class ZoneEntry : public City, public ::testing::WithParamInterface<EntryRow> {};

TEST_P(ZoneEntry, ShowsTheButtonOnlyForThePlayersCarAndBindsItForAnyone) {
    const EntryRow& row = GetParam();
    enter("Zone2", row.who);
    EXPECT_EQ(shown("Canvas/StartButton"), row.buttonShown);
    Mission_Start_Trigger& z = *object("Zone2").getComponent<Mission_Start_Trigger>();
    // Stranger leaves the reference null: its status is right, but only the tag decides who is
    // remembered.
    EXPECT_EQ(z.Car.get(), row.remembered ? &object(row.who) : nullptr);
    EXPECT_EQ(startButton().onClick.listenerCount(), 1u);
    // Pressed as if the button were up from an earlier entry: the route starts, and the car is
    // placed only when the zone remembers one (else the press stops there with the engine's error).
    object("Canvas/StartButton").setActive(true);
    startButton().click();
    // Holds for Stranger too, so the step is set before the press gets to placing the car.
    EXPECT_EQ(gate().tiv, 15);
    // The timer is shown after the car is placed, so a press that stops at the missing car leaves
    // it hidden.
    EXPECT_EQ(shown("Canvas/Timer"), row.remembered);
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), row.remembered ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(TimedRoutes, ZoneEntry,
                         ::testing::Values(EntryRow{"Car", true, true}, EntryRow{"Traffic", false, true},
                                           EntryRow{"Parked", false, true}, EntryRow{"Walker", false, true},
                                           EntryRow{"Stranger", false, false}));

TEST_F(City, EachEntryRebindsTheButtonToTheLatestZone) {
    enter("Zone1", "Car");
    enter("Zone3", "Stranger");
    enter("Zone2", "Traffic");
    // One listener after three entries means each zone removes the earlier binding instead of
    // adding to it. With three left, one click would start three routes.
    EXPECT_EQ(startButton().onClick.listenerCount(), 1u);
    startButton().click();
    EXPECT_EQ(gate().tiv, 15);
    // The car is placed by the zone that remembered it: zone 2 saw only the traffic car.
    expectAt(object("Traffic"), {570.5f, 19.0f, 1599.97f}, 55.887f);
}

TEST_F(City, AZoneOfNoRouteUnbindsTheButtonAndBindsNothing) {
    // The two values just outside the routes 1 to 3.
    for (const char* z : {"Zone0", "Zone4"}) {
        SCOPED_TRACE(z);
        // Gives the button a listener first, so the zero below shows a removal and not merely that
        // nothing was ever bound.
        enter("Zone1", "Car");
        enter(z, "Car");
        // Showing the button depends on who enters, not on the zone's route number, so it comes up
        // with nothing to do.
        EXPECT_TRUE(shown("Canvas/StartButton"));
        EXPECT_EQ(startButton().onClick.listenerCount(), 0u);
        startButton().click();
        EXPECT_FALSE(shown("Gate"));
        EXPECT_FALSE(shown("Canvas/Timer"));
    }
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(City, LeavingHidesTheButtonWhenTheRememberedCarIsThePlayers) {
    enter("Zone1", "Car");
    // Stranger is not tagged "Player", so its exit is ignored whatever car is remembered.
    leave("Zone1", "Stranger");
    EXPECT_TRUE(shown("Canvas/StartButton"));
    // Any "Player" leaving counts while the remembered car is the player's.
    leave("Zone1", "Traffic");
    EXPECT_FALSE(shown("Canvas/StartButton"));
    // Raised by hand because the traffic car's entry does not show it.
    object("Canvas/StartButton").setActive(true);
    // Replaces the remembered car with one whose status is AI. The exit of the real car then fails
    // the check on the remembered one, and the button stays up.
    enter("Zone1", "Traffic");
    leave("Zone1", "Car");
    EXPECT_TRUE(shown("Canvas/StartButton"));
}

TEST_F(City, OnlyThePlayersCarMovesTheGate) {
    startRoute("Zone1");
    for (const char* who : {"Traffic", "Parked", "Walker", "Stranger"}) enter("Gate", who);
    EXPECT_EQ(gate().tiv, 0);
    EXPECT_FLOAT_EQ(timer().currntTime, 100.0f);
    expectAt(object("Gate"), {979.56433f, 24.79f, 1072.55f}, 277.1f);
    // The gate remembers the last entrant tagged "Player" even when it does not count the entry.
    // Stranger came after Walker but has another tag, so Walker stays.
    EXPECT_EQ(gate().Player_Car.get(), &object("Walker"));
}

TEST_F(City, TheCountdownStartsAtItsMissionTimeAndShowsWholeSeconds) {
    startRoute("Zone1");
    frame();  // the timer's set-up starts it from 100 again; this frame takes 0.25 s off
    // 100 - 0.25 = 99.75, which rounds up.
    EXPECT_EQ(countdown(), "100");
    frame();
    EXPECT_EQ(countdown(), "100");  // 99.5: halves go away from zero
    frame();
    // 99.25 is the first value that rounds down.
    EXPECT_EQ(countdown(), "99");
    EXPECT_FALSE(shown("Canvas/Timer/Warning"));
}

// One frame of 0.25 s from a given remaining time: the text, the warning and the failure.
struct TickRow {
    // Planted just before the frame, so the value judged is 0.25 lower: 10.25 is judged as 10.0.
    float before;
    const char* text;
    bool warning;
    bool failed;
};

class Countdown : public City, public ::testing::WithParamInterface<TickRow> {};

TEST_P(Countdown, BothThresholdsAreInclusive) {
    const TickRow& row = GetParam();
    startRoute("Zone1");
    // Must pass before the time is planted: the timer's set-up runs in this frame and would
    // overwrite the value with 100.
    frame();
    timer().currntTime = row.before;
    frame();
    EXPECT_EQ(shown("Canvas/Failed"), row.failed);
    // The text is written on the failing frame too, although the failure then hides the object
    // that carries it.
    EXPECT_EQ(countdown(), row.text);
    // Failing switches the warning off, so the rows at or below zero expect it hidden even though
    // they are also below ten.
    EXPECT_EQ(shown("Canvas/Timer/Warning"), row.warning);
    EXPECT_FLOAT_EQ(rt.time().timeScale(), row.failed ? 0.4f : 1.0f);
}

// After the frame the rows stand at 10.25, 10.0, 0.25, 0.0 and -3.25. The first is just above the
// warning limit and the second on it; the third is just above failure and the fourth on it. The
// last shows that a time already below zero fails as well and is displayed with its sign.
INSTANTIATE_TEST_SUITE_P(TimedRoutes, Countdown,
                         ::testing::Values(TickRow{10.5f, "10", false, false}, TickRow{10.25f, "10", true, false},
                                           TickRow{0.5f, "0", true, false}, TickRow{0.25f, "0", false, true},
                                           TickRow{-3.0f, "-3", false, true}));

TEST_F(City, GatesThatLiftTheTimeAboveTenLeaveTheWarningOn) {
    startRoute("Zone1");
    frame();
    timer().currntTime = 10.25f;
    frame();
    // The frame before brought the time to 10.0 and the warning on; two gates add 5 s each.
    reachGate(2);
    EXPECT_FLOAT_EQ(timer().currntTime, 20.0f);
    // Lets the timer tick once at 19.75, so the check covers its own update and not just the
    // gates.
    frame();
    EXPECT_TRUE(shown("Canvas/Timer/Warning"));
    // A new start switches it off.
    startRoute("Zone2");
    EXPECT_FALSE(shown("Canvas/Timer/Warning"));
}

TEST_F(City, TheTimeOutTouchesOnlyTheTimerThePanelsAndTheTimeScale) {
    startRoute("Zone1");
    reachGate(3);
    // The timer's set-up frame has to be over before the time is planted, or it would put 100
    // back.
    frame();
    timer().currntTime = 0.25f;
    frame();
    EXPECT_FLOAT_EQ(rt.time().timeScale(), 0.4f);
    EXPECT_TRUE(shown("Canvas/Failed"));
    EXPECT_FALSE(shown("CarCanvas"));
    EXPECT_FALSE(shown("Canvas/Timer/Text"));
    EXPECT_FALSE(shown("Canvas/Timer/Warning"));
    EXPECT_FALSE(timer().missionStarted);
    EXPECT_EQ(object("Canvas/Timer/Text").getComponent<Animator>()->currentState(), "New State");
    // The route stands where it was, the timer's object stays up, and the slow motion lasts.
    EXPECT_TRUE(shown("Canvas/Timer"));
    EXPECT_TRUE(shown("Gate"));
    EXPECT_EQ(gate().tiv, 3);
    EXPECT_TRUE(markerShown());
    // Forty frames of 0.25 s, ten seconds in all, in which nothing restores the scale.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_FLOAT_EQ(rt.time().timeScale(), 0.4f);
    // Still the starting amount: three gates without a completion pay nothing.
    EXPECT_EQ(Point::money(rt), 1000);
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(City, EveryCompletionPaysAgainAndTheDialogGoesNineSecondsLater) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        startRoute("Zone3");
        reachGate(8);
        // 5000 after the first run and 9000 after the second. The second run uses the same scene,
        // so it also shows that a route can start again after a completion has hidden the gate and
        // the timer.
        EXPECT_EQ(Point::money(rt), 1000 + 4000 * run);
        EXPECT_EQ(rt.prefs().getInt("player_money"), 1000 + 4000 * run);
        // 35 frames are 8.75 s, with the dialog still up; the next one reaches 9.0 s and hides it.
        for (int i = 0; i < 35; ++i) frame();
        EXPECT_TRUE(shown("Canvas/Completed"));
        frame();
        EXPECT_FALSE(shown("Canvas/Completed"));
    }
}

TEST_F(City, ARouteStartedDuringARunStartsAfresh) {
    startRoute("Zone1");
    reachGate(5);
    // Moves the clock off 100, so finding exactly 100 after the second start shows that it was
    // reset.
    frame();
    startRoute("Zone1");
    EXPECT_EQ(gate().tiv, 0);
    EXPECT_FLOAT_EQ(timer().currntTime, 100.0f);
    expectAt(object("Gate"), {979.56433f, 24.79f, 1072.55f}, 277.1f);
}

TEST_F(City, WithoutItsTimerAGateMovesButTheStepStaysForTheNextEntry) {
    startRoute("Zone1");
    // A gate entry moves the gate, then adds the time, then advances the step. Without the timer
    // it stops in the middle: the gate already stands at the second pose, but the step is still 0.
    gate().Time.reset();
    reachGate();
    EXPECT_EQ(gate().tiv, 0);
    expectAt(object("Gate"), {888.68f, 23.17f, 1095.34f}, 277.1f);
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 1u);
}

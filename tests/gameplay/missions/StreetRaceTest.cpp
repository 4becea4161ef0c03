/*
 * Runs the street race from the start zone to the finish, with two Racing_Mission components in
 * one scene loaded from JSON. A press sets off a chain of delayed steps: the countdown at 1 s, the
 * go at 4 s and the finish collider at 29 s. The Race fixture steps time by 0.25 s and makes
 * trigger entries by hand, and the tests read the outcome from active flags, animator states and
 * colliders. press() has to come before any wait for those steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "gameplay/missions/Racing_Mission.h"
#include "shell/economy/Point.h"

using namespace engine;

namespace {

// The race objects both copies share; each copy adds its role.
constexpr const char* kRaceRefs = R"("Car_Other_Player": "Rival", "Mut_Bacacum": "Transition",
   "Start_Number_Anim": "Countdown", "Start_Button": "StartButton", "Blure_Effect": "Blur", "Canvas_car": "CarCanvas",
   "Arrow": "Arrow", "Ai_Controller": "Traffic", "Smoke_Effect": "Smoke", "Mission_Completed_Racing": "Completed")";

// Entrants carry colliders without bodies: the only entries are the ones a test makes.
std::string raceScene() {
    // Both Racing_Mission copies get the same references; Trig_tiv is 0 on StartZone and 1 on
    // Smoke, the finish. Rival starts hidden and kinematic, Smoke hidden with its collider
    // disabled, so each change made by the race can be seen.
    const std::string refs = kRaceRefs;
    return R"({"objects": [
  {"name": "Car", "tag": "Player", "components": [{"type": "BoxCollider"}, {"type": "Vehicle", "status": "Player"}]},
  {"name": "AiCar", "tag": "Player", "position": [0, -50, 0], "components": [
     {"type": "BoxCollider"}, {"type": "Vehicle", "status": "AI"}]},
  {"name": "Rival", "tag": "RacingCar", "active": false, "position": [0, -100, 0], "components": [
     {"type": "Rigidbody", "isKinematic": true, "useGravity": false}, {"type": "BoxCollider"},
     {"type": "Vehicle", "status": "AI"}]},
  {"name": "Wallet", "components": [{"type": "Point"}]},
  {"name": "Transition", "components": [{"type": "Animator"}]},
  {"name": "Countdown", "components": [{"type": "Animator"}]},
  {"name": "StartButton", "active": false, "components": [{"type": "Animator"}]},
  {"name": "Blur", "components": [{"type": "Animator", "enabled": false}]},
  {"name": "CarCanvas", "components": [{"type": "Canvas"}]},
  {"name": "Arrow", "active": false},
  {"name": "Traffic", "components": [{"type": "TrafficController"}]},
  {"name": "Completed", "active": false},
  {"name": "Smoke", "active": false, "position": [0, 200, 0], "components": [
     {"type": "BoxCollider", "isTrigger": true, "enabled": false},
     {"type": "Racing_Mission", "Trig_tiv": 1, )" +
           refs + R"(}]},
  {"name": "StartZone", "position": [0, 300, 0], "components": [{"type": "BoxCollider", "isTrigger": true},
     {"type": "Racing_Mission", "Trig_tiv": 0, )" +
           refs + R"(}]}
]})";
}

const Vector3 kStartLine{294.79f, 18.42f, 1017.4f};

// Frames of 0.25 s: the race's delays fall due exactly on a frame.
class Race : public ::testing::Test {
protected:
    Runtime rt;
    LogCapture capture{rt.log()};

    Race() {
        rt.content().addScene("City", raceScene());
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        frame();
    }
    // A quarter is exact in binary, so adding up frames does not drift and a check one frame
    // before a step is reliable.
    void frame() { rt.advance(0.25f); }
    void seconds(double s) {
        // Adding 0.5 before the cast rounds to the nearest frame: 24.75 s gives 99.
        for (int i = 0; i < static_cast<int>(s * 4.0 + 0.5); ++i) frame();
    }
    SceneObject& object(const char* name) {
        for (SceneObject* root : rt.rootObjects(rt.scenes().activeSceneId()))
            if (root->name() == name) return *root;
        throw std::runtime_error(std::string("no object ") + name);
    }
    bool shown(const char* name) { return object(name).activeSelf(); }
    Racing_Mission& zone() { return *object("StartZone").getComponent<Racing_Mission>(); }
    std::string state(const char* name) { return object(name).getComponent<Animator>()->currentState(); }
    bool canvasOn() { return object("CarCanvas").getComponent<Canvas>()->enabled(); }
    bool finishLive() { return object("Smoke").getComponent<BoxCollider>()->enabled(); }
    bool rivalKinematic() { return object("Rival").getComponent<Rigidbody>()->isKinematic(); }
    void enter(const char* trigger, const char* who) {
        rt.dispatchTriggerEnter(object(trigger), *object(who).getComponent<Collider>());
    }
    // The player's car drives into the start zone and the start button is pressed.
    void press() {
        // The entry comes first because it sets My_Car_Trans and turns the canvas off, which the
        // go later turns on again.
        enter("StartZone", "Car");
        zone().Racing_Start_Invoke();
    }
};

// Near 1017 neighbouring floats lie about 0.00006 apart, so 0.001 absorbs rounding but not a
// misplaced car.
bool near(const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-3f; }

}  // namespace

TEST_F(Race, ThePlayersCarInTheStartZoneBringsUpTheStartButtonAndTheBlur) {
    enter("StartZone", "AiCar");
    // The tag alone decides which car is remembered, so even an AI car is stored here. The button,
    // the blur and the canvas also need the status Player, and Rival, with another tag, changes
    // nothing.
    EXPECT_EQ(zone().My_Car_Trans.get(), &object("AiCar"));
    EXPECT_FALSE(shown("StartButton"));
    EXPECT_TRUE(canvasOn());
    enter("StartZone", "Rival");
    EXPECT_EQ(zone().My_Car_Trans.get(), &object("AiCar"));
    enter("StartZone", "Car");
    EXPECT_EQ(zone().My_Car_Trans.get(), &object("Car"));
    EXPECT_FALSE(canvasOn());
    EXPECT_TRUE(shown("StartButton"));
    EXPECT_EQ(state("StartButton"), "Racing_Anim");
    EXPECT_TRUE(object("Blur").getComponent<Animator>()->enabled());
    EXPECT_EQ(state("Blur"), "Blure_Anim");
}

TEST_F(Race, TheStartRunsItsStepsOneTwentyFiveSecondsApartInScaledTime) {
    object("Car").transform().setPosition({5, 5, 5});
    press();
    EXPECT_EQ(state("Transition"), "Mtecucich 0");
    EXPECT_FALSE(shown("Traffic"));
    // Three frames, one short of the 1 s step. The waits of 2.75 s and 24.75 s below stop one
    // frame early in the same way, so each delay is checked from both sides.
    seconds(0.75);
    EXPECT_FALSE(shown("Arrow"));
    frame();  // 1 s: the countdown, the car on the start line, the opponent shown but held
    EXPECT_EQ(state("Countdown"), "Tver");
    EXPECT_TRUE(shown("Arrow"));
    EXPECT_TRUE(shown("Smoke"));
    EXPECT_TRUE(shown("Rival"));
    EXPECT_TRUE(near(object("Car").transform().position(), kStartLine));
    // The yaw of -78.35 degrees is read back in the range 0 to 360, as 281.65.
    EXPECT_NEAR(object("Car").transform().eulerAngles().y, 360.0f - 78.35f, 1e-3f);
    EXPECT_TRUE(rivalKinematic());
    EXPECT_FALSE(canvasOn());
    seconds(2.75);
    EXPECT_TRUE(rivalKinematic());
    frame();  // 4 s: the go
    EXPECT_FALSE(rivalKinematic());
    EXPECT_TRUE(canvasOn());
    EXPECT_EQ(state("Blur"), "Blure_Anim minus");
    EXPECT_FALSE(finishLive());
    seconds(24.75);
    EXPECT_FALSE(finishLive());
    frame();  // 25 s after the go
    EXPECT_TRUE(finishLive());
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(Race, ASecondPressDuringARaceRunsTheStartAgain) {
    press();
    seconds(6);
    // Shown again by hand, so that the second press can be seen to hide it.
    object("Traffic").setActive(true);
    object("Car").transform().setPosition({50, 0, 50});
    enter("StartZone", "Car");  // back in the zone: the canvas goes off again
    EXPECT_FALSE(canvasOn());
    zone().Racing_Start_Invoke();
    EXPECT_FALSE(shown("Traffic"));
    seconds(1);
    EXPECT_TRUE(near(object("Car").transform().position(), kStartLine));
    EXPECT_FALSE(canvasOn());
    seconds(3);
    EXPECT_TRUE(canvasOn());
    // The first start's arming still falls due 29 s after the first press.
    seconds(19);
    // The waits add up to 6 + 1 + 3 + 19 = 29 s. The second start's own arming would be due only
    // at 35 s, so the second press has not cancelled the calls of the first.
    EXPECT_TRUE(finishLive());
}

TEST_F(Race, OnlyThePlayersCarFinishesAndTheFinishStaysLiveForTheNextRace) {
    press();
    seconds(29);
    enter("Smoke", "Rival");
    enter("Smoke", "AiCar");
    // The start and the finish play the same transition state. Without this reset the check after
    // the player's entry would hold from the start alone.
    object("Transition").getComponent<Animator>()->play("Idle");
    seconds(2);
    EXPECT_FALSE(shown("Completed"));
    EXPECT_EQ(state("Transition"), "Idle");
    // Hidden by hand, so that the finish must be what shows it again.
    object("Traffic").setActive(false);
    enter("Smoke", "Car");
    EXPECT_EQ(state("Transition"), "Mtecucich 0");
    seconds(0.75);
    EXPECT_FALSE(shown("Completed"));
    frame();
    EXPECT_TRUE(shown("Completed"));
    EXPECT_TRUE(shown("Traffic"));
    // Smoke is in the list although it carries the finish component itself: the finish hides its
    // own object.
    for (const char* gone : {"Rival", "Countdown", "StartButton", "Smoke", "Arrow"}) EXPECT_FALSE(shown(gone)) << gone;
    EXPECT_EQ(Point::money(rt), 1000);  // the race pays nothing
    // The next race: the finish is shown again at the countdown with its collider still enabled,
    // and the opponent stays released where it was.
    press();
    seconds(1);
    EXPECT_TRUE(shown("Smoke"));
    EXPECT_TRUE(finishLive());
    EXPECT_FALSE(rivalKinematic());
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(Race, WithoutATrafficControllerTheStartStopsBeforeItsTimedSteps) {
    // Only the start zone's reference is cleared; the copy on Smoke keeps its own.
    zone().Ai_Controller.reset();
    press();
    // 5 s reaches past both the countdown at 1 s and the go at 4 s, so neither was scheduled. The
    // single error shows that the start failed once, at the press.
    seconds(5);
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_TRUE(rivalKinematic());
    EXPECT_EQ(capture.lines(LogLevel::Error).size(), 1u);
}

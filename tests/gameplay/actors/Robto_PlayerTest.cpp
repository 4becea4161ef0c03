/*
 * Checks Robto_Player in a small scene: switching between the character on foot and the robot, the
 * robot's jump, and its shots. RobotScene opens the scene and runs a set-up frame; the tests then
 * call operations by their registered names, step frames and read the objects, the camera and the
 * error log. The switches act at once, while a jump is ended by a timed clear and a shot request
 * is taken up by a later frame. Many expected values follow from the frame length of 0.02 s and
 * from the time scale, so changing either shifts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/actors/Robto_Player.h"
#include "packages/traffic/OrbitCamera.h"
#include "packages/traffic/WalkerCharacter.h"
#include "packages/traffic/WalkerUserControl.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {

// The player at (0, 1, 0) facing yaw 90, the shot target 10 m ahead along z, the robot's place
// at (6, 0, 2) turned yaw 30. The scene starts on foot.
constexpr const char* kScene = R"({"objects": [
  {"name": "Player", "position": [0, 1, 0], "rotation": [0, 90, 0], "components": [{"type": "Robto_Player",
     "Robot": "Robot", "Mard": "Mard", "Player_Camer": "PlayerCamera", "Robot_Target": "RobotPlace",
     "Jet": "Jet", "Bomb": "Bomb", "Bomb_Target": "BombTarget", "speed": 10}]},
  {"name": "Robot", "tag": "MyRobot", "active": false, "position": [-3, 0, -3],
     "components": [{"type": "Animator"}]},
  {"name": "Mard", "tag": "dambul", "position": [1, 0, 1],
     "components": [{"type": "WalkerUserControl"}, {"type": "WalkerCharacter"}]},
  {"name": "PlayerCamera", "components": [{"type": "OrbitCamera", "target": "Mard", "distance": 3.18,
     "targetOffset": [0, 1.66, 0]}]},
  {"name": "RobotPlace", "position": [6, 0, 2], "rotation": [0, 30, 0]},
  {"name": "Jet", "position": [20, 5, 20], "rotation": [10, 10, 10]},
  {"name": "Bomb", "tag": "Bomb", "position": [0, -50, 0], "rotation": [0, 45, 0]},
  {"name": "BombTarget", "position": [0, 1, 10]}]})";

// Fifty of these frames make one second, and the frame counts in the tests rely on it.
constexpr float kFrame = 0.02f;

// The member order matters: the log capture is built from the runtime, so rt must come first, and
// it is then also destroyed last.
struct RobotScene {
    Runtime rt;
    LogCapture logs{rt.log()};

    // The capture is already running when the scene loads, so errors from loading and from the
    // set-up frame count in errors() too. A test may pass an edited copy of the scene text.
    explicit RobotScene(const char* scene = kScene) {
        rt.content().addScene("Robot", scene);
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        rt.advance(kFrame);  // set-up frame
    }
    // Finds hidden objects too, which the tests need because the robot starts inactive. If the
    // name is missing, the test is marked as failed and gets an empty new object, so that the
    // reference is still valid.
    SceneObject& obj(const char* name) {
        for (SceneObject* o : rt.allObjects())
            if (o->name() == name && !o->isTemplate()) return *o;
        ADD_FAILURE() << "no object " << name;
        return rt.createObject("<missing>");
    }
    Robto_Player& robot() { return *obj("Player").getComponent<Robto_Player>(); }
    OrbitCamera& camera() { return *obj("PlayerCamera").getComponent<OrbitCamera>(); }
    // With true it asks whether both components are on, with false whether at least one is. To
    // show that walking is fully off, a test must use false: with one component left on, the
    // question for both would already answer no.
    bool onFootEnabled(bool wantBoth) {
        SceneObject& mard = obj("Mard");
        bool control = mard.getComponent<WalkerUserControl>()->enabled();
        bool character = mard.getComponent<WalkerCharacter>()->enabled();
        EXPECT_EQ(control, character) << "the control and the character switch together";
        return wantBoth ? control && character : control || character;
    }
    // Picks out copies by the name "Bomb(Clone)", so the template "Bomb" is not counted. Landed
    // and replaced shots stay in the list until they are destroyed.
    std::vector<SceneObject*> shots() {
        std::vector<SceneObject*> out;
        for (SceneObject* o : rt.allObjects())
            if (o->name() == "Bomb(Clone)") out.push_back(o);
        return out;
    }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) rt.advance(dt);
    }
    // Goes through the class's registered operations, so an operation that lost its registration
    // fails here. The ASSERT leaves only this helper; the calling test runs on.
    void call(const char* op) {
        const OperationInfo* info = robot().classInfo()->operation(op);
        ASSERT_NE(info, nullptr) << op;
        info->call(robot(), Value());
    }
    bool jumping() { return obj("Robot").getComponent<Animator>()->getBool("Jump_Robot"); }
    int errors() const { return static_cast<int>(logs.lines(LogLevel::Error).size()); }
};

}  // namespace

// ---- Switching between the character and the robot ----

struct SwitchCase {
    const char* name;
    // When true, Robot_Button_Func runs before the operation under test.
    bool startInRobot;
    const char* op;
    bool robotShown;
    const char* cameraTarget;
    // On foot, distance and offset are those the scene gives the camera, 3.18 and 1.66 up; for the
    // robot they are 2.68 and 0.92.
    float distance;
    Vector3 offset;
};

class RobotSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(RobotSwitch, SetsTheRobotTheOnFootComponentsAndTheCamera) {
    const SwitchCase& c = GetParam();
    RobotScene s;
    if (c.startInRobot) s.call("Robot_Button_Func");
    s.call(c.op);
    EXPECT_EQ(s.obj("Robot").activeSelf(), c.robotShown);
    // The two checks together rule out a half switch: on foot both components must be on, as the
    // robot neither may be.
    EXPECT_EQ(s.onFootEnabled(true), !c.robotShown);
    EXPECT_EQ(s.onFootEnabled(false), !c.robotShown);
    ASSERT_NE(s.camera().target.get(), nullptr);
    EXPECT_EQ(s.camera().target->name(), c.cameraTarget);
    EXPECT_FLOAT_EQ(s.camera().distance, c.distance);
    EXPECT_TRUE(near(s.camera().targetOffset, c.offset, 0.0f));
    // The character stays where it stood, and stays shown.
    EXPECT_TRUE(s.obj("Mard").activeSelf());
    EXPECT_TRUE(near(s.obj("Mard").transform().position(), {1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(s.errors(), 0);
}

// Each of the three operations runs from both modes, so calling for the mode that is already on is
// covered as well. JetPack_Trans ends on foot in both cases.
INSTANTIATE_TEST_SUITE_P(
    RobotMode, RobotSwitch,
    ::testing::Values(SwitchCase{"RobotFromFoot", false, "Robot_Button_Func", true, "Robot", 2.68f, {0.0f, 0.92f, 0.0f}},
                      SwitchCase{"RobotAgain", true, "Robot_Button_Func", true, "Robot", 2.68f, {0.0f, 0.92f, 0.0f}},
                      SwitchCase{"FootFromRobot", true, "Mard_Button_Func", false, "Mard", 3.18f, {0.0f, 1.66f, 0.0f}},
                      SwitchCase{"FootAgain", false, "Mard_Button_Func", false, "Mard", 3.18f, {0.0f, 1.66f, 0.0f}},
                      SwitchCase{"JetpackFromRobot", true, "JetPack_Trans", false, "Mard", 3.18f, {0.0f, 1.66f, 0.0f}},
                      SwitchCase{"JetpackOnFoot", false, "JetPack_Trans", false, "Mard", 3.18f, {0.0f, 1.66f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RobotMode, TheRobotIsPlacedAtItsTargetEachTimeItIsCalled) {
    RobotScene s;
    s.call("Robot_Button_Func");
    Transform& robot = s.obj("Robot").transform();
    EXPECT_TRUE(near(robot.position(), {6.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(sameRotation(robot.rotation(), Quaternion::euler(0.0f, 30.0f, 0.0f)));
    // Moves and turns the robot away from its place, so that the second call has something to put
    // right.
    robot.setPositionAndRotation({-8.0f, 0.0f, 4.0f}, Quaternion::euler(0.0f, 170.0f, 0.0f));
    s.frames(3);
    s.call("Robot_Button_Func");  // already the robot: placed again
    EXPECT_TRUE(near(robot.position(), {6.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(sameRotation(robot.rotation(), Quaternion::euler(0.0f, 30.0f, 0.0f)));
}

TEST(RobotMode, BackOnFootTheRobotIsHiddenWhereItStood) {
    RobotScene s;
    s.call("Robot_Button_Func");
    s.obj("Robot").transform().setPosition({2.0f, 0.0f, 9.0f});
    s.call("Mard_Button_Func");
    EXPECT_TRUE(near(s.obj("Robot").transform().position(), {2.0f, 0.0f, 9.0f}));
}

TEST(RobotMode, TheJetpackIsSetDownAtTheRobotsPlaceFacingItsFixedYaw) {
    RobotScene s;
    s.call("Robot_Button_Func");
    // The place moves after the robot was put there, so the jetpack can match it only if the
    // position is read at the time of the call.
    s.obj("RobotPlace").transform().setPosition({7.0f, 1.0f, -4.0f});
    s.call("JetPack_Trans");
    Transform& jet = s.obj("Jet").transform();
    EXPECT_TRUE(near(jet.position(), {7.0f, 1.0f, -4.0f}));
    EXPECT_TRUE(sameRotation(jet.rotation(), Quaternion::euler(0.0f, -71.581f, 0.0f)))
        << "only the place's position counts: its yaw 30 is not used";
}

TEST(RobotMode, InRobotModeTheMoveAxesNoLongerWalkTheCharacterAndTheCameraFollowsTheRobot) {
    RobotScene s;
    s.call("Robot_Button_Func");
    s.rt.input().setAxis("Vertical", 1.0f);
    s.frames(20);
    EXPECT_TRUE(near(s.obj("Mard").transform().position(), {1.0f, 0.0f, 1.0f}));
    // The camera circles a point 0.92 above the robot's origin, so the distance of 2.68 is
    // measured from there and not from the robot itself.
    Vector3 pivot = s.obj("Robot").transform().position() + Vector3{0.0f, 0.92f, 0.0f};
    EXPECT_NEAR((pivot - s.obj("PlayerCamera").transform().position()).magnitude(), 2.68f, 1e-4f);
    s.call("Mard_Button_Func");
    // The axis is still at 1 from before, so the character walks off as soon as its components are
    // on again. It starts at z = 1, and 20 frames give it 0.4 s.
    s.frames(20);
    EXPECT_GT(s.obj("Mard").transform().position().z, 1.5f) << "walks again on foot";
}

// A scene reference left unset stops the operation where it is used: what came before stands.
struct MissingCase {
    const char* name;
    const char* op;
    const char* field;      // emptied in the scene
    bool robotShown;        // after the call, starting on foot
    bool onFootEnabled;
    const char* cameraTarget;
};

class RobotSwitchMissing : public ::testing::TestWithParam<MissingCase> {};

TEST_P(RobotSwitchMissing, StopsAtThePointOfUse) {
    const MissingCase& c = GetParam();
    std::string scene = kScene;
    std::string key = std::string("\"") + c.field + "\": \"";
    size_t at = scene.find(key);
    ASSERT_NE(at, std::string::npos);
    size_t end = scene.find('"', at + key.size());
    // Replaces the quoted value, both quotes included, with null: key ends on the opening quote
    // and end is the closing one. For the field Jet, the five characters "Jet" become null and the
    // rest of the scene stays as it was.
    scene.replace(at + key.size() - 1, end - (at + key.size() - 1) + 1, "null");
    RobotScene s(scene.c_str());
    s.call(c.op);
    EXPECT_EQ(s.obj("Robot").activeSelf(), c.robotShown);
    EXPECT_EQ(s.onFootEnabled(true), c.onFootEnabled);
    EXPECT_EQ(s.camera().target->name(), c.cameraTarget);
    std::vector<std::string> errors = s.logs.lines(LogLevel::Error);
    // Exactly one error, naming the emptied field, shows that the operation stopped there and did
    // not go on to fail at later steps.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
}

// The rows pin down the order of steps in Robot_Button_Func: show the robot, place it, switch the
// on-foot components off, then turn the camera. Without the place the robot is already shown but
// walking is still on; without the camera walking is already off.
INSTANTIATE_TEST_SUITE_P(
    RobotMode, RobotSwitchMissing,
    ::testing::Values(MissingCase{"RobotNoRobot", "Robot_Button_Func", "Robot", false, true, "Mard"},
                      MissingCase{"RobotNoPlace", "Robot_Button_Func", "Robot_Target", true, true, "Mard"},
                      MissingCase{"RobotNoMard", "Robot_Button_Func", "Mard", true, true, "Mard"},
                      MissingCase{"RobotNoCamera", "Robot_Button_Func", "Player_Camer", true, false, "Mard"},
                      MissingCase{"JetpackNoJet", "JetPack_Trans", "Jet", false, true, "Mard"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RobotMode, ACharacterWithoutItsControlIsReportedAndLeftAsItWas) {
    RobotScene s;
    SceneObject& mard = s.obj("Mard");
    s.rt.destroy(*mard.getComponent<WalkerUserControl>());
    s.frames(1);
    s.call("Robot_Button_Func");
    // The missing control stops the operation before it reaches the character component or the
    // camera, so both are unchanged.
    EXPECT_TRUE(mard.getComponent<WalkerCharacter>()->enabled());
    EXPECT_EQ(s.camera().target->name(), "Mard");
    std::vector<std::string> errors = s.logs.lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("WalkerUserControl"), std::string::npos) << errors[0];
}

// ---- Jumps ----

TEST(RobotJump, APressJumpsForOneSecond) {
    RobotScene s;
    s.call("Robot_Button_Func");
    s.call("Robot_Jump");
    EXPECT_TRUE(s.jumping());
    s.frames(49);
    EXPECT_TRUE(s.jumping()) << "at 0.98 s";
    s.frames(1);
    EXPECT_FALSE(s.jumping()) << "at 1 s";
}

TEST(RobotJump, OverlappingPressesAreEachClearedASecondAfterThemselves) {
    // Presses at 0, 0.5 and 1.2 s: the first press's clear ends the second press's jump at 1 s,
    // and the second press's clear at 1.5 s ends the third press's jump early.
    struct Step {
        int frames;  // 0.02 s each
        bool press;
        bool jumping;  // after the frames and the press
    };
    // The steps end at 0, 0.5, 0.98, 1.0, 1.2, 1.48, 1.5, 2.18, 2.2 and 2.4 s. The pairs one frame
    // apart bracket the clears at 1.0, 1.5 and 2.2 s; the last of these finds the jump already
    // off.
    const Step steps[] = {{0, true, true},   {25, true, true},  {24, false, true}, {1, false, false},
                          {10, true, true},  {14, false, true}, {1, false, false}, {34, false, false},
                          {1, false, false}, {10, false, false}};
    RobotScene s;
    s.call("Robot_Button_Func");
    float t = 0.0f;
    for (const Step& step : steps) {
        s.frames(step.frames);
        t += 0.02f * static_cast<float>(step.frames);
        if (step.press) s.call("Robot_Jump");
        EXPECT_EQ(s.jumping(), step.jumping) << "at " << t << " s";
    }
}

TEST(RobotJump, WhileTheClockIsStoppedTheJumpStaysOn) {
    RobotScene s;
    s.call("Robot_Button_Func");
    s.rt.time().setTimeScale(0.0f);
    s.call("Robot_Jump");
    // 120 frames would be 2.4 s on a running clock, but at scale 0 no game time passes and the
    // clear never falls due.
    s.frames(120);
    EXPECT_TRUE(s.jumping());
    s.rt.time().setTimeScale(1.0f);
    // The full second is still to run once the clock starts again, since none of it was used up
    // while stopped.
    s.frames(50);
    EXPECT_FALSE(s.jumping());
}

TEST(RobotJump, ARobotWithoutItsAnimatorIsReportedAndNoClearIsScheduled) {
    RobotScene s;
    s.rt.destroy(*s.obj("Robot").getComponent<Animator>());
    s.frames(1);
    s.call("Robot_Jump");
    // The clear is scheduled after the animator is used, so a failure there must leave nothing
    // pending.
    EXPECT_FALSE(s.robot().isInvoking("Robot_Jump_False"));
    std::vector<std::string> errors = s.logs.lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Animator"), std::string::npos) << errors[0];
}

// ---- Shots ----

TEST(RobotShots, AShotIsACopyOfTheTemplateAtThePlayerUnrotatedAndFliesInItsFirstFrame) {
    RobotScene s;
    s.obj("Player").transform().setPosition({0.0f, 1.0f, 5.0f});  // 5 m from the target
    s.call("Fire_True");
    s.frames(1);
    ASSERT_EQ(s.shots().size(), 1u);
    SceneObject& shot = *s.shots()[0];
    EXPECT_EQ(shot.tag(), "Bomb");
    // The template is turned by yaw 45 and the player by yaw 90; the copy takes neither.
    EXPECT_TRUE(sameRotation(shot.transform().rotation(), Quaternion::identity()));
    // The shot is created and moved within the same frame: from z = 5 by 10 * 0.02 = 0.2 to 5.2.
    EXPECT_TRUE(near(shot.transform().position(), {0.0f, 1.0f, 5.2f}, 1e-5f)) << "10 m/s for 0.02 s";
    EXPECT_EQ(s.robot().Bullet.get(), &shot);
    EXPECT_TRUE(near(s.obj("Bomb").transform().position(), {0.0f, -50.0f, 0.0f})) << "the template stays";
}

TEST(RobotShots, TheFlyingShotMovesTowardsTheTargetByAtMostSpeedTimesFrameTime) {
    struct Case {
        float from;  // distance to the target before the frame
        float after;
    };
    // One frame covers 0.2 m. From 5 m that leaves 4.8; from 0.1 the step is cut short at the
    // target; from 0.2 it fits exactly; from 0 the shot stays put.
    for (Case c : {Case{5.0f, 4.8f}, Case{0.1f, 0.0f}, Case{0.2f, 0.0f}, Case{0.0f, 0.0f}}) {
        RobotScene s;
        // The shot is made by hand and handed over as Bullet, so that the flight is tested without
        // a press.
        SceneObject& shot = *s.rt.instantiate(s.obj("Bomb"), {0.0f, 1.0f, 10.0f - c.from}, Quaternion::identity());
        s.robot().Bullet = &shot;
        s.frames(1);
        EXPECT_TRUE(near(shot.transform().position(), {0.0f, 1.0f, 10.0f - c.after}, 1e-5f)) << "from " << c.from;
        if (c.after == 0.0f) {
            // Compared without tolerance: a landing must give the target's own position, with no
            // overshoot and no remainder.
            EXPECT_EQ(shot.transform().position(), Vector3(0.0f, 1.0f, 10.0f)) << "lands exactly, from " << c.from;
        }
    }
}

TEST(RobotShots, ALandedShotKeepsFollowingTheTarget) {
    RobotScene s;
    // At 0.1 m from the target, less than one step, the shot lands in the frame that creates it.
    s.obj("Player").transform().setPosition({0.0f, 1.0f, 9.9f});
    s.call("Fire_True");
    s.frames(1);
    SceneObject& shot = *s.shots().at(0);
    EXPECT_EQ(shot.transform().position(), Vector3(0.0f, 1.0f, 10.0f));
    // The target moves by 0.1 m, again less than one step, so a single frame is enough to catch
    // up.
    s.obj("BombTarget").transform().setPosition({0.1f, 1.0f, 10.0f});
    s.frames(1);
    EXPECT_EQ(shot.transform().position(), Vector3(0.1f, 1.0f, 10.0f));
}

TEST(RobotShots, ANewerShotFreezesTheOlderWhereItWasWhenTheNewOneWasMade) {
    RobotScene s;
    s.obj("Player").transform().setPosition({0.0f, 1.0f, -20.0f});  // 30 m off: both still fly
    s.call("Fire_True");
    s.frames(25);  // 0.5 s
    ASSERT_EQ(s.shots().size(), 1u);
    SceneObject& first = *s.shots()[0];
    Vector3 whenReplaced = first.transform().position();
    // 25 frames of 0.2 m are 5 m, from -20 to -15.
    EXPECT_NEAR(whenReplaced.z, -15.0f, 1e-3f);
    s.call("Fire_True");
    s.frames(1);
    ASSERT_EQ(s.shots().size(), 2u);
    EXPECT_EQ(first.transform().position(), whenReplaced);
    s.frames(25);
    EXPECT_EQ(first.transform().position(), whenReplaced) << "the older shot lives on, still";
    // Bullet holds one shot and only that one is moved, so the new shot takes over and the older
    // one stops.
    SceneObject& second = *s.robot().Bullet.get();
    EXPECT_NE(&second, &first);
    EXPECT_NEAR(second.transform().position().z, -14.8f, 1e-3f) << "26 frames from -20";
}

TEST(RobotShots, AShotDestroyedElsewhereIsLetGoAndTheNextPressFiresAgain) {
    RobotScene s;
    s.obj("Player").transform().setPosition({0.0f, 1.0f, -20.0f});
    s.call("Fire_True");
    s.frames(5);
    s.rt.destroy(*s.shots().at(0));
    s.frames(5);
    EXPECT_TRUE(s.shots().empty());
    // The reference reads as empty once its object is destroyed, so later frames have no shot to
    // move and log no error.
    EXPECT_FALSE(s.robot().Bullet);
    s.call("Fire_True");
    s.frames(1);
    EXPECT_EQ(s.shots().size(), 1u);
    EXPECT_EQ(s.errors(), 0);
}

class OneShotPerPress : public ::testing::TestWithParam<float> {};

TEST_P(OneShotPerPress, AtAnyTimeScale) {
    RobotScene s;
    s.rt.time().setTimeScale(GetParam());
    s.call("Fire_True");
    s.frames(30);
    EXPECT_EQ(s.shots().size(), 1u);
    // Taking up the request must clear the flag itself: at scale 0 the timed clear never comes,
    // and a flag left on would fire a shot every frame.
    EXPECT_FALSE(s.robot().fire);
    s.call("Fire_True");
    s.call("Fire_True");  // two presses before a frame: one request
    s.frames(30);
    EXPECT_EQ(s.shots().size(), 2u);
    // These two presses have a frame between them, so each is its own request and the total rises
    // from 2 to 4.
    s.call("Fire_True");
    s.frames(1);
    s.call("Fire_True");  // the next frame: at the slow scales the first press's clear is still to come
    s.frames(30);
    EXPECT_EQ(s.shots().size(), 4u);
}

// The scales set the frame against the 0.01 s life of a press: at 1 a frame lasts 0.02 s and is
// longer, at 0.3 it lasts 0.006 s and is shorter, and at 0 the press never runs out by time.
INSTANTIATE_TEST_SUITE_P(RobotShots, OneShotPerPress, ::testing::Values(1.0f, 0.3f, 0.0f));

TEST(RobotShots, APressNotTakenUpWithinItsHundredthOfASecondLapses) {
    RobotScene s;
    // While the component is disabled it does not take up the request, but the timed clear still
    // runs: two frames are 0.04 s, past the 0.01 s, so nothing is left to fire when it is enabled
    // again.
    s.robot().setEnabled(false);
    s.call("Fire_True");
    s.frames(2);
    s.robot().setEnabled(true);
    s.frames(5);
    EXPECT_TRUE(s.shots().empty());
    EXPECT_FALSE(s.robot().fire);
}

TEST(RobotShots, WithoutATemplateAPressIsReportedOnceEvenWhileTheClockIsStopped) {
    std::string scene = kScene;
    const std::string field = "\"Bomb\": \"Bomb\"";
    scene.replace(scene.find(field), field.size(), "\"Bomb\": null");
    RobotScene s(scene.c_str());
    // With the clock stopped, the timed clear can't drop the request. A single error over 30
    // frames therefore shows that the request was given up even though the shot could not be made.
    s.rt.time().setTimeScale(0.0f);
    s.call("Fire_True");
    s.frames(30);
    EXPECT_TRUE(s.shots().empty());
    EXPECT_EQ(s.errors(), 1);
}

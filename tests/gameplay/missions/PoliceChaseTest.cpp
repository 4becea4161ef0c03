/*
 * Drives CopVsCar through arming, chase and give-up in a real Runtime. chaseScene() builds the
 * scene as JSON, the Chase fixture loads it, touch() makes the trigger entries, and the tests then
 * read components, pending invokes, the log capture and the rigidbody recorder. Delays are checked
 * by counting frames of 0.02 s (2 s is 100 frames, 20 s is 1000), so another step in frame() would
 * shift the counts in the tests. Checks on the target, the music or the steering come after
 * chase(), which leaves the car set up and driving.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/missions/CopVsCar.h"
#include "gameplay/missions/RandomMusic.h"
#include "packages/traffic/Despawner.h"

using namespace engine;

namespace {

// The field order matters: ChaseWithout fills the fields by position from its parameter, and kTags
// names their tags in the same order.
struct Music {
    bool radio = true;
    bool action = true;
    bool target = true;
};

// The police car parks at the origin facing +z, its chase disabled. Entrants carry colliders without
// bodies and stand far off: the only entries are the ones a test makes.
std::string chaseScene(const Music& m) {
    // The siren does not play on awake and the lights start inactive, so either one seen on later
    // comes from the arming.
    std::string s = R"({"objects": [
  {"name": "Police", "components": [
     {"type": "Rigidbody", "useGravity": false}, {"type": "BoxCollider", "size": [2, 1.5, 4]},
     {"type": "Despawner", "center": "Player", "distance": 5000},
     {"type": "AudioSource", "playOnAwake": false, "loop": true, "clip": {"name": "Siren", "length": 2}},
     {"type": "CopVsCar", "enabled": false, "migalkeq": "Police/Lights", "PoliceSound": "Police"}],
   "children": [{"name": "Lights", "active": false}]},
  {"name": "Player", "tag": "Player", "position": [0, -500, 0], "components": [
     {"type": "BoxCollider"}, {"type": "Vehicle", "status": "Player"}]},
  {"name": "AiCar", "tag": "Player", "position": [0, -600, 0], "components": [{"type": "BoxCollider"}, {"type": "Vehicle", "status": "AI"}]},
  {"name": "Rival", "tag": "RacingCar", "position": [0, -700, 0], "components": [{"type": "BoxCollider"}, {"type": "Vehicle", "status": "EmptyOff"}]},
  {"name": "BareRival", "tag": "RacingCar", "position": [0, -800, 0], "components": [{"type": "BoxCollider"}]},
  {"name": "Van", "tag": "Vehicle", "position": [0, -900, 0], "components": [{"type": "BoxCollider"}, {"type": "Vehicle", "status": "Player"}]})";
    // Each optional part opens with the comma that separates it from the object before, so any
    // combination is valid JSON once "]}" closes it. The target stands 20 units straight ahead,
    // within the 30 units the chase tolerates.
    if (m.target) s += R"(,
  {"name": "Target", "tag": "MardPolice", "position": [0, 0, 20]})";
    if (m.radio) s += R"(,
  {"name": "Radio", "tag": "CarMusic", "components": [{"type": "AudioSource", "playOnAwake": false},
     {"type": "RandomMusic", "playing": true, "clips": [{"name": "A", "length": 30}, {"name": "B", "length": 30}]}]})";
    if (m.action) s += R"(,
  {"name": "Action", "tag": "ActionMusic", "components": [{"type": "AudioSource", "playOnAwake": false, "loop": true,
     "clip": {"name": "Action", "length": 60}}, {"type": "Animator"}]})";
    return s + "]}";
}

// Frames of one physics step each.
class Chase : public ::testing::Test {
protected:
    Runtime rt;
    // Declared after rt because it is built from rt.log(). It is in place before the constructor
    // body loads the scene, so messages from loading count too where a test expects an empty log.
    LogCapture capture{rt.log()};

    // The default argument provides the default constructor that TEST_F needs. The frame at the
    // end lets the components run once, which is why the radio is already playing when a test
    // begins.
    explicit Chase(const Music& m = {}) {
        rt.content().addScene("City", chaseScene(m));
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        frame();
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) rt.advance(0.02f);
    }
    SceneObject* find(const char* path) { return rt.find(path); }
    // Looks among root objects only; a child such as Lights is reached by its path through find().
    // An unknown name throws, so the test fails with that name instead of on a null pointer.
    SceneObject& object(const char* name) {
        for (SceneObject* root : rt.rootObjects(rt.scenes().activeSceneId()))
            if (root->name() == name) return *root;
        throw std::runtime_error(std::string("no object ") + name);
    }
    CopVsCar& cop() { return *object("Police").getComponent<CopVsCar>(); }
    Rigidbody& body() { return *object("Police").getComponent<Rigidbody>(); }
    // Delivers the entry straight to the police car, with no movement or physics step. The object
    // named must be a root with a Collider, since the pointer is dereferenced here.
    void touch(const char* who) { rt.dispatchTriggerEnter(object("Police"), *object(who).getComponent<Collider>()); }
    // Armed by the player's car, and the chase under way after 2 s.
    void chase() {
        touch("Player");
        // 100 frames make up the 2 s delay; the one after it leaves the set-up done and the car
        // driving.
        frame(101);
    }
    void targetAt(const Vector3& p) { object("Target").transform().setPosition(p); }
};

class ChaseWithout : public Chase, public ::testing::WithParamInterface<int> {
protected:
    // The parameter is the index of the piece left out: 1 gives Music{true, false, true}, a scene
    // without the action music.
    ChaseWithout() : Chase(Music{GetParam() != 0, GetParam() != 1, GetParam() != 2}) {}
};

// Who arms the police car by touching it.
struct ArmRow {
    const char* who;
    bool arms;
};

class Arming : public Chase, public ::testing::WithParamInterface<ArmRow> {};

}  // namespace

TEST_P(Arming, ThePlayersCarOrTheRaceOpponentArmIt) {
    const ArmRow& row = GetParam();
    touch(row.who);
    // No frame passes between the entry and these four checks: the flag, lights, despawner and
    // siren switch in the entry itself, and only the enabling is delayed.
    EXPECT_EQ(cop().activ2, row.arms);
    EXPECT_EQ(find("Police/Lights") != nullptr, row.arms);  // find() sees active objects only
    EXPECT_EQ(object("Police").getComponent<Despawner>()->enabled(), !row.arms);
    EXPECT_EQ(object("Police").getComponent<AudioSource>()->isPlaying(), row.arms);
    // 99 frames are 1.98 s and the next one completes 2 s, so the delay is pinned to a single
    // frame. For the rows that do not arm, the same wait shows that nothing was scheduled.
    frame(99);
    EXPECT_FALSE(cop().enabled());
    frame();
    EXPECT_EQ(cop().enabled(), row.arms);
}

// Tag and vehicle status must both fit. AiCar has the player's tag but status AI, BareRival has
// the opponent's tag but no Vehicle, and Van has status Player under another tag.
INSTANTIATE_TEST_SUITE_P(PoliceChase, Arming,
                         ::testing::Values(ArmRow{"Player", true}, ArmRow{"Rival", true}, ArmRow{"AiCar", false},
                                           ArmRow{"BareRival", false}, ArmRow{"Van", false}));

TEST_F(Chase, AnArmedCarIgnoresEntriesUntilItsChaseHasBegun) {
    touch("Player");
    // Stopped by hand so that an accepted second entry would show, by starting the siren again.
    object("Police").getComponent<AudioSource>()->stop();
    touch("Rival");
    EXPECT_FALSE(object("Police").getComponent<AudioSource>()->isPlaying());
    frame(101);
    // Its set-up cleared the flag: a new entry restarts the siren and schedules the enabling again.
    EXPECT_FALSE(cop().activ2);
    touch("Rival");
    EXPECT_TRUE(object("Police").getComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(cop().isInvoking("miacnox"));
}

TEST_F(Chase, ItsSetUpSilencesTheRadioAndStartsTheActionMusic) {
    EXPECT_TRUE(object("Radio").getComponent<AudioSource>()->isPlaying());
    chase();
    // Both checks are needed: with the flag still on, RandomMusic would pick another clip as soon
    // as the source fell silent.
    EXPECT_FALSE(object("Radio").getComponent<RandomMusic>()->playing);
    EXPECT_FALSE(object("Radio").getComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(object("Action").getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(object("Action").getComponent<Animator>()->currentState(), "Bg Volume Minus 0");
    EXPECT_EQ(cop().target.get(), &object("Target"));
    EXPECT_EQ(cop().Music.get(), &object("Radio"));
    EXPECT_EQ(cop().mybody.get(), &body());
    EXPECT_TRUE(capture.entries().empty());
}

// One physics step of the chase from the origin facing +z, with the target at a place: the turn it
// asks for (rotatingSpeed 8, radians per second about y).
struct TurnRow {
    const char* where;
    Vector3 target;
    float turn;
};

class Steering : public Chase, public ::testing::WithParamInterface<TurnRow> {};

// With the car at the origin, "away" is the unit vector from the target to the car and forward is
// (0, 0, 1), so the y part of their cross product is -away.x. For the target (10, 0, 10) away.x is
// -0.707, which gives 0.707 * 8 = 5.657. A target straight behind gives 0 as well, so the car
// drives on without turning round.
TEST_P(Steering, TheTurnIsTheVerticalPartOfTheAwayDirectionCrossForward) {
    const TurnRow& row = GetParam();
    chase();
    std::vector<RigidbodyCall> calls;
    // Installed after chase() so that earlier steps leave no calls. Putting the body back at the
    // origin is not expected among them either: the two entries are the turn and then the velocity
    // of one step.
    body().setRecorder([&](const RigidbodyCall& c) { calls.push_back(c); });
    body().setPosition({});
    body().setRotation(Quaternion::identity());
    targetAt(row.target);
    frame();
    // An ASSERT, because the lines below index calls and must not run when there are fewer.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, RigidbodyCall::Kind::SetAngularVelocity);
    EXPECT_NEAR(calls[0].value.x, 0.0f, 1e-6f);
    EXPECT_NEAR(calls[0].value.y, row.turn, 1e-4f);
    EXPECT_NEAR(calls[0].value.z, 0.0f, 1e-6f);
    EXPECT_EQ(calls[1].kind, RigidbodyCall::Kind::SetVelocity);
    // The velocity follows the facing at the start of the step, whatever turn the same step asks
    // for.
    EXPECT_NEAR((calls[1].value - Vector3(0, 0, 30)).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(body().constraints(), RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ |
                                        RigidbodyConstraints::FreezePositionY);
}

// In the last two rows the direction has no horizontal part or no length at all; the turn must
// then be 0, and a NaN would fail the comparison.
INSTANTIATE_TEST_SUITE_P(PoliceChase, Steering,
                         ::testing::Values(TurnRow{"straight at it", {0, 0, 20}, 0.0f},
                                           TurnRow{"straight away from it", {0, 0, -20}, 0.0f},
                                           TurnRow{"to the right", {20, 0, 0}, 8.0f},
                                           TurnRow{"to the left", {-20, 0, 0}, -8.0f},
                                           TurnRow{"ahead to the right", {10, 0, 10}, 8.0f * std::sqrt(0.5f)},
                                           TurnRow{"behind to the left", {-10, 0, -10}, -8.0f * std::sqrt(0.5f)},
                                           TurnRow{"above", {0, 20, 0}, 0.0f},
                                           TurnRow{"in the same place", {0, 0, 0}, 0.0f}));

// Count the first step out of range as frame 0. The second is frame 1, keepNear(996) ends at 997
// and keepNear(3) at 1000, when the 20 s are over. The second step's own call falls due at 1001.
// The car is still there at 1498 and gone by 1501, its removal being due at 1500.
TEST_F(Chase, OneStepOutOfRangeEndsTheChaseTwentySecondsLaterAndEveryFurtherStepGivesUpAgain) {
    chase();
    auto keepNear = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // Moved before each frame because the car covers 30 * 0.02 = 0.6 units a frame and
            // would pass a fixed target. Dead ahead, it also asks for no turn.
            targetAt(object("Police").transform().position() + object("Police").transform().forward() * 10.0f);
            frame();
        }
    };
    keepNear(5);
    EXPECT_TRUE(cop().isInvoking("Arrested"));
    EXPECT_FALSE(cop().isInvoking("stopscript"));
    // Two steps beyond 30 units, then back within reach for good.
    for (int i = 0; i < 2; ++i) {
        targetAt(object("Police").transform().position() + Vector3(0, 0, 40));
        frame();
    }
    // Leaving the range drops the pending arrest. Coming back within reach does not cancel the
    // give-ups, which still fire below.
    EXPECT_FALSE(cop().isInvoking("Arrested"));
    EXPECT_TRUE(cop().isInvoking("stopscript"));
    keepNear(996);
    EXPECT_TRUE(cop().enabled());
    keepNear(3);
    // The first give-up.
    EXPECT_FALSE(cop().enabled());
    EXPECT_EQ(find("Police/Lights"), nullptr);
    EXPECT_FALSE(object("Police").getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(body().constraints(), RigidbodyConstraints::None);
    // A different state from the one at the set-up, whose name ends in " 0".
    EXPECT_EQ(object("Action").getComponent<Animator>()->currentState(), "Bg Volume Minus");
    EXPECT_TRUE(object("Radio").getComponent<RandomMusic>()->playing);
    // The second call gives up once more: the radio, switched off meanwhile, comes on again.
    object("Radio").getComponent<RandomMusic>()->musicStop();
    frame();
    EXPECT_TRUE(object("Radio").getComponent<RandomMusic>()->playing);
    // The police car goes 10 s after the first give-up, and its calls with it.
    frame(497);
    ASSERT_NE(find("Police"), nullptr);
    frame(3);
    EXPECT_EQ(find("Police"), nullptr);
    EXPECT_EQ(rt.scheduler().callCount(), 0u);
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(Chase, AGiveUpBeforeTheCarIsGoneCanBeFollowedByANewArming) {
    chase();
    // Called directly instead of waiting 20 s out of range. The test ends 102 frames later, about
    // 2 s, well before the removal that follows a give-up after 10 s.
    cop().stopscript();
    frame();
    EXPECT_FALSE(cop().enabled());
    touch("Rival");
    frame(101);
    EXPECT_TRUE(cop().enabled());
    // Being enabled does not prove that the car drives, so its speed is checked too, with a margin
    // below the 30 it is given.
    EXPECT_TRUE(body().velocity().magnitude() > 29.0f);
}

TEST_P(ChaseWithout, AMissingTaggedObjectIsLeftOutWithAWarning) {
    static const char* const kTags[] = {"CarMusic", "ActionMusic", "MardPolice"};
    chase();
    // The whole list is compared, so the warning must come exactly once and not again with each
    // step.
    EXPECT_EQ(capture.lines(LogLevel::Warning),
              std::vector<std::string>{std::string("CopVsCar: no object tagged \"") + kTags[GetParam()] + "\""});
    EXPECT_TRUE(capture.lines(LogLevel::Error).empty());
    EXPECT_TRUE(cop().enabled());
    // object() throws for the piece left out of the scene, hence the conditions here and below.
    if (GetParam() != 0) {
        EXPECT_FALSE(object("Radio").getComponent<RandomMusic>()->playing);
    }
    if (GetParam() != 1) {
        EXPECT_TRUE(object("Action").getComponent<AudioSource>()->isPlaying());
    }
    // Without a target the car does not chase.
    EXPECT_EQ(body().velocity().magnitude() > 29.0f, GetParam() != 2);
    // Giving up works on the radio and the action music too, so it is tried with a piece missing
    // as well.
    cop().stopscript();
    EXPECT_TRUE(capture.lines(LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(PoliceChase, ChaseWithout, ::testing::Values(0, 1, 2));

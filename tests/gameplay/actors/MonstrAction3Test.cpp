/*
 * Runs a MonstrAction3 monster in small scenes built from text and checks its chase, its attack,
 * its death and what that death reports. Each test opens its scene through MonsterWorld, whose
 * constructor already runs one frame, so the first checks see the monster after one update. From
 * there a test moves the player or lands hits, steps frames of 0.02 s and reads the agent, the
 * animator and the monster's flags. The wolf tests also read the counter and the lock that
 * TrainMission shares within a runtime, and the last test reads the shared kill count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "gameplay/actors/MonstrAction3.h"
#include "gameplay/missions/TrainMission.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/gameplay/actors/MonsterScene.h"

using namespace engine;
using monstertest::MonsterSpec;
using monstertest::MonsterWorld;

namespace {

// The player starts at the origin, so z is also the starting gap between the two.
MonsterSpec standing(float z, float distance = 10.0f) {
    MonsterSpec m;
    m.z = z;
    m.distance = distance;
    m.speed = 0.0f;  // it keeps its place, so the distances stay as set
    return m;
}

// The chase of the class, with the monster standing still on its agent.
TEST(MonstrAction3Chase, WithinItsRadiusItRunsTowardsThePlayer) {
    MonsterWorld w{monstertest::monsterScene(standing(5.0f))};
    EXPECT_TRUE(w.anim().getBool("Idle")) << "\"Idle\" is true while it runs";
    EXPECT_FALSE(w.agent().isStopped());
    EXPECT_TRUE(w.agent().hasPath());
    EXPECT_EQ(w.agent().destination(), Vector3(0.0f, 0.0f, 0.0f));
    w.obj("Player").transform().setPosition({0.5f, 0.0f, -1.0f});  // 6 m off, still within 10
    w.frame();
    EXPECT_EQ(w.agent().destination(), Vector3(0.5f, 0.0f, -1.0f)) << "the destination follows every frame";
}

TEST(MonstrAction3Chase, BeyondItsRadiusItStopsAndIdles) {
    MonsterWorld w{monstertest::monsterScene(standing(5.0f))};
    // The gap becomes 10.01, one centimetre over the radius of 10.
    w.placePlayer(-5.01f);
    w.frame();
    EXPECT_TRUE(w.agent().isStopped());
    EXPECT_EQ(w.anim().currentState(), "idle");
    EXPECT_FALSE(w.anim().getBool("Idle"));
    w.placePlayer(-5.0f);  // exactly the radius: chased
    w.frame();
    EXPECT_FALSE(w.agent().isStopped());
    EXPECT_TRUE(w.anim().getBool("Idle"));
}

TEST(MonstrAction3Chase, AtThreeMetresItAttacksOnceAndRecoversTwoAndAHalfSecondsLater) {
    MonsterWorld w{monstertest::monsterScene(standing(5.0f))};
    // The chase sets a parameter and plays no state, so a state name seen later can come from the
    // attack.
    ASSERT_EQ(w.anim().currentState(), "");
    w.placePlayer(2.0f);  // 3.0 away
    w.frame();
    MonsterBase& m = w.monster();
    EXPECT_EQ(w.anim().currentState(), "attack1");
    // Both flags are true while the monster is ready; the attack clears them and the recovery sets
    // them again.
    EXPECT_FALSE(m.Hitbul);
    EXPECT_FALSE(m.runbul);
    EXPECT_TRUE(w.agent().isStopped());
    // It faces the player.
    EXPECT_TRUE(near(w.obj("Beast").transform().forward(), Vector3(0.0f, 0.0f, -1.0f), 1e-4f));

    // While it recovers it does not attack again, though the player stays within 3, and its agent
    // stays stopped while the destination goes on following the player.
    w.anim().play("probe");
    w.placePlayer(2.5f);
    w.seconds(2.4);
    // An attack would have replaced the marker state "probe" with "attack1", so finding it
    // unchanged proves that none started.
    EXPECT_EQ(w.anim().currentState(), "probe");
    EXPECT_TRUE(w.agent().isStopped());
    EXPECT_EQ(w.agent().destination(), Vector3(0.0f, 0.0f, 2.5f));
    // 2.4 s are 120 frames and these are 6 more, which makes 2.52 s since the attack and just
    // passes the recovery at 2.5 s.
    w.seconds(0.12);
    EXPECT_EQ(w.anim().currentState(), "attack1") << "re-armed, it attacks at once";
}

TEST(MonstrAction3Chase, RecoveryRestoresTheRunAndTheAgent) {
    MonsterWorld w{monstertest::monsterScene(standing(5.0f))};
    w.placePlayer(2.5f);
    w.frame();
    ASSERT_FALSE(w.monster().Hitbul);
    // At 25 m it can't attack again when it recovers, so the restored flags stay true long enough
    // to be read.
    w.placePlayer(-20.0f);  // out of reach while it recovers
    w.seconds(2.52);
    EXPECT_TRUE(w.monster().Hitbul);
    EXPECT_TRUE(w.monster().runbul);
    EXPECT_TRUE(w.agent().isStopped()) << "out of reach the chase stops it again each frame";
}

// The agent walks it up to the player; the attack stops it between one frame's walk and 3 m.
TEST(MonstrAction3Chase, ItClosesInAndStopsAtItsAttackDistance) {
    MonsterSpec m = standing(9.0f);
    m.speed = 3.0f;
    MonsterWorld w{monstertest::monsterScene(m)};
    int frames = 0;
    // The cap of 200 frames ends the loop if the monster never attacks; the assertion below then
    // reports it.
    while (w.monster().Hitbul && frames < 200) {
        w.frame();
        ++frames;
    }
    ASSERT_FALSE(w.monster().Hitbul) << "it never got close";
    // It has 6 m to walk, from 9 down to 3, at 0.06 m a frame: about 100 frames. A much smaller
    // number would mean that it attacked from too far away.
    EXPECT_GT(frames, 90);
    EXPECT_LE(w.gap(), 3.0f);
    // The last step can carry it at most one frame's walk past the limit, so it stands between
    // 2.94 and 3 m; the 1e-4 allows for rounding.
    EXPECT_GT(w.gap(), 3.0f - 3.0f * monstertest::kFrame - 1e-4f);
    const float stood = w.gap();
    // Two seconds stay inside the recovery of 2.5 s, so the agent has not been resumed yet.
    w.seconds(2.0);
    EXPECT_FLOAT_EQ(w.gap(), stood) << "it stands while the attack recovers";
}

TEST(MonstrAction3Chase, ADeadMonsterNoLongerChases) {
    MonsterWorld w{monstertest::monsterScene(standing(5.0f))};
    w.hits(10);
    // The flag reads the other way round from its name: true while the monster lives, false once
    // it is dead.
    ASSERT_FALSE(w.monster().Death);
    // The player is now 2 m away, well within attack reach. A living monster would play "attack1"
    // and take the new destination; the dead one keeps the origin, set in the first frame.
    w.placePlayer(3.0f);
    w.frame();
    EXPECT_EQ(w.anim().currentState(), "death1");
    EXPECT_TRUE(w.agent().isStopped());
    EXPECT_EQ(w.agent().destination(), Vector3(0.0f, 0.0f, 0.0f));
}

TEST(MonstrAction3Chase, AnEmptyPlayerIsTheObjectTaggedAnimal) {
    MonsterSpec m = standing(5.0f);
    m.withPlayer = false;
    MonsterWorld w{monstertest::monsterScene(m)};
    EXPECT_EQ(w.monster().player.get(), &w.obj("Player"));
    EXPECT_TRUE(w.anim().getBool("Idle"));
    EXPECT_EQ(w.errors(), 0);
}

// The station around the wolves: the train mission on its coal trigger, with the wolf counter.
constexpr const char* kStation = R"(,
  {"name": "WolfText", "components": [{"type": "Text", "text": "0/5"}]},
  {"name": "Station", "components": [{"type": "TrainMission", "Wolf_TverText": "WolfText"}]})";

MonsterSpec wolf(const std::string& more = "") {
    // At 30 m the wolf is far outside its radius of 10, so no chase or attack mixes with the death
    // under test.
    MonsterSpec m = standing(30.0f);
    m.extra = R"(, "StartWolfMission": true)" + more;
    return m;
}

// Three wolves, "Beast", "Wolf2" and "Wolf3", share a scene with the train mission. The world owns
// its runtime, so the counter and the lock start afresh for each test. Each added object needs a
// comma in front; kStation brings its own.
class Wolves : public ::testing::Test {
protected:
    MonsterWorld w{monstertest::monsterScene(wolf(), "," + monstertest::monsterObject(wolf(), "Wolf2") + "," +
                                                         monstertest::monsterObject(wolf(), "Wolf3") + kStation)};
    std::string counter() { return w.part<Text>("WolfText").text(); }
    int lock() { return TrainMission::shared(w.rt).WolfTiv_UNLOCK; }
};

TEST_F(Wolves, AWolfsDeathCountsOnceAndReleasesTheLockTwoSecondsLater) {
    w.hits(10);
    EXPECT_EQ(counter(), "1/5");
    EXPECT_EQ(TrainMission::shared(w.rt).WolfTiv, 1);
    EXPECT_EQ(lock(), 1);
    w.hits(5);
    EXPECT_EQ(TrainMission::shared(w.rt).WolfTiv, 1) << "the dead wolf reports nothing more";
    // 99 frames, then 2 more: the release must fall between 1.98 and 2.02 s after the death.
    w.seconds(1.98);
    EXPECT_EQ(lock(), 1);
    w.seconds(0.04);
    EXPECT_EQ(lock(), 0);
    EXPECT_EQ(counter(), "1/5");
    EXPECT_EQ(w.errors(), 0);
}

TEST_F(Wolves, TwoDeathsWithinTheLockCountOnceAndALaterOneCountsAgain) {
    w.hits(10);
    w.seconds(1.0);
    w.hits(10, "Wolf2");
    EXPECT_EQ(counter(), "1/5");
    w.seconds(1.5);  // the first wolf's release, 2.5 s after it died
    ASSERT_EQ(lock(), 0);
    // The second wolf died at 1.0 s, under the lock that the first had set until 2.0 s, so three
    // deaths give a count of two.
    w.hits(10, "Wolf3");
    EXPECT_EQ(counter(), "2/5");
    EXPECT_EQ(TrainMission::shared(w.rt).WolfTiv, 2);
}

TEST(MonstrAction3Wolf, WithoutATrainMissionTheDeathLogsAndStillReleasesTheLock) {
    MonsterWorld w{monstertest::monsterScene(wolf())};
    // The lock is set by hand, so the 0 at the end must come from the release after the death and
    // not from the starting value.
    TrainMission::shared(w.rt).WolfTiv_UNLOCK = 1;
    w.hits(10);
    EXPECT_FALSE(w.monster().Death);
    EXPECT_TRUE(w.logs.contains("MonstrAction3: no train mission in the scene; TrainMission.WolfQanak is not called"));
    EXPECT_EQ(w.errors(), 0);
    w.seconds(2.02);
    EXPECT_EQ(TrainMission::shared(w.rt).WolfTiv_UNLOCK, 0);
}

// A train mission from an earlier scene is gone: its class-wide copy reads empty.
TEST(MonstrAction3Wolf, ATrainMissionThatIsGoneIsNotCalled) {
    // kStation begins with a comma, to follow other objects. Here it opens the list, so substr(1)
    // drops that comma.
    MonsterWorld w{"{\"objects\": [" + std::string(kStation).substr(1) + "]}"};
    ASSERT_NE(TrainMission::shared(w.rt).instance.get(), nullptr);
    w.rt.content().addScene("Wolves", monstertest::monsterScene(wolf()));
    // Index 1 is the scene added second. The load is a request that processRequests carries out,
    // and the frame after it sets the wolf going.
    w.rt.scenes().loadScene(1);
    w.rt.scenes().processRequests();
    w.frame();
    // wasAssigned() tells a reference whose object is gone from one that was never set; get() is
    // null for the gone one.
    ASSERT_TRUE(TrainMission::shared(w.rt).instance.wasAssigned());
    ASSERT_EQ(TrainMission::shared(w.rt).instance.get(), nullptr);
    w.hits(10);
    EXPECT_TRUE(w.logs.contains("MonstrAction3: no train mission in the scene; TrainMission.WolfQanak is not called"));
    EXPECT_EQ(TrainMission::shared(w.rt).WolfTiv, 0);
}

TEST(MonstrAction3Wolf, AMonsterThatIsNoWolfLeavesTheTrainMissionAlone) {
    MonsterWorld w{monstertest::monsterScene(standing(30.0f), kStation)};
    w.hits(10);
    EXPECT_EQ(w.part<Text>("WolfText").text(), "0/5");
    EXPECT_EQ(TrainMission::shared(w.rt).WolfTiv_UNLOCK, 0);
}

// Counted kills belong to the scene run.
TEST(MonstrAction3Count, CountedKillsAddUpAndStartAgainWithEverySceneLoad) {
    MonsterSpec counted = standing(30.0f);
    counted.extra = R"(, "Death_Bul": true)";
    std::string more;
    // Names run from "Pirate2" to "Pirate5", beside the "Beast" that monsterScene adds itself and
    // that is not counted.
    for (int i = 2; i <= 5; ++i) more += "," + monstertest::monsterObject(counted, "Pirate" + std::to_string(i));
    MonsterWorld w{monstertest::monsterScene(standing(30.0f), more)};
    w.hits(10);  // not counted
    EXPECT_EQ(MonstrAction3::Death_number(w.rt), 0);
    for (int i = 2; i <= 5; ++i) {
        w.hits(10, "Pirate" + std::to_string(i));
        w.hits(10, "Pirate" + std::to_string(i));  // a dead one counts no more
        // "Pirate2" brings the count to 1 and "Pirate5" to 4, although each takes twenty hits.
        EXPECT_EQ(MonstrAction3::Death_number(w.rt), i - 1);
    }
    w.rt.scenes().reloadActiveScene();
    w.rt.scenes().processRequests();
    // Read before any frame has run, so the load itself must have cleared the count.
    EXPECT_EQ(MonstrAction3::Death_number(w.rt), 0);
    w.frame();
    w.hits(10, "Pirate2");
    EXPECT_EQ(MonstrAction3::Death_number(w.rt), 1);
}

}  // namespace

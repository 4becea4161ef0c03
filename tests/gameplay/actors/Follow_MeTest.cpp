/*
 * Checks the stages Follow_Me goes through: held still, chasing once a Player collider enters, and
 * destroyed a second after an Xlinq contact. Events are dispatched straight to the chaser, so no
 * body has to be steered into another; then time is advanced and the agent, animator and sounds
 * are read. Being stopped and having a destination are separate: the destination is kept up to
 * date even while the chaser is held.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collision.h"
#include "gameplay/actors/Follow_Me.h"
#include "tests/gameplay/actors/MonsterScene.h"

using namespace engine;
using monstertest::MonsterWorld;

namespace {

// The chaser 10 m from its target, its agent walking at 2 m/s; a player car, a projectile and a stone.
constexpr const char* kScene = R"({"objects": [
  {"name": "Target", "position": [0, 0, 0]},
  {"name": "Car", "tag": "Player", "components": [{"type": "BoxCollider"}]},
  {"name": "Xlinq", "tag": "Xlinq", "components": [{"type": "SphereCollider"}]},
  {"name": "Stone", "tag": "udar", "components": [{"type": "SphereCollider"}]},
  {"name": "Chaser", "position": [0, 0, 10], "components": [
    {"type": "NavMeshAgent", "speed": 2}, {"type": "Animator"},
    {"type": "Follow_Me", "enemy": "Chaser", "Player": "Target", "SFX": "Chaser/Wake", "Monster_Die": "Chaser/Die"}],
   "children": [
    {"name": "Wake", "components": [{"type": "AudioSource", "playOnAwake": false, "clip": {"name": "Wake", "length": 2}}]},
    {"name": "Die", "components": [{"type": "AudioSource", "playOnAwake": false, "clip": {"name": "Die", "length": 2}}]}]}]})";

class FollowMe : public ::testing::Test {
protected:
    MonsterWorld w{kScene};
    // Only the collider is filled in; the rest of the Collision keeps its defaults, so contact
    // points or velocities cannot be tested through this helper.
    void touch(const char* by) {
        Collision c;
        c.collider = w.obj(by).getComponent<Collider>();
        w.rt.dispatchCollisionEnter(w.obj("Chaser"), c);
    }
    float speedParam() { return w.anim("Chaser").getFloat("Speed"); }
};

TEST_F(FollowMe, ItSleepsButItsDestinationFollowsTheTarget) {
    w.obj("Target").transform().setPosition({3.0f, 0.0f, 1.0f});
    w.seconds(1.0);
    EXPECT_TRUE(w.agent("Chaser").isStopped());
    EXPECT_EQ(w.agent("Chaser").destination(), Vector3(3.0f, 0.0f, 1.0f));
    EXPECT_EQ(w.obj("Chaser").transform().position(), Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(speedParam(), 0.0f);
}

TEST_F(FollowMe, APlayerEntryWakesItAndTheSpeedIsSquared) {
    // The stone goes first to show that the entry alone is not enough to wake it.
    w.rt.dispatchTriggerEnter(w.obj("Chaser"), w.part<Collider>("Stone"));
    EXPECT_TRUE(w.agent("Chaser").isStopped());
    EXPECT_FALSE(w.part<AudioSource>("Chaser/Wake").isPlaying());
    w.rt.dispatchTriggerEnter(w.obj("Chaser"), w.part<Collider>("Car"));
    EXPECT_FALSE(w.agent("Chaser").isStopped());
    EXPECT_TRUE(w.part<AudioSource>("Chaser/Wake").isPlaying());
    w.frames(2);
    // A speed of 2 tells the square, 4, from the plain value; a speed of 1 could not.
    EXPECT_FLOAT_EQ(speedParam(), 4.0f) << "2 m/s gives 4";
    EXPECT_TRUE(w.logs.contains("4.00"));
    w.seconds(3.0);
    // Three seconds at 2 m/s make 6 m; the bound asks for 5.9 to leave room for the start.
    EXPECT_LT(w.obj("Chaser").transform().position().z, 10.0f - 5.9f);
}

TEST_F(FollowMe, EveryPlayerEntryPlaysTheWakeSoundAgain) {
    w.rt.dispatchTriggerEnter(w.obj("Chaser"), w.part<Collider>("Car"));
    w.seconds(1.0);
    const float into = w.part<AudioSource>("Chaser/Wake").time();
    // The sound must be well under way, or the zero below would not show a restart.
    ASSERT_GT(into, 0.9f);
    w.rt.dispatchTriggerEnter(w.obj("Chaser"), w.part<Collider>("Car"));
    EXPECT_EQ(w.part<AudioSource>("Chaser/Wake").time(), 0.0f);
}

TEST_F(FollowMe, AnXlinqContactKillsItASecondLater) {
    touch("Stone");
    // Longer than the one second delay, so a death wrongly set off by the stone would have
    // happened by now.
    w.seconds(1.5);
    ASSERT_NE(w.find("Chaser"), nullptr);
    EXPECT_FALSE(w.part<AudioSource>("Chaser/Die").isPlaying());
    touch("Xlinq");
    EXPECT_TRUE(w.part<AudioSource>("Chaser/Die").isPlaying());
    // 0.96 s and then 1.02 s in total close in on the one second delay from both sides.
    w.seconds(0.96);
    EXPECT_NE(w.find("Chaser"), nullptr);
    w.seconds(0.06);
    EXPECT_EQ(w.find("Chaser"), nullptr);
    EXPECT_EQ(w.errors(), 0);
}

}  // namespace

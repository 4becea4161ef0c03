/*
 * Tests how a cat and a flock of birds react when something enters their trigger. Some tests raise
 * the contact directly with enter, others move bodies and let the physics find it. Each reaction
 * switches its trigger off, so tests that compare visitors build a new game for each one. Time
 * passes only through run or advance, so the delays and speeds can be checked step by step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/actors/BirdFly.h"
#include "gameplay/actors/Cat.h"
#include "packages/birds/FlockBird.h"
#include "packages/birds/LandingSpotController.h"
#include "tests/gameplay/world/InteriorScene.h"

using interiortest::Game;
using interiortest::Lines;
using interiortest::str;
using interiortest::turn;

namespace {

// The cat's trigger (with its sound) at the origin, its model apart from it, the run's end 20 m east.
const char* const kAlley = R"([
  {"name": "Cat", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 4]},
     {"type": "AudioSource", "playOnAwake": false, "clip": {"name": "Hiss", "length": 2}},
     {"type": "Cat", "AnimObject": "CatModel", "speed": 5, "target": "RunEnd"}]},
  {"name": "CatModel", "components": [{"type": "Animator"}]},
  {"name": "RunEnd", "position": [20, 0, 0]},
  {"name": "Player", "tag": "Animal", "components": [{"type": "BoxCollider"}]},
  {"name": "Stranger", "tag": "dambul", "components": [{"type": "BoxCollider"}]}
])";

// Where catTrue puts the cat's own object; the model that runs is a separate object and does not
// go there.
const char* const kSpot = "(82.260, 13.397, -21.540)";

float modelX(Game& g) { return g.object("CatModel")->transform().position().x; }
bool catRuns(Game& g) { return g.part<engine::Animator>("CatModel").getBool("CatRun"); }

}  // namespace

TEST(CatReaction, ThePlayerStartlesTheCatOnce) {
    for (const char* who : {"Stranger", "Player"}) {
        // A new game for each visitor, because the player's contact turns the trigger off for
        // good.
        Game g(kAlley);
        // The two differ only in name and tag, and only the tag "Animal" startles the cat.
        const bool startled = std::string(who) == "Player";
        g.enter("Cat", who);
        EXPECT_EQ(catRuns(g), startled) << who;
        EXPECT_EQ(g.part<engine::AudioSource>("Cat").isPlaying(), startled) << who;
        EXPECT_EQ(g.part<engine::BoxCollider>("Cat").enabled(), !startled) << who;
        EXPECT_FALSE(g.part<Cat>("Cat").running()) << "the contact alone starts no run";
        g.run(1.0f);
        // A second later the model is still at its start: the run waits for catTrue.
        EXPECT_EQ(modelX(g), 0.0f);
    }
}

// The player walking in through the physics: one reaction, however often they come back.
TEST(CatReaction, TheTriggerGoesOffAfterTheFirstContact) {
    // The player has a kinematic body and starts 10 m away, outside the trigger, which reaches 2 m
    // from the cat along x.
    Game g(R"([
  {"name": "Cat", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 4]},
     {"type": "AudioSource", "playOnAwake": false, "clip": {"name": "Hiss", "length": 0.5}}, {"type": "Cat", "AnimObject": "CatModel", "target": "RunEnd"}]},
  {"name": "CatModel", "components": [{"type": "Animator"}]}, {"name": "RunEnd", "position": [20, 0, 0]},
  {"name": "Player", "tag": "Animal", "position": [10, 0, 0], "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]}])");
    for (int visit = 0; visit < 2; ++visit) {
        g.object("Player")->transform().setPosition({0, 0, 0});
        g.run(0.1f);
        // Leaves the box, so that the second visit is a new entry and not one long stay. The
        // second that follows outlasts the 0.5 s sound.
        g.object("Player")->transform().setPosition({10, 0, 0});
        g.run(1.0f);
    }
    EXPECT_TRUE(catRuns(g));
    EXPECT_FALSE(g.part<engine::AudioSource>("Cat").isPlaying()) << "played once, and over";
    EXPECT_FALSE(g.part<engine::BoxCollider>("Cat").enabled());
}

TEST(CatReaction, CatTruePutsTheCatAtItsSpotAndStartsTheRun) {
    Game g(kAlley);
    // The contact sets "CatRun", so finding it off below shows that catTrue cleared it.
    g.enter("Cat", "Player");
    g.call("Cat", "Cat", "catTrue");
    EXPECT_TRUE(g.part<Cat>("Cat").running());
    EXPECT_EQ(str(g.object("Cat")->transform().position()), kSpot);
    EXPECT_EQ(turn(g.object("Cat")->transform().rotation()), "(0.0, 213.5, 0.0)");
    EXPECT_FALSE(catRuns(g));
    EXPECT_EQ(str(g.part<engine::BoxCollider>("Cat").size()), "(0.000, 136.311, 0.000)");
}

// Each physics step moves the model by speed x step and stops it on the target.
TEST(CatReaction, TheModelRunsAtItsSpeedAndStopsOnTheTarget) {
    Game g(kAlley);
    // No contact came first: catTrue alone starts the run.
    g.call("Cat", "Cat", "catTrue");
    int steps = 0;
    float before = modelX(g);
    // The cap ends the loop if the model never arrives.
    while (modelX(g) < 20.0f && steps < 1000) {
        g.rt.advance(0.02f);
        ++steps;
        const float moved = modelX(g) - before;
        // The arriving step is left out, as it may be shorter when it stops on the target.
        if (modelX(g) < 20.0f) {
            ASSERT_NEAR(moved, 5.0f * 0.02f, 1e-4f) << "step " << steps;
        }
        before = modelX(g);
    }
    // 20 m at 5 m/s in steps of 0.02 s is 0.1 m a step, so 200 steps.
    EXPECT_EQ(steps, 200);
    EXPECT_EQ(modelX(g), 20.0f);
    // The run must not carry the model past its target afterwards.
    g.run(1.0f);
    EXPECT_EQ(modelX(g), 20.0f);
}

// From 5 s into the run every step calls catTrue again: the cat's own object is held at its spot and
// "CatRun" kept off. One call is pending per step of the last 5 s, no more.
TEST(CatReaction, FromFiveSecondsOnEveryStepHoldsTheCatAtItsSpot) {
    Game g(kAlley);
    // Calls pending before the run, subtracted later so that only those of the run are counted.
    const std::size_t idle = g.rt.scheduler().callCount();
    g.call("Cat", "Cat", "catTrue");
    for (int step = 0; step < 245; ++step) g.rt.advance(0.02f);  // 4.9 s
    // Moves the cat away and sets the flag by hand, so that a recall would show in both.
    g.object("Cat")->transform().setPosition({0, 0, 0});
    g.part<engine::Animator>("CatModel").setBool("CatRun", true);
    g.rt.advance(0.02f);
    EXPECT_EQ(str(g.object("Cat")->transform().position()), "(0.000, 0.000, 0.000)") << "no recall before 5 s";
    // Ten more steps go from 4.92 s to 5.12 s, past the first recall.
    for (int step = 0; step < 10; ++step) g.rt.advance(0.02f);  // 5.12 s
    EXPECT_EQ(str(g.object("Cat")->transform().position()), kSpot);
    EXPECT_FALSE(catRuns(g));
    std::size_t most = 0;
    for (int step = 0; step < 1000; ++step) {
        // Displaced before each step, so the check after it fails if even one step brings no
        // recall.
        g.object("Cat")->transform().setPosition({0, 0, 0});
        g.rt.advance(0.02f);
        ASSERT_EQ(str(g.object("Cat")->transform().position()), kSpot) << "step " << step;
        most = std::max(most, g.rt.scheduler().callCount() - idle);
    }
    // 5.0 / 0.02 is 250 steps, so the peak must lie between 248 and 252. The lower bound shows
    // that the calls do pile up; the upper one that they do not keep growing.
    EXPECT_LE(most, static_cast<std::size_t>(5.0 / 0.02) + 2);
    EXPECT_GE(most, static_cast<std::size_t>(5.0 / 0.02) - 2);
}

namespace {

// The birds cover three cases under the spot: a direct child, a hidden child and one nested
// deeper; "Lonely" stands outside it. The visitors start 13 m from the flock along x, well outside
// its trigger.
const char* const kMeadow = R"([
  {"name": "Flock", "position": [3, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 4]},
     {"type": "BirdFly", "_landingSpotController": "Spot", "Birs_SFX": "Wings"}]},
  {"name": "Spot", "components": [{"type": "LandingSpotController"}], "children": [
     {"name": "Bird1", "components": [{"type": "FlockBird"}]}, {"name": "Bird2", "active": false, "components": [{"type": "FlockBird"}]},
     {"name": "Perch", "children": [{"name": "Bird3", "components": [{"type": "FlockBird"}]}]}]},
  {"name": "Lonely", "components": [{"type": "FlockBird"}]},
  {"name": "Wings", "components": [{"type": "AudioSource", "playOnAwake": false, "clip": {"name": "Wings", "length": 3}}]},
  {"name": "Player", "tag": "Animal", "position": [-10, 0, 0], "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]},
  {"name": "Stick", "tag": "udar", "position": [-10, 0, 5], "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]},
  {"name": "Character", "tag": "dambul", "position": [-10, 0, 10], "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]}
])";

bool flying(Game& g, const char* bird) { return g.part<FlockBird>(bird).flying; }

}  // namespace

TEST(BirdFlock, ThePlayerOrAStrikingObjectScaresTheWholeFlock) {
    for (const char* who : {"Player", "Stick", "Character"}) {
        Game g(kMeadow);
        // The tags "Animal" and "udar" scare the flock, "dambul" does not.
        const bool scares = std::string(who) != "Character";
        g.enter("Flock", who);
        // Checked without advancing a frame: the contact itself marks the birds as flying, the
        // hidden and the nested one included.
        for (const char* bird : {"Spot/Bird1", "Spot/Bird2", "Spot/Perch/Bird3"}) EXPECT_EQ(flying(g, bird), scares) << who << " " << bird;
        EXPECT_FALSE(flying(g, "Lonely")) << "a bird of another spot";
        EXPECT_EQ(g.part<engine::AudioSource>("Wings").isPlaying(), scares) << who;
        EXPECT_EQ(g.part<engine::BoxCollider>("Flock").enabled(), !scares) << who;
        EXPECT_TRUE(g.errors().empty());
    }
}

// Through the physics: the first comer scares the flock, the next finds the trigger off; 3 s after
// the scare the flock's trigger moves to its next place, and the birds climb away.
TEST(BirdFlock, OnlyTheFirstComerScaresItAndTheTriggerMovesOnThreeSecondsLater) {
    Game g(kMeadow);
    // Into the middle of the trigger, which spans x from 1 to 5.
    g.object("Stick")->transform().setPosition({3, 0, 0});
    g.run(0.1f);
    EXPECT_EQ(g.part<LandingSpotController>("Spot").scares, 1);
    g.object("Player")->transform().setPosition({3, 0, 0.5f});
    // Brings the time since the stick's move to 2.9 s, just short of the delay; the 0.2 s below
    // takes it to 3.1 s.
    g.run(2.8f);
    // Still 1 although the player now stands in the box, as the first scare switched the trigger
    // off.
    EXPECT_EQ(g.part<LandingSpotController>("Spot").scares, 1);
    EXPECT_EQ(str(g.object("Flock")->transform().position()), "(3.000, 0.000, 0.000)");
    g.run(0.2f);
    EXPECT_EQ(str(g.object("Flock")->transform().position()), "(1318.840, 22.070, 1212.000)");
    EXPECT_EQ(turn(g.object("Flock")->transform().rotation()), "(0.0, 286.4, 0.0)");
    EXPECT_GT(g.object("Spot/Bird1")->transform().position().y, 5.0f);
    // The scare marks this bird as flying too, but it does not move while it is hidden.
    EXPECT_EQ(g.object("Spot/Bird2")->transform().position().y, 0.0f) << "a hidden bird flies once shown";
}

/*
 * Checks that DianchoWalk leads the girl over the nav mesh to her target, idles her on arrival,
 * and does not start a walk from her other buttons. Tests call the operations by name, advance
 * frames, and read the component's walking(), the animator's "Walk&Idle" flag and the agent's
 * destination side by side. Walking and the flag are opposites during a walk: the flag stays off
 * until the frame that ends it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "gameplay/actors/DianchoWalk.h"
#include "tests/gameplay/world/InteriorScene.h"

using interiortest::Game;
using interiortest::Lines;

namespace {

// A 30 x 30 floor with its top at y = 0, a wall between the girl and her target that only blocks.
std::string yard(const char* agentEnabled = "true") {
    // The wall covers z from -4 to 4 across the straight line from x = -8 to x = 8, and the floor
    // reaches z = 15 on both sides, so there is a way round. agentEnabled is pasted in as bare
    // JSON and must be the text true or false.
    return std::string(R"([
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [30, 1, 30]}, {"type": "NavMeshSurface"}]},
  {"name": "Wall", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [1, 2, 8]}, {"type": "NavMeshSurface", "walkable": false}]},
  {"name": "Girl", "position": [-8, 0, 0], "components": [{"type": "Animator"},
     {"type": "NavMeshAgent", "speed": 3, "enabled": )") + agentEnabled + R"(}, {"type": "DianchoWalk", "target": "Target", "agent": "Girl"}]},
  {"name": "Target", "position": [8, 0, 0]}
])";
}

bool idles(Game& g) { return g.part<engine::Animator>("Girl").getBool("Walk&Idle"); }
float gap(Game& g) {
    return engine::Vector3::distance(g.object("Girl")->transform().position(), g.object("Target")->transform().position());
}

}  // namespace

// She walks round the wall on the mesh and idles once she is within 2 m, well before the agent's end.
TEST(GirlWalk, SheWalksToHerTargetOnTheMeshAndIdlesWithinTwoMetres) {
    Game g(yard());
    g.call("Girl", "DianchoWalk", "DiannaWaking");
    auto& walk = g.part<DianchoWalk>("Girl");
    EXPECT_TRUE(walk.walking());
    EXPECT_GE(g.part<engine::NavMeshAgent>("Girl").corners().size(), 2u) << "a path round the wall";
    int frames = 0;
    // The way round a wall end is about 18 m, some 6 s at 3 m/s. The frame cap makes a girl who
    // never arrives fail the checks below instead of looping forever.
    while (walk.walking() && frames < 60 * 20) {
        ASSERT_FALSE(idles(g));
        g.frame();
        ++frames;
    }
    EXPECT_FALSE(walk.walking());
    EXPECT_TRUE(idles(g));
    EXPECT_LT(gap(g), DianchoWalk::kArrived);
    // Without this lower bound a girl who walked right up to the target would pass as well.
    EXPECT_GT(gap(g), DianchoWalk::kArrived - 0.2f) << "she stopped as soon as she came that close";
    EXPECT_TRUE(g.errors().empty());
}

// While she walks the destination follows the target; once she has arrived it is left where it was.
TEST(GirlWalk, TheDestinationFollowsTheTargetUntilSheArrives) {
    Game g(yard());
    g.call("Girl", "DianchoWalk", "DiannaWaking");
    g.run(1.0f);
    g.object("Target")->transform().setPosition({8, 0, 6});
    g.frame();
    auto& agent = g.part<engine::NavMeshAgent>("Girl");
    EXPECT_NEAR(agent.destination().z, 6.0f, 0.35f);
    g.run(15.0f);
    ASSERT_TRUE(idles(g));
    const engine::Vector3 kept = agent.destination();
    // The target is now far outside 2 m again, so an unchanged destination shows that arriving
    // ended the following.
    g.object("Target")->transform().setPosition({-8, 0, -6});
    g.run(1.0f);
    EXPECT_EQ(agent.destination(), kept);
}

TEST(GirlWalk, SheIdlesCloserThanTwoMetresNotAtTwo) {
    // 8 - 2 and the distance back to 8 are exact in float, so the 2 m case really tests the
    // border.
    for (float d : {2.0f, 1.99f}) {
        Game g(yard("false"));  // her agent is off, so she stands where she is put
        g.object("Girl")->transform().setPosition({8.0f - d, 0, 0});
        g.call("Girl", "DianchoWalk", "DiannaWaking");
        g.frame();
        EXPECT_EQ(idles(g), d < 2.0f) << d;
        EXPECT_EQ(g.part<DianchoWalk>("Girl").walking(), d >= 2.0f) << d;
    }
}

TEST(GirlWalk, HerButtonsIdleAndDance) {
    Game g(yard());
    auto& animator = g.part<engine::Animator>("Girl");
    animator.setBool("Walk&Idle", true);
    g.call("Girl", "DianchoWalk", "DiannaWaking2");
    EXPECT_EQ(animator.currentState(), "girl_idle2");
    EXPECT_FALSE(animator.getBool("Walk&Idle"));
    g.call("Girl", "DianchoWalk", "DiannaDance");
    EXPECT_TRUE(animator.getBool("Dance"));
    // Leaves girl_idle2 on purpose; otherwise that state could be a leftover from DiannaWaking2
    // and WALK would prove nothing.
    animator.play("Dance");
    g.call("Girl", "DianchoWalk", "WALK");
    EXPECT_EQ(animator.currentState(), "girl_idle2");
    EXPECT_FALSE(g.part<DianchoWalk>("Girl").walking()) << "none of them sends her walking";
}

TEST(GirlWalk, WithoutATargetSheDoesNotSetOff) {
    Game g(yard());
    g.part<DianchoWalk>("Girl").target = nullptr;
    g.call("Girl", "DianchoWalk", "DiannaWaking");
    EXPECT_FALSE(g.part<DianchoWalk>("Girl").walking());
    EXPECT_EQ(g.errors(), Lines{"The field target of DianchoWalk has not been assigned (object Girl)"});
}

/*
 * Loads small scenes from JSON and checks how agents find and follow paths on the navigation mesh
 * built from their surfaces. Most tests use the walled yard: set a destination, advance frames of
 * 0.1 seconds, then compare positions, corners and remaining distance. The mesh only approximates
 * the geometry, so places on it are checked with margins of 0.2 to 0.35, while repeatability and
 * standing still are compared exactly. The last test covers a scene with no surfaces, where agents
 * walk straight.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshes.h"
#include "engine/scene/LoadedScene.h"

using namespace engine;

namespace {

// A 20 x 20 floor with its top at y = 0 and a wall across the middle (x = 0, z from -6 to 6) that only
// blocks; the dog starts west of the wall.
const char* kYard = R"([
    {"name": "Settings", "components": [{"type": "NavMeshSettings", "agentRadius": 0.5, "agentHeight": 2}]},
    {"name": "Floor", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "size": [20, 1, 20]}, {"type": "NavMeshSurface"}]},
    {"name": "Wall", "position": [0, 1, 0],
     "components": [{"type": "BoxCollider", "size": [1, 2, 12]}, {"type": "NavMeshSurface", "walkable": false}]},
    {"name": "Dog", "position": [-5, 0, 0], "components": [{"type": "NavMeshAgent", "speed": 2}]}
])";

struct WalledYard : enginetest::LoadedScene, ::testing::Test {
    NavMeshAgent* dog = nullptr;
    // The order matters: load the scene, run a frame, then look up the dog. A fatal failure in
    // SetUp makes gtest skip the test body, so the tests can use dog without checking it.
    void SetUp() override {
        load("Yard", kYard);
        rt.advance(0.1f);
        dog = part<NavMeshAgent>("Dog");
        ASSERT_NE(dog, nullptr);
    }
    Vector3 at() const { return dog->transform().position(); }
};

}  // namespace

TEST_F(WalledYard, TheAgentWalksAroundTheWallToATargetBehindItAtItsSpeed) {
    ASSERT_TRUE(dog->setDestination({5, 0, 0}));
    // Start, end and at least one turn between them. The wall ends at z = 6 and z = -6, so even
    // grazing an end takes 2 * sqrt(25 + 36), about 15.6, against 10 straight.
    ASSERT_GE(dog->corners().size(), 3u) << "the path turns round an end of the wall";
    const float straight = 10.0f;
    EXPECT_GT(dog->remainingDistance(), straight + 1.0f);
    // 200 frames of 0.1 seconds at speed 2 allow 40 units, well beyond the length of the detour,
    // so the agent has arrived and stands by the end.
    for (int frame = 0; frame < 200; ++frame) {
        const Vector3 before = at();
        rt.advance(0.1f);
        const Vector3 now = at();
        // Measured over the ground, leaving out small height changes along the mesh.
        const float stepped = std::hypot(now.x - before.x, now.z - before.z);
        ASSERT_LE(stepped, 2.0f * 0.1f + 1e-4f) << "frame " << frame;
        // The wall reaches 0.5 to either side of x = 0 and the agent's radius adds another 0.5.
        // Within that band the agent must be beyond an end of the wall.
        if (std::fabs(now.x) < 1.0f) {
            ASSERT_GT(std::fabs(now.z), 6.0f) << "through the wall at frame " << frame;
        }
    }
    EXPECT_NEAR(at().x, 5.0f, 0.2f);
    EXPECT_NEAR(at().z, 0.0f, 0.2f);
    EXPECT_NEAR(at().y, 0.0f, 0.3f) << "on the floor";
    EXPECT_NEAR(dog->remainingDistance(), 0.0f, 1e-4f);
    EXPECT_EQ(dog->velocity(), Vector3::zero()) << "standing at the end";
    // An empty log also shows that the scene has a mesh: without one, setting a destination logs a
    // warning.
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(WalledYard, ADestinationOffTheMeshBecomesTheNearestPointOnIt) {
    ASSERT_TRUE(dog->setDestination({-40, 3, 1}));
    const Vector3 end = dog->destination();
    // The floor ends at x = -10, and the radius of 0.5 keeps the agent's centre at -9.5 or further
    // in. The asked-for height of 3 comes down to the floor as well.
    EXPECT_NEAR(end.x, -9.5f, 0.35f) << "the floor's edge less the agent's radius";
    EXPECT_NEAR(end.z, 1.0f, 0.35f);
    EXPECT_NEAR(end.y, 0.0f, 0.3f);
}

TEST_F(WalledYard, StoppingKeepsThePathAndResumingFollowsIt) {
    ASSERT_TRUE(dog->setDestination({5, 0, 0}));
    for (int i = 0; i < 10; ++i) rt.advance(0.1f);
    EXPECT_NEAR(dog->velocity().magnitude(), 2.0f, 0.3f);
    dog->setIsStopped(true);
    const Vector3 held = at();
    // Taken while stopped. After resuming, one frame at speed 2 must take off exactly 0.2, which
    // shows that the old path is followed on and not planned afresh from elsewhere.
    const float left = dog->remainingDistance();
    for (int i = 0; i < 10; ++i) rt.advance(0.1f);
    EXPECT_EQ(at(), held);
    EXPECT_EQ(dog->velocity(), Vector3::zero());
    EXPECT_TRUE(dog->hasPath());
    dog->setIsStopped(false);
    rt.advance(0.1f);
    EXPECT_NEAR(dog->remainingDistance(), left - 0.2f, 1e-3f);
    dog->setEnabled(false);
    EXPECT_FALSE(dog->setDestination({-5, 0, 0}));
}

// The twin lives in a runtime of its own and goes through the same steps as SetUp. Positions and
// rotations are compared without tolerance. The way round to {5,0,3} is at least 13.6 units and 60
// frames cover 12, so both agents are still walking throughout.
TEST_F(WalledYard, TwoIdenticalRunsWalkTheSameSteps) {
    enginetest::LoadedScene other;
    other.load("Yard", kYard);
    other.rt.advance(0.1f);
    NavMeshAgent* twin = other.part<NavMeshAgent>("Dog");
    ASSERT_TRUE(dog->setDestination({5, 0, 3}));
    ASSERT_TRUE(twin->setDestination({5, 0, 3}));
    for (int i = 0; i < 60; ++i) {
        rt.advance(0.1f);
        other.rt.advance(0.1f);
        ASSERT_EQ(at(), twin->transform().position()) << "frame " << i;
        ASSERT_EQ(dog->transform().rotation(), twin->transform().rotation()) << "frame " << i;
    }
}

TEST_F(WalledYard, DisablingASurfaceBuildsTheMeshAgain) {
    rt.find("Wall")->setActive(false);
    // No frame runs after the wall is hidden, so the path request itself must already see the new
    // mesh.
    ASSERT_TRUE(dog->setDestination({5, 0, 0}));
    EXPECT_EQ(dog->corners().size(), 2u) << "no wall: straight from where it stands to the end";
    // The floor was the one walkable surface; without it the scene has no mesh at all.
    rt.find("Floor")->setActive(false);
    EXPECT_EQ(NavMeshes::of(rt).meshOf(rt.find("Dog")->scene()), nullptr);
}

TEST(NavMeshAbsent, AgentsWalkStraightWithOneWarningForTheScene) {
    enginetest::LoadedScene s;
    s.load("Plain", R"([{"name": "A", "components": [{"type": "NavMeshAgent"}]},
                        {"name": "B", "components": [{"type": "NavMeshAgent"}]}])");
    s.rt.advance(0.1f);
    ASSERT_TRUE(s.part<NavMeshAgent>("A")->setDestination({0, 0, 10}));
    ASSERT_TRUE(s.part<NavMeshAgent>("B")->setDestination({10, 0, 0}));
    ASSERT_TRUE(s.part<NavMeshAgent>("A")->setDestination({0, 0, 20}));
    // Three requests from two agents, yet one warning: it is given per scene, not per agent or per
    // call.
    ASSERT_EQ(s.log.entries().size(), 1u);
    EXPECT_EQ(s.log.entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(s.log.entries()[0].text, "no navigation mesh in this scene: agents walk straight to their destinations");
    s.rt.advance(0.1f);
    // B declares no speed, so this pins the default: 3.5 units per second over one frame of 0.1
    // seconds.
    EXPECT_NEAR(s.rt.find("B")->transform().position().x, 0.35f, 1e-4f);
}

/*
 * Drives a NavMeshAgent in a bare runtime that holds no navigation surfaces, so the agent heads
 * straight for its destination. Each test sets a destination, advances frames and reads back
 * position, remaining distance and velocity.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

using namespace engine;

namespace {

// Members are initialised in the order declared, and each uses the one before it, so rt must stay
// first and agent last.
struct Walk : ::testing::Test {
    Runtime rt;
    SceneObject& dog = rt.createObject("Dog");
    NavMeshAgent& agent = *dog.addComponent<NavMeshAgent>();

    void frames(int n) {
        // One frame is 0.1 seconds: frames(10) is one second of walking.
        for (int i = 0; i < n; ++i) rt.advance(0.1f);
    }
};

}  // namespace

// The target is 4 units higher, yet the agent keeps its height and the distance left is 10 - 2 = 8
// along the ground; counting height it would be about 8.9.
TEST_F(Walk, GoesStraightAtItsSpeedOverTheGround) {
    dog.transform().setPosition({0, 1, 0});
    agent.setSpeed(2.0f);
    ASSERT_TRUE(agent.setDestination({10, 5, 0}));
    frames(10);
    Vector3 p = dog.transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);
    EXPECT_EQ(p.y, 1.0f) << "height kept";
    EXPECT_NEAR(agent.remainingDistance(), 8.0f, 1e-4f);
    EXPECT_NEAR(agent.velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(dog.transform().eulerAngles().y, 90.0f, 1e-3f) << "facing +x";
}

TEST_F(Walk, StandsWithinTheStoppingDistance) {
    agent.setSpeed(10.0f);
    agent.setStoppingDistance(1.0f);
    agent.setDestination({0, 0, 5});
    // Two seconds at speed 10 would cover 20 units, but the agent halts at z = 4, one short of the
    // target.
    frames(20);
    EXPECT_NEAR(dog.transform().position().z, 4.0f, 1e-4f);
    EXPECT_NEAR(agent.remainingDistance(), 1.0f, 1e-4f);
    EXPECT_EQ(agent.velocity(), Vector3::zero());
}

TEST_F(Walk, StoppedOrDisabledAgentsStand) {
    agent.setDestination({0, 0, 5});
    agent.setIsStopped(true);
    frames(5);
    EXPECT_EQ(dog.transform().position(), Vector3::zero());
    agent.setIsStopped(false);
    frames(2);
    EXPECT_GT(dog.transform().position().z, 0.0f);
    agent.setEnabled(false);
    // A disabled agent refuses a destination and keeps the one it had.
    EXPECT_FALSE(agent.setDestination({5, 0, 0}));
    EXPECT_EQ(agent.destination(), (Vector3{0, 0, 5}));
    Vector3 before = dog.transform().position();
    frames(3);
    EXPECT_EQ(dog.transform().position(), before);
}

TEST_F(Walk, WithoutADestinationNothingRemains) {
    EXPECT_FALSE(agent.hasPath());
    // No path also reads as distance 0, so hasPath() is what tells it apart from having arrived.
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    agent.setDestination({3, 0, 4});
    EXPECT_NEAR(agent.remainingDistance(), 5.0f, 1e-5f);
    // Warping moves the object at once and drops the path.
    agent.warp({1, 0, 0});
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(dog.transform().position(), (Vector3{1, 0, 0}));
}

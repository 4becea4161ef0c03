/*
 * Moves a CharacterController through a small yard and checks where it ends up and which collision
 * flags it reports. Movement happens inside cc.move(), so most tests need no physics step;
 * rt.advance() is called where the time step or trigger messages matter. The expected positions
 * rest on a capsule that reaches 1 unit below its centre and has a radius of 0.5.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/ContactProbe.h"

using namespace engine;
using enginetest::PhysicsScene;

namespace {

// Flat ground (top at y = 0), a wall across x = 3, and a player standing on the ground.
struct Yard : PhysicsScene, ::testing::Test {
    SceneObject& ground = block("Ground", {0, -0.5f, 0}, {100, 1, 100});
    SceneObject& wall = block("Wall", {3.5f, 2, 0}, {1, 4, 20});
    // The centre starts 0.01 above its standing height of 1, leaving a small gap over the ground.
    SceneObject& player = object("Player", {0, 1.01f, 0}, false);
    CharacterController& cc = *player.addComponent<CharacterController>();

    // Runs while the members above are still being initialised, so it may rely only on the
    // PhysicsScene base. The block gets no Rigidbody and is therefore static.
    SceneObject& block(const std::string& name, Vector3 at, Vector3 size) {
        SceneObject& o = object(name, at, false);
        box(o, size);
        return o;
    }
};

}  // namespace

TEST_F(Yard, FallingMeetsTheGround) {
    // Of the 1 unit asked for, about 0.01 is travelled before the ground stops it.
    unsigned flags = cc.move({0, -1, 0});
    EXPECT_TRUE(flags & CharacterController::Below);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(player.transform().position().y, 1.0f, 0.01f) << "the capsule stands on the ground";
    // Flags describe the latest move alone, so a purely sideways move clears the grounded state
    // although the player is still at ground level.
    cc.move({0.5f, 0, 0});
    EXPECT_FALSE(cc.isGrounded()) << "a move with no downward part meets no ground";
}

TEST_F(Yard, AWallStopsItAndItSlidesAlong) {
    cc.move({5, 0, 2});
    Vector3 p = player.transform().position();
    // The wall's near face is at 3.5 - 0.5 = 3, and the radius takes off another 0.5.
    EXPECT_NEAR(p.x, 2.5f, 0.01f) << "radius 0.5 short of the wall";
    EXPECT_NEAR(p.z, 2.0f, 0.01f) << "the sideways part is kept";
    EXPECT_TRUE(cc.collisionFlags() & CharacterController::Sides);
}

TEST_F(Yard, SlopesSteeperThanTheLimitAreWalls) {
    SceneObject& ramp = block("Ramp", {-3, 0, 0}, {2, 0.2f, 4});
    ramp.transform().setRotation(Quaternion::euler(0, 0, -60));  // rises towards -x
    cc.move({-4, 0, 0});
    EXPECT_LT(player.transform().position().y, 1.2f) << "it does not climb";
    // 70 lies above the ramp's 60 degrees, so the same move now counts the ramp as ground. The
    // player goes back to the start first to keep the two attempts comparable.
    cc.setSlopeLimit(70);
    player.transform().setPosition({0, 1.01f, 0});
    cc.move({-4, 0, 0});
    EXPECT_GT(player.transform().position().y, 1.5f) << "within the limit it climbs";
}

TEST_F(Yard, VelocityIsTheLastMoveOverTheTimeStep) {
    rt.advance(0.02f);
    // Outside a frame the time step is the last frame's.
    cc.move({0.1f, 0, 0});
    EXPECT_NEAR(cc.velocity().x, 0.1f / 0.02f, 1e-3f);
}

TEST_F(Yard, AHiddenControllerDoesNotMove) {
    player.setActive(false);
    // A refused move returns no flags and leaves the transform exactly as it was.
    EXPECT_EQ(cc.move({1, 0, 0}), 0u);
    EXPECT_EQ(player.transform().position(), (Vector3{0, 1.01f, 0}));
}

TEST_F(Yard, ItStepsOntoEdgesNoHigherThanItsStepOffset) {
    struct Case {
        float edge;
        float stepOffset;
        bool climbs;
    };
    // The first two cases share an edge and differ only in the step offset; the third has an edge
    // higher than the offset.
    const Case cases[] = {{0.25f, 0.3f, true}, {0.25f, 0.0f, false}, {0.5f, 0.3f, false}};
    for (const Case& c : cases) {
        SceneObject& kerb = block("Kerb", {-3, c.edge / 2, 0}, {2, c.edge, 4});
        player.transform().setPosition({0, 1.01f, 0});
        cc.setStepOffset(c.stepOffset);
        // Small steps like those of a walk, 4 units in all. The downward part keeps the player on
        // the ground, which isGrounded() needs after the last move.
        for (int i = 0; i < 40; ++i) cc.move({-0.1f, -0.05f, 0});
        float x = player.transform().position().x, y = player.transform().position().y;
        if (c.climbs) {
            EXPECT_NEAR(y, 1.0f + c.edge, 0.02f) << "edge " << c.edge;
            EXPECT_LT(x, -3.0f) << "edge " << c.edge << ": it walks on over the kerb";
            EXPECT_TRUE(cc.isGrounded());
        } else {
            EXPECT_NEAR(y, 1.0f, 0.02f) << "edge " << c.edge << ", step " << c.stepOffset;
            // The kerb's near face is at x = -2, so a blocked player's centre cannot pass it.
            EXPECT_GT(x, -2.0f) << "edge " << c.edge << ", step " << c.stepOffset;
        }
        // Removed at once, so that the next case's kerb does not stand in the same place as this
        // one.
        rt.destroyNow(kerb);
    }
}

TEST_F(Yard, KinematicBodiesStopItAndMeetItAsATrigger) {
    SceneObject& door = object("Door", {-2, 1, 0});
    box(door, {0.2f, 2, 4});
    door.addComponent<Rigidbody>()->setIsKinematic(true);
    cc.move({-3, 0, 0});
    // The door's near face is at -2 + 0.1 = -1.9, and the radius of 0.5 leaves the centre at -1.4.
    EXPECT_NEAR(player.transform().position().x, -1.4f, 0.02f) << "the door stops the capsule";
    player.addComponent<enginetest::ContactProbe>();
    cc.setIsTrigger(true);
    // The door now spans x from -1.6 to -1.4, inside the capsule's -1.9 to -0.9. The controller is
    // not moved again, so the messages come from the physics step.
    door.transform().setPosition({-1.5f, 1, 0});  // the door swings into the capsule
    rt.advance(0.02f);
    EXPECT_EQ(take(), (std::vector<std::string>{"Player enter Door", "Door enter Player"}));
}

/*
 * Checks which objects hear about a collision, when they hear it and what the Collision data says.
 * Probes on the objects write a line for each message, with the receiver named first, and take()
 * returns the lines and empties the list. The full Collision values gather in
 * contacts(rt).collisions, in the same order as the hit lines. A test therefore sets up a touch,
 * steps the physics and compares the lines in exact order, calling take() beforehand to drop
 * messages from the preparation.
 */
#include <gtest/gtest.h>

#include "engine/physics/ContactProbe.h"

using namespace engine;
using enginetest::contacts;
using enginetest::PhysicsScene;
using Lines = std::vector<std::string>;

namespace {

// A ball of 2 kg just touching the ground and moving down at 5 m/s (no gravity).
struct Landing : PhysicsScene, ::testing::Test {
    // The members depend on their order: rb is taken from b. The slab's top is at y = 0, and the
    // ball, with radius 0.25, starts 0.001 deep in it, so the contact exists from the first step.
    SceneObject& ground = slab("Ground", {0, -0.5f, 0});
    SceneObject& b = ball("Ball", {0, 0.249f, 0});
    Rigidbody& rb = *b.getComponent<Rigidbody>();

    SceneObject& slab(const std::string& name, Vector3 at) {
        SceneObject& o = object(name, at);
        box(o, {20, 1, 20});
        return o;
    }
    Landing() {
        rb.setMass(2.0f);
        rb.setVelocity({0, -5, 0});
    }
};

}  // namespace

TEST_F(Landing, EnterCarriesContactPointsImpulseAndRelativeVelocity) {
    step();
    EXPECT_EQ(take(), (Lines{"Ground hit Ball", "Ball hit Ground"}));
    // One entry per receiver, matching the lines above: the ground's view first, then the ball's.
    const auto& seen = contacts(rt).collisions;
    ASSERT_EQ(seen.size(), 2u);
    const Collision& onGround = seen[0];
    const Collision& onBall = seen[1];

    ASSERT_GE(onBall.contactCount(), 1);
    EXPECT_NEAR(onBall.contacts[0].point.y, 0.0f, 0.01f);
    EXPECT_NEAR(onBall.contacts[0].point.x, 0.0f, 0.01f);
    EXPECT_NEAR(onBall.contacts[0].normal.y, 1.0f, 1e-3f) << "from the ground towards the ball";
    EXPECT_EQ(onBall.contacts[0].thisCollider.get(), b.getComponent<Collider>());
    EXPECT_EQ(onBall.collider.get(), ground.getComponent<Collider>());
    EXPECT_EQ(onBall.thisCollider.get(), b.getComponent<Collider>());
    EXPECT_EQ(onBall.rigidbody.get(), nullptr) << "the ground has no body";
    EXPECT_EQ(onBall.gameObject(), &ground);
    // The contact stopped 2 kg moving at 5 m/s: an impulse of 10 N s, upwards on the ball.
    EXPECT_NEAR(onBall.impulse.y, 10.0f, 0.5f);
    // Relative velocity is the other side's minus the receiver's own: 0 - (-5) = 5 for the ball,
    // and -5 as the ground sees it.
    EXPECT_NEAR(onBall.relativeVelocity.y, 5.0f, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 0.2f);

    EXPECT_NEAR(onGround.contacts[0].normal.y, -1.0f, 1e-3f);
    // Both sides describe one contact, so impulse and normal are equal and opposite.
    EXPECT_NEAR(onGround.impulse.y, -onBall.impulse.y, 1e-4f);
    EXPECT_EQ(onGround.rigidbody.get(), &rb);
    EXPECT_NEAR(onGround.relativeVelocity.y, -5.0f, 1e-4f);
}

TEST_F(Landing, RestingSaysNothingMoreAndLeavingEndsIt) {
    // Gravity keeps the ball pressed to the ground, so that the pair goes on touching during the
    // quiet steps.
    rb.setUseGravity(true);
    step();
    // Drops the two enter lines; otherwise the check for silence below would find them.
    take();
    step(5);
    EXPECT_TRUE(take().empty());
    rb.setPosition({0, 5, 0});
    // Without this the ball would keep its speed after being placed at the new height.
    rb.setVelocity({0, 0, 0});
    step();
    EXPECT_EQ(take(), (Lines{"Ground part Ball", "Ball part Ground"}));
}

// Static colliders are only placed when their transforms move: the step never looks at them again.
TEST_F(Landing, AStaticColliderMovedByCodeIsMetWhereItNowIs) {
    rb.setUseGravity(true);
    step();
    take();
    ground.transform().setPosition({100, -0.5f, 0});
    step();
    EXPECT_EQ(take(), (Lines{"Ground part Ball", "Ball part Ground"}));
    // Falling this far shows that the old place of the ground no longer holds the ball.
    step(60);
    EXPECT_LT(b.transform().position().y, -3.0f) << "nothing under the ball any more";
    // The slab's top is half a unit above its centre, so it comes to lie 0.25 below the ball's
    // centre, exactly the ball's radius. Wherever the fall ended, the next step brings a touch.
    ground.transform().setPosition({0, b.transform().position().y - 0.75f, 0});
    step();
    EXPECT_EQ(take(), (Lines{"Ground hit Ball", "Ball hit Ground"}));
}

TEST_F(Landing, AnObjectHiddenByItsOwnCallbackHearsNoMore) {
    // The wall's near face is at 0.3 - 0.05 = 0.25, right at the ball's surface, so the ball meets
    // ground and wall in the same step.
    SceneObject& wall = object("Wall", {0.3f, 0.249f, 0});
    box(wall, {0.1f, 1, 1});
    struct HideOnHit : Component {
        // Deactivates the object while messages are still being handed out, so what is still due
        // to it has to be dropped.
        void onCollisionEnter(const Collision&) override { object().setActive(false); }
    };
    b.addComponent<HideOnHit>();
    step();
    // The ball hears its first collision and hides; the second pair's news reach only the wall.
    Lines lines = take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Ground hit Ball");
    EXPECT_EQ(lines[1], "Ball hit Ground");
    // There is no "Ball part Ground" to match: the ball is already hidden when its contacts end.
    EXPECT_EQ(lines[2], "Ground part Ball") << "hiding ended the ball's contacts; the wall pair's enter was dropped";
}

TEST(Collisions, NeedADynamicBody) {
    PhysicsScene s;
    SceneObject& ground = s.object("Ground", {0, -0.5f, 0});
    s.box(ground, {20, 1, 20});
    // At y = 0.2 the ball's lowest point is 0.05 inside the ground, so the pair overlaps and the
    // silence is not for want of touching.
    SceneObject& k = s.ball("K", {0, 0.2f, 0}, true);
    s.step(2);
    EXPECT_TRUE(s.take().empty()) << "kinematic against static";
    // D reaches down to 0.35 and K up to 0.45, so they overlap while D stays clear of the ground.
    // One dynamic body in the pair is enough for both sides to hear of it.
    SceneObject& d = s.ball("D", {0, 0.6f, 0});
    d.getComponent<Rigidbody>()->setVelocity({0, -5, 0});
    s.step();
    EXPECT_EQ(s.take(), (Lines{"K hit D", "D hit K"}));
    (void)k;
}

// A pair that begins among pairs that go on touching carries its points; the others say nothing.
TEST(Collisions, ANewPairAmongRestingOnesCarriesItsPoints) {
    PhysicsScene s;
    SceneObject& ground = s.object("Ground", {0, -0.5f, 0});
    s.box(ground, {20, 1, 20});
    SceneObject* balls[5];
    for (int i = 0; i < 5; ++i) {
        std::string name = "B";
        name += std::to_string(i);
        balls[i] = &s.ball(name, {2.0f * static_cast<float>(i), 0.249f, 0});
    }
    SceneObject& late = *balls[2];
    // The balls stand 2 units apart, so this one belongs at x = 4. It waits at height 3 while the
    // other four come to rest.
    late.transform().setPosition({4, 3, 0});
    for (SceneObject* b : balls) b->getComponent<Rigidbody>()->setUseGravity(true);
    s.step(3);
    s.take();
    // take() empties the lines but not the stored collisions, so these are cleared separately to
    // leave room for just the new pair.
    contacts(s.rt).collisions.clear();
    late.transform().setPosition({4, 0.249f, 0});
    // Replaces the speed gained while falling with a gentle landing.
    late.getComponent<Rigidbody>()->setVelocity({0, -1, 0});
    s.step();
    EXPECT_EQ(s.take(), (Lines{"Ground hit B2", "B2 hit Ground"}));
    ASSERT_EQ(contacts(s.rt).collisions.size(), 2u);
    // Entry 1 is the ball's own view; the ground's comes first.
    EXPECT_GE(contacts(s.rt).collisions[1].contactCount(), 1);
}

TEST(Collisions, ReachTheObjectThatOwnsTheBody) {
    PhysicsScene s;
    SceneObject& ground = s.object("Ground", {0, -0.5f, 0});
    s.box(ground, {20, 1, 20});
    SceneObject& car = s.object("Car", {0, 0.3f, 0});
    auto* rb = car.addComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({0, -5, 0});
    SceneObject& wheel = s.rt.createObject("Wheel", &car.transform());
    // The wheel has a probe of its own, so a message sent to the collider's object instead of the
    // body's would show up as an extra line.
    wheel.addComponent<enginetest::ContactProbe>();
    // This puts the wheel's centre at 0.3 - 0.05 = 0.25, one radius above the ground, so it
    // touches as the car moves down.
    wheel.transform().setLocalPosition({0, -0.05f, 0});
    wheel.addComponent<SphereCollider>()->setRadius(0.25f);
    s.step();
    EXPECT_EQ(s.take(), (Lines{"Ground hit Car", "Car hit Ground"}));
    // Although the car receives the message, the collision still names the child's collider that
    // made the contact.
    EXPECT_EQ(contacts(s.rt).collisions[1].thisCollider.get(), wheel.getComponent<Collider>());
}

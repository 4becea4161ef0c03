/*
 * Changes the make-up of a running physics world and checks that ray casts, attached bodies and
 * counts keep up. Two tests take away one piece, a child collider or a body, and look again after
 * a step; the last applies hundreds of random changes. Destroying an object waits for the end of
 * the frame, so the checks come after a step.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ContactProbe.h"

using namespace engine;
using enginetest::PhysicsScene;

TEST(PhysicsWorld, APartTakenOffABodyLeavesTheRestWorking) {
    PhysicsScene s;
    SceneObject& car = s.ball("Car", {0, 0.5f, 0});
    SceneObject& bumper = s.rt.createObject("Bumper", &car.transform());
    // The bumper has no body of its own and rides on the car's. At x = 2 its near face, at 2.5, is
    // the first thing the ray from x = 5 meets.
    bumper.transform().setLocalPosition({2, 0, 0});
    s.box(bumper, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(s.rt.physics().raycast({5, 0.5f, 0}, {-1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Bumper");
    s.rt.destroy(bumper);
    s.step();
    // The same ray now has to pass through where the bumper was and reach the ball behind it.
    ASSERT_TRUE(s.rt.physics().raycast({5, 0.5f, 0}, {-1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Car");
    car.getComponent<Rigidbody>()->setVelocity({1, 0, 0});
    s.step();
    EXPECT_NEAR(car.transform().position().x, 0.02f, 1e-4f);
}

TEST(PhysicsWorld, ABodyDisabledLeavesItsCollidersStatic) {
    PhysicsScene s;
    SceneObject& crate = s.ball("Crate", {0, 0, 0});
    auto* rb = crate.getComponent<Rigidbody>();
    Collider* sphere = crate.getComponent<Collider>();
    EXPECT_EQ(sphere->attachedRigidbody(), rb);
    rb->setEnabled(false);
    s.step();
    // The collider outlives the disabled body, so its link must be cleared rather than left
    // pointing at it.
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
    EXPECT_EQ(s.rt.physics().bodyCount(), 0u);
    rb->setEnabled(true);
    s.step();
    EXPECT_EQ(sphere->attachedRigidbody(), rb);
}

// Objects made, hidden, shown, changed and destroyed at random between steps and ray casts: the world
// keeps count and nothing is left pointing at what has gone.
TEST(PhysicsWorld, SurvivesChurn) {
    PhysicsScene s;
    // The fixed seed repeats the same sequence of changes, so a failure can be reproduced.
    Random random(11);
    SceneObject& ground = s.object("Ground", {0, -0.5f, 0}, false);
    s.box(ground, {40, 1, 40});
    std::vector<Handle<SceneObject>> things;
    for (int round = 0; round < 300; ++round) {
        int what = random.range(0, 8);
        Vector3 at{random.range(-5.0f, 5.0f), random.range(0.0f, 3.0f), random.range(-5.0f, 5.0f)};
        // Integer ranges leave out their upper bound, so the size is a valid limit for an index.
        // Destroyed things stay in the list, which is why each use of the pick tests for null.
        SceneObject* pick = things.empty() ? nullptr : things[static_cast<std::size_t>(random.range(0, static_cast<int>(things.size())))].get();
        switch (what) {
            case 0: things.emplace_back(&s.ball("B", at, random.range(0, 2) == 0)); break;
            case 1: things.emplace_back(&s.trigger("T", at)); break;
            case 2: {
                SceneObject& o = s.object("C", at);
                o.addComponent<CharacterController>()->move({0, -1, 0});
                things.emplace_back(&o);
                break;
            }
            case 3:
                if (pick) pick->setActive(!pick->activeSelf());
                break;
            case 4:
                if (pick) s.rt.destroy(*pick);
                break;
            case 5:
                if (pick)
                    if (auto* c = pick->getComponent<Collider>()) c->setIsTrigger(!c->isTrigger());
                break;
            case 6:
                if (pick) {
                    // Parts are not added to the list, so they are hidden, moved and destroyed
                    // only along with their parent.
                    SceneObject& part = s.rt.createObject("Part", &pick->transform());
                    part.addComponent<CapsuleCollider>();
                }
                break;
            default:
                if (pick) pick->transform().setPosition(at);
                break;
        }
        RaycastHit hit;
        // The hit is ignored. Casting between a change and the next step makes the world answer a
        // query just after it was altered.
        s.rt.physics().raycast({0, 10, 0}, {0, -1, 0}, hit);
        s.step();
        // Emptying the recorded lines each round keeps them from piling up.
        s.take();
    }
    // A hidden body leaves the world's count, so the totals agree only if the search passes over
    // hidden objects too.
    std::size_t bodies = s.rt.findObjectsOfType<Rigidbody>().size();
    EXPECT_EQ(s.rt.physics().bodyCount(), bodies);
    EXPECT_EQ(s.rt.physics().colliderCount(), s.rt.findObjectsOfType<Collider>().size());
}

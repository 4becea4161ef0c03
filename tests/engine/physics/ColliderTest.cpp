/*
 * Checks what colliders of the different kinds have in common: world bounds, declaration in scene
 * content, copying with their object and belonging to a Rigidbody. Bounds are read straight after
 * a transform change, while contacts and centres of mass are read after a physics step.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ContactProbe.h"
#include "engine/physics/MeshCollider.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using enginetest::PhysicsScene;

namespace {
// Bounds are given as centre and half size. The axis number in the message tells which component
// is off.
void expectBounds(const Bounds& b, Vector3 center, Vector3 extents) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.center[i], center[i], 1e-4f) << "centre axis " << i;
        EXPECT_NEAR(b.extents[i], extents[i], 1e-4f) << "extent axis " << i;
    }
}
}  // namespace

TEST(Colliders, WorldBoundsFollowPoseScaleAndShape) {
    PhysicsScene s;
    SceneObject& o = s.object("O", {1, 2, 3}, false);
    o.transform().setLocalScale({2, 1, 1});
    BoxCollider& box = s.box(o, {1, 2, 4});
    box.setCenter({0.5f, 0, 0});
    // The scale of 2 along x applies to the offset and the size alike: the centre moves 0.5 * 2 =
    // 1 to x = 2, and the half size along x becomes 1 * 2 / 2 = 1.
    expectBounds(box.bounds(), {2, 2, 3}, {1, 1, 2});
    o.transform().setRotation(Quaternion::euler(0, 90, 0));
    // The quarter turn about y carries local x onto world -z. The offset of 1 now takes z from 3
    // to 2, and the x and z half sizes change places.
    expectBounds(box.bounds(), {1, 2, 2}, {2, 1, 1});

    SceneObject& p = s.object("P", {0, 0, 0}, false);
    auto* capsule = p.addComponent<CapsuleCollider>();
    // Direction 2 lays the capsule along z, so half its height, 1.5, shows up there and the radius
    // on the other two axes.
    capsule->setDirection(2);
    capsule->setRadius(0.5f);
    capsule->setHeight(3.0f);
    expectBounds(capsule->bounds(), {0, 0, 0}, {0.5f, 0.5f, 1.5f});
    auto* sphere = p.addComponent<SphereCollider>();
    p.transform().setLocalScale({1, 3, 1});
    sphere->setRadius(0.5f);
    // A sphere stays round under uneven scale by taking the largest factor: 0.5 * 3 = 1.5 on all
    // axes.
    expectBounds(sphere->bounds(), {0, 0, 0}, {1.5f, 1.5f, 1.5f});
    sphere->setEnabled(false);
    EXPECT_EQ(sphere->bounds(), Bounds()) << "a collider out of the world has empty bounds";
}

TEST(Colliders, ContentDeclaresEveryKind) {
    Runtime rt;
    // Capturing starts before the content is added, so errors reported at any later stage are
    // caught.
    LogCapture capture(rt.log());
    rt.content().addScene("S", R"({"objects": [{"name": "A", "components": [
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [3, 2, 1]},
        {"type": "SphereCollider", "radius": 2, "center": [1, 0, 0]},
        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.6, "direction": 2},
        {"type": "MeshCollider", "vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "triangles": [0, 1, 2]},
        {"type": "CharacterController", "height": 1.8, "slopeLimit": 50},
        {"type": "NavMeshAgent", "speed": 6, "stoppingDistance": 1.5}]},
        {"name": "Bad", "components": [{"type": "CapsuleCollider", "height": "tall"}]}]})");
    rt.scenes().loadScene(0);
    rt.advance(0.02f);
    SceneObject* a = rt.find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->getComponent<BoxCollider>()->isTrigger());
    EXPECT_EQ(a->getComponent<BoxCollider>()->size(), (Vector3{3, 2, 1}));
    EXPECT_EQ(a->getComponent<SphereCollider>()->radius(), 2.0f);
    EXPECT_EQ(a->getComponent<CapsuleCollider>()->direction(), 2);
    // A flat list of vertex indices: three entries make one triangle.
    EXPECT_EQ(a->getComponent<MeshCollider>()->triangles().size(), 3u);
    EXPECT_EQ(a->getComponent<CharacterController>()->slopeLimit(), 50.0f);
    EXPECT_EQ(a->getComponent<NavMeshAgent>()->stoppingDistance(), 1.5f);
    // The CharacterController counts among the five, the NavMeshAgent does not. The lookup by the
    // name "Collider" below likewise finds a component through its base type.
    EXPECT_EQ(a->getComponents<Collider>().size(), 5u) << "every collider kind is a Collider";
    EXPECT_NE(a->getComponent("Collider"), nullptr);
    // The wrong height on Bad is the one error, and it has not kept A from loading with all its
    // components.
    ASSERT_EQ(capture.lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(capture.lines(LogLevel::Error)[0],
              "content error: <S>: object Bad: field CapsuleCollider.height: expected a number, found string");
}

TEST(Colliders, ACopyOfAnObjectCollidesLikeTheOriginal) {
    PhysicsScene s;
    SceneObject& zone = s.trigger("T", {0, 0, 0});
    SceneObject& ball = s.ball("B", {10, 0, 0});
    s.step();
    // The copy is placed inside the trigger while the original stays 10 units away, so the message
    // must name the copy. It also shows that the copied collider really takes part in the
    // simulation.
    SceneObject* copy = s.rt.instantiate(ball, {0, 0, 0}, Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getComponent<SphereCollider>()->radius(), 0.25f);
    s.step();
    EXPECT_EQ(s.take(), (std::vector<std::string>{"T enter B(Clone)"}));
    (void)zone;
}

TEST(Colliders, ReparentingAtRunTimeMovesAColliderToItsNewBody) {
    PhysicsScene s;
    // Two equal boxes weigh the same, so a body's centre of mass lies halfway between its own box
    // and the part's. Gravity is off to keep the bodies where they are put.
    auto body = [&](const std::string& name, Vector3 at) -> Rigidbody& {
        SceneObject& o = s.object(name, at, false);
        s.box(o, {1, 1, 1});
        auto* rb = o.addComponent<Rigidbody>();
        rb->setUseGravity(false);
        return *rb;
    };
    Rigidbody& a = body("A", {0, 0, 0});
    Rigidbody& b = body("B", {10, 0, 0});
    SceneObject& part = s.rt.createObject("Part", &a.transform());
    part.transform().setLocalPosition({2, 0, 0});
    BoxCollider& box = s.box(part, {1, 1, 1});
    s.step();
    EXPECT_EQ(box.attachedRigidbody(), &a);
    expectBounds(box.bounds(), {2, 0, 0}, {0.5f, 0.5f, 0.5f});
    // Boxes at x = 0 and x = 2 average to 1.
    EXPECT_NEAR(a.centerOfMass().x, 1.0f, 1e-4f) << "the part weighs in A";

    // The part keeps its world position when it changes parent: at x = 2 it is 8 units to the left
    // of B. Averaged with B's own box at 0, that gives the -4 expected below.
    part.transform().setParent(&b.transform());
    EXPECT_EQ(box.attachedRigidbody(), &b) << "it knows its new body at once";
    // The attached body is updated at once, but the centres of mass are read after a step.
    s.step();
    EXPECT_NEAR(b.centerOfMass().x, -4.0f, 1e-4f) << "the part now weighs in B";
    EXPECT_NEAR(a.centerOfMass().x, 0.0f, 1e-4f);
    // Only B is set moving: the part has to rise with it, and A has to stay behind now that it no
    // longer owns the part.
    b.setVelocity({0, 3, 0});
    s.step(10);
    EXPECT_NEAR(part.transform().position().y, b.transform().position().y, 1e-4f) << "it rides with B";
    EXPECT_NEAR(a.transform().position().y, 0.0f, 1e-4f);

    part.transform().setParent(nullptr);
    s.step();
    EXPECT_EQ(box.attachedRigidbody(), nullptr) << "at the root it stands alone";
}

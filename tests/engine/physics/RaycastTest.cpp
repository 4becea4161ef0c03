/*
 * Casts rays into small scenes and checks what they hit, how far away, and which filters leave a
 * collider out. Most tests share a fixture that is built anew for each of them, with a ground slab
 * and a crate whose near face is at x = 4.5. No test here advances the simulation: rays are cast
 * straight after objects are made or changed, so the queries themselves must take in new
 * positions, sizes and parents. The table of moves covers changes that reach a collider through
 * its parents.
 */
#include <gtest/gtest.h>

#include "engine/physics/ContactProbe.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;
using enginetest::PhysicsScene;

namespace {

// A ground slab whose top is at y = 0, and a box standing on it at x = 5.
struct Range : PhysicsScene, ::testing::Test {
    // These initialisers call methods that use the runtime, which is ready because the scene is a
    // base class and is built before the members.
    SceneObject& ground = slab();
    SceneObject& crate = crateAt({5, 0.5f, 0});
    PhysicsWorld& physics = rt.physics();

    SceneObject& slab() {
        SceneObject& o = object("Ground", {0, -0.5f, 0}, false);
        box(o, {100, 1, 100});
        return o;
    }
    SceneObject& crateAt(Vector3 at) {
        SceneObject& o = object("Crate", at, false);
        box(o, {1, 1, 1});
        return o;
    }
};

}  // namespace

TEST_F(Range, TheNearestHitGivesPointNormalDistanceAndCollider) {
    RaycastHit hit;
    // The direction has length 2, yet the distance comes back as 4.5, so it is measured in world
    // units and not in multiples of the direction.
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {2, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hit.collider.get(), crate.getComponent<Collider>());
    EXPECT_FALSE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit, 4.0f)) << "too short";
    EXPECT_FALSE(physics.raycast({0, 0.5f, 0}, {0, 0, 0}, hit)) << "no direction";
}

TEST_F(Range, TriggersAreSkippedUnlessAskedFor) {
    // Its near face is at x = 1.5, in front of the crate.
    trigger("Zone", {2, 0.5f, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Crate");
    RayFilter withTriggers;
    withTriggers.hitTriggers = true;
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit, 100.0f, withTriggers));
    EXPECT_EQ(hit.collider->name(), "Zone");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

TEST_F(Range, OneBodyCanBeLeftOut) {
    SceneObject& car = ball("Car", {0, 0.5f, 0});
    car.addComponent<BoxCollider>()->setCenter({1, 0, 0});  // part of the car, in the ray's way
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Car");
    EXPECT_EQ(hit.rigidbody(), car.getComponent<Rigidbody>());
    RayFilter filter;
    // Leaves out all of the car's colliders, the ball around the ray's start as well as the box
    // ahead, so the crate is next.
    filter.ignoreBody = car.getComponent<Rigidbody>();
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit, 100.0f, filter));
    EXPECT_EQ(hit.collider->name(), "Crate");
}

TEST_F(Range, ARayFromInsideAColliderDoesNotHitIt) {
    SceneObject& bike = ball("Bike", {0, 1, 0});
    // The ray starts at the ball's centre and leaves it 0.4 m above the ground; that way out is
    // not reported as a hit.
    bike.getComponent<SphereCollider>()->setRadius(0.6f);
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 1, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Ground");
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

TEST_F(Range, LayerMasksChooseWhatCanBeHit) {
    crate.setLayer(static_cast<int>(kIgnoreRaycastLayer));
    RaycastHit hit;
    // The ray runs level at y = 0.5, above the slab, so with the crate left out there is nothing
    // to meet.
    EXPECT_FALSE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit)) << "the default layers leave out layer 2";
    RayFilter only;
    only.layerMask = layerBit(2);
    // Cast from above, where the ground also lies in the ray's path; the mask admits just the
    // crate's layer.
    ASSERT_TRUE(physics.raycast({5, 5, 0}, {0, -1, 0}, hit, 100.0f, only));
    EXPECT_EQ(hit.collider->name(), "Crate");
    crate.setLayer(8);
    only.layerMask = layerBit(9);
    EXPECT_FALSE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit, 100.0f, only));
}

TEST_F(Range, MovedObjectsAreSeenAtOnce) {
    // The near face moves to 2 - 0.5 = 1.5.
    crate.transform().setPosition({2, 0.5f, 0});
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    // Twice as wide about the same centre, so the near face comes to 2 - 1 = 1.
    crate.getComponent<BoxCollider>()->setSize({2, 1, 1});
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
    crate.getComponent<BoxCollider>()->setEnabled(false);
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit) == false);
}

TEST_F(Range, RaycastAllGivesEveryColliderNearestFirst) {
    // Its near face is at 8 - 0.5 = 7.5, behind the first crate.
    crateAt({8, 0.5f, 0}).setName("Far");
    auto hits = physics.raycastAll({0, 0.5f, 0}, {1, 0, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "Crate");
    EXPECT_EQ(hits[1].collider->name(), "Far");
    EXPECT_NEAR(hits[1].distance, 7.5f, 1e-3f);
}

TEST(Raycast, MeshesAreHitFromTheFrontOnly) {
    PhysicsScene s;
    SceneObject& floor = s.object("Floor", {0, 0, 0}, false);
    auto* mesh = floor.addComponent<MeshCollider>();
    // Two triangles of a square in y = 0, wound clockwise seen from above: their front faces up.
    mesh->setMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
    RaycastHit hit;
    // The point x = 1, z = -2 lies in the half of the square where x is greater than z, which is
    // the second triangle, index 1.
    ASSERT_TRUE(s.rt.physics().raycast({1, 3, -2}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_FALSE(s.rt.physics().raycast({1, -3, -2}, {0, 1, 0}, hit)) << "the back face";
}

TEST(Raycast, BadTrianglesAreLeftOutWithALogLine) {
    PhysicsScene s;
    LogCapture capture(s.rt.log());
    SceneObject& floor = s.object("Floor", {0, 0, 0}, false);
    // Four vertices make 9 an invalid index, so the first triangle is dropped, and the seventh
    // index has no partners to form a third.
    floor.addComponent<MeshCollider>()->setMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}},
                                                  {0, 1, 9, 0, 2, 3, 1});
    RaycastHit hit;
    // This point is in the other half of the square, which the first triangle would have covered
    // with a valid third index.
    EXPECT_FALSE(s.rt.physics().raycast({-4, 3, 2}, {0, -1, 0}, hit)) << "the dropped triangle";
    ASSERT_TRUE(s.rt.physics().raycast({1, 3, -2}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.triangleIndex, 1) << "numbered as in the collider's list";
    EXPECT_EQ(capture.lines(LogLevel::Error),
              (std::vector<std::string>{"mesh collider Floor: 1 triangles name vertices that do not exist and 1 "
                                        "indices are left over; they are left out"}));
}

namespace {

// Each case puts a box somewhere, lets a ray see the world once, then moves it through its parents;
// the next ray along +x from the origin must meet the box's near face at `distance`.
struct MoveCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*move)(Range&, SceneObject& box);
    float distance;
};

// Makes a parent and hangs the child under it. The callers put the parent at the origin unscaled,
// so the child's local and world positions are the same at that moment.
SceneObject& under(Range& r, const char* name, Vector3 at, SceneObject& child) {
    SceneObject& parent = r.object(name, at, false);
    child.transform().setParent(&parent.transform());
    return parent;
}

// The box starts at x = 5, where its near face would be hit at 4.5. The sync inside each case lets
// the physics world take in the scene first, so that the change after it has to be noticed on its
// own. Most cases bring the box to x = 2, with its near face at 1.5.
const MoveCase kMoves[] = {
    {"parent_moved",
     [](Range& r, SceneObject& b) {
         SceneObject& shelf = under(r, "Shelf", {0, 0, 0}, b);
         r.physics.syncTransforms();
         shelf.transform().setPosition({-3, 0, 0});
     },
     1.5f},
    {"grandparent_moved_twice",
     [](Range& r, SceneObject& b) {
         SceneObject& shelf = under(r, "Shelf", {0, 0, 0}, b);
         SceneObject& room = under(r, "Room", {0, 0, 0}, shelf);
         room.transform().setPosition({-1, 0, 0});
         r.physics.syncTransforms();
         // The second move must be noticed although the first has already been taken in.
         room.transform().setPosition({-3, 0, 0});
     },
     1.5f},
    {"moved_under_a_displaced_parent",
     [](Range& r, SceneObject& b) {
         SceneObject& shelf = r.object("Shelf", {-3, 0, 0}, false);
         r.physics.syncTransforms();
         // Passing false keeps the local position, so x = 5 under a shelf at -3 becomes x = 2 in
         // the world.
         b.transform().setParent(&shelf.transform(), false);
     },
     1.5f},
    {"taken_out_of_a_moved_parent",
     [](Range& r, SceneObject& b) {
         SceneObject& shelf = under(r, "Shelf", {0, 0, 0}, b);
         b.transform().setParent(nullptr);
         r.physics.syncTransforms();
         shelf.transform().setPosition({20, 0, 0});  // no longer carries the box
         b.transform().setPosition({2, 0.5f, 0});
     },
     1.5f},
    {"parent_scaled",
     [](Range& r, SceneObject& b) {
         SceneObject& shelf = under(r, "Shelf", {0, 0, 0}, b);
         r.physics.syncTransforms();
         // The scale acts on the offset and the width alike: 5 x 0.4 = 2 for the centre and 0.4
         // for the width.
         shelf.transform().setLocalScale({0.4f, 1, 1});  // the box now spans x 1.8..2.2
     },
     1.8f},
};

// Adds only the parameter interface, because the fixture already derives from the test base and
// TestWithParam would bring in a second one.
class MovesThroughParents : public Range, public ::testing::WithParamInterface<MoveCase> {};

}  // namespace

TEST_P(MovesThroughParents, AreSeenByTheNextRay) {
    // The fixture's crate also stands at x = 5, so left there it would share the place where the
    // moved box starts.
    crate.transform().setPosition({10, 0.5f, 0});  // out of the way
    SceneObject& b = crateAt({5, 0.5f, 0});
    b.setName("Moved");
    GetParam().move(*this, b);
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Moved");
    EXPECT_NEAR(hit.distance, GetParam().distance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(All, MovesThroughParents, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// A part of a body on a child object, moved within the body, is seen where it went.
TEST_F(Range, APartMovedWithinItsBodyIsSeenAtOnce) {
    SceneObject& car = ball("Car", {10, 0.5f, 0}, true);
    car.getComponent<SphereCollider>()->setRadius(0.1f);
    SceneObject& bumper = object("Bumper", {10, 0.5f, 0}, false);
    // From here the bumper is a part of the car's body, so its place within the body counts as
    // well as the body's own pose.
    bumper.transform().setParent(&car.transform());
    box(bumper, {1, 1, 1});
    // Takes in the bumper at x = 10 first, so that the ray must notice the later move inside a
    // body that itself stays put.
    physics.syncTransforms();
    bumper.transform().setLocalPosition({-8, 0, 0});  // x 2 in the world, before the crate at 5
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0.5f, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Bumper");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

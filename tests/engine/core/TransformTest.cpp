#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/math/MathPrinters.h"

using namespace engine;

namespace {

// Yawed a quarter turn: its forward is world right and its up is world up.
Transform& yawedObject(Runtime& rt) {
    Transform& t = rt.createObject("o").transform();
    t.setRotation(Quaternion::euler(0, 90, 0));
    return t;
}

}  // namespace

TEST(Transform, RotateAboutAnAxisInWorldOrOwnAxes) {
    Runtime rt;
    Transform& t = rt.createObject("o").transform();
    t.setPosition({4, 5, 6});
    t.rotate(Vector3::up() * 3, 90, Space::World);  // axis length does not matter
    EXPECT_TRUE(near(t.forward(), Vector3::right()));
    EXPECT_EQ(t.position(), Vector3(4, 5, 6));

    // About its own forward (world right) the up turns to world forward; about world forward to left.
    Transform& self = yawedObject(rt);
    self.rotate(Vector3::forward(), 90, Space::Self);
    EXPECT_TRUE(near(self.up(), Vector3::forward()));
    Transform& world = yawedObject(rt);
    world.rotate(Vector3::forward(), 90, Space::World);
    EXPECT_TRUE(near(world.up(), Vector3::left()));

    Transform& still = yawedObject(rt);
    still.rotate(Vector3::zero(), 90, Space::World);
    EXPECT_TRUE(near(still.forward(), Vector3::right()));
}

TEST(Transform, RotateAroundAPointMovesAndTurnsInWorldSpace) {
    Runtime rt;
    Transform& parent = rt.createObject("parent").transform();
    parent.setPosition({0, 10, 0});
    parent.setRotation(Quaternion::euler(0, 180, 0));
    Transform& t = rt.createObject("child").transform();
    t.setParent(&parent);
    t.setPosition({3, 10, 0});
    t.setRotation(Quaternion::identity());
    t.rotateAround({1, 10, 0}, Vector3::up(), 90);
    EXPECT_TRUE(near(t.position(), {1, 10, -2}));
    EXPECT_TRUE(near(t.forward(), Vector3::right()));
    t.rotateAround({1, 10, 0}, Vector3::up(), -90);
    EXPECT_TRUE(near(t.position(), {3, 10, 0}));
    EXPECT_TRUE(near(t.forward(), Vector3::forward()));
}

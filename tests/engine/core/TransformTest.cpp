#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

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

// World values kept between reads follow every change above them: a move, turn or scale of any
// ancestor, a change of parent, and the same reads through a chain deeper than any scene needs.
TEST(Transform, WorldPoseFollowsEveryChangeAbove) {
    Runtime rt;
    std::vector<Transform*> chain;
    for (int i = 0; i < 5; ++i) {
        Transform& t = rt.createObject(std::string("n") + std::to_string(i)).transform();
        if (!chain.empty()) t.setParent(chain.back(), false);
        t.setLocalPosition({1, 0, 0});
        t.setLocalRotation(Quaternion::euler(0, 90, 0));
        chain.push_back(&t);
    }
    Transform& leaf = *chain.back();
    // Composed by hand, parent by parent, from the local values.
    auto composed = [](const Transform& t) {
        std::vector<const Transform*> up;
        for (const Transform* p = &t; p; p = p->parent()) up.push_back(p);
        Vector3 pos = Vector3::zero(), scale = Vector3::one();
        Quaternion rot = Quaternion::identity();
        for (auto it = up.rbegin(); it != up.rend(); ++it) {
            pos = pos + rot * Vector3::scale(scale, (*it)->localPosition());
            rot = rot * (*it)->localRotation();
            scale = Vector3::scale(scale, (*it)->localScale());
        }
        return std::tuple{pos, rot, scale};
    };
    auto expectComposed = [&](const char* step) {
        SCOPED_TRACE(step);
        auto [pos, rot, scale] = composed(leaf);
        EXPECT_EQ(leaf.position(), pos);
        EXPECT_EQ(leaf.rotation(), rot);
        EXPECT_EQ(leaf.lossyScale(), scale);
    };
    expectComposed("built");
    chain[0]->setLocalPosition({0, 3, 0});
    expectComposed("root moved");
    chain[2]->setLocalScale({2, 2, 2});
    expectComposed("middle scaled");
    chain[1]->rotate(Vector3::up(), 30, Space::Self);
    expectComposed("second turned");
    chain[3]->setParent(chain[0], true);
    expectComposed("re-parented, pose kept");
    EXPECT_TRUE(near(chain[4]->position(), leaf.position()));
    chain[3]->setParent(nullptr, false);
    expectComposed("to the root");

    Transform* deep = &rt.createObject("deep").transform();
    for (int i = 0; i < 2000; ++i) {
        Transform& t = rt.createObject("d").transform();
        t.setParent(deep, false);
        t.setLocalPosition({0, 0.001f, 0});
        deep = &t;
    }
    EXPECT_NEAR(deep->position().y, 2.0f, 0.01f);
}

// A version names one pose: a change of parent to one that changed less often must not bring back a
// number an earlier pose had.
TEST(Transform, VersionNeverRepeats) {
    Runtime rt;
    Transform& busy = rt.createObject("busy").transform();
    Transform& calm = rt.createObject("calm").transform();
    Transform& child = rt.createObject("child").transform();
    for (int i = 0; i < 10; ++i) busy.setLocalPosition({static_cast<float>(i), 0, 0});
    child.setParent(&busy, false);
    std::set<std::uint64_t> seen{child.version()};
    child.setParent(&calm, false);
    EXPECT_TRUE(seen.insert(child.version()).second);
    for (int i = 0; i < 12; ++i) {
        child.setLocalPosition({0, static_cast<float>(i), 0});
        EXPECT_TRUE(seen.insert(child.version()).second) << "after move " << i;
    }
    const std::uint64_t still = child.version();
    EXPECT_EQ(child.version(), still);  // reading changes nothing
    calm.setLocalPosition({1, 1, 1});
    EXPECT_NE(child.version(), still);
}

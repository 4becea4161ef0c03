/*
 * Checks how two touching surfaces combine their friction and bounce, first as plain arithmetic
 * and then through motion. Balls and boxes are dropped or pushed on a ground without a material of
 * its own, and the height or distance reached is compared with the textbook formula for the
 * combined value. The last test reads materials from content and looks at what the colliders
 * received.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/ContactProbe.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Content.h"
#include "tests/engine/scene/LoadedScene.h"

using namespace engine;
using enginetest::PhysicsScene;

namespace {

// One rule serves both friction and bounce.
std::shared_ptr<PhysicsMaterial> surface(float friction, float bounce, PhysicsCombine rule = PhysicsCombine::Average) {
    auto m = std::make_shared<PhysicsMaterial>("test");
    m->friction = friction;
    m->bounce = bounce;
    m->frictionCombine = rule;
    m->bounceCombine = rule;
    return m;
}

// A ground slab with its top at y = 0.
BoxCollider& ground(PhysicsScene& s) {
    SceneObject& g = s.object("Ground", {0, -0.5f, 0}, false);
    return s.box(g, {100, 1, 100});
}

}  // namespace

TEST(Materials, CombineRulesAndWhichRuleWins) {
    struct Case {
        PhysicsCombine a, b;
        float expected;  // of 0.2 and 0.8
    };
    // Where the rules differ, one of them wins whichever side it is on: Minimum beats Average,
    // Multiply beats Average and Minimum, and Maximum beats Minimum. Multiply gives 0.2 x 0.8 =
    // 0.16.
    const Case cases[] = {
        {PhysicsCombine::Average, PhysicsCombine::Average, 0.5f},
        {PhysicsCombine::Minimum, PhysicsCombine::Average, 0.2f},
        {PhysicsCombine::Average, PhysicsCombine::Multiply, 0.16f},
        {PhysicsCombine::Minimum, PhysicsCombine::Maximum, 0.8f},
        {PhysicsCombine::Multiply, PhysicsCombine::Minimum, 0.16f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PhysicsMaterial::combine(0.2f, c.a, 0.8f, c.b), c.expected);
}

// A ball (radius 0.5) dropped with its bottom 2.5 m above the ground rises to about e^2 x 2.5 again.
TEST(Materials, ABallBouncesByTheCombinedBounceAndNotAtAllByDefault) {
    struct Case {
        const char* name;
        std::shared_ptr<PhysicsMaterial> ball;
        float rise;
    };
    // The ground's bounce is 0, so averaging gives 0.4 and a rise of 0.16 x 2.5 = 0.4 m, while the
    // maximum keeps 0.8 and gives 1.6 m.
    const Case cases[] = {
        {"default", nullptr, 0.0f},
        {"0.8 averaged with the ground's 0", surface(0.6f, 0.8f), 0.4f * 0.4f * 2.5f},
        {"0.8 by maximum", surface(0.6f, 0.8f, PhysicsCombine::Maximum), 0.8f * 0.8f * 2.5f},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        ground(s);
        SceneObject& ball = s.object("Ball", {0, 3, 0}, false);
        ball.addComponent<Rigidbody>();
        auto* sphere = ball.addComponent<SphereCollider>();
        sphere->setRadius(0.5f);
        sphere->setMaterial(c.ball);
        // Heights count only after the first landing; otherwise the 2.5 m start would be taken for
        // the highest bounce.
        bool landed = false;
        float highest = 0.0f;
        for (int i = 0; i < 150; ++i) {
            s.step();
            float bottom = ball.transform().position().y - 0.5f;
            if (bottom < 0.05f) landed = true;
            else if (landed) highest = std::max(highest, bottom);
        }
        EXPECT_TRUE(landed) << c.name;
        // The slack is 5 cm plus a fifth of the rise, so the default ball may lift by no more than
        // 5 cm.
        EXPECT_NEAR(highest, c.rise, 0.05f + c.rise * 0.2f) << c.name;
    }
}

TEST(Materials, FrictionSlowsASlidingBoxByTheCombinedFriction) {
    struct Case {
        const char* name;
        std::shared_ptr<PhysicsMaterial> box;
        float friction;  // combined with the ground's default 0.6
    };
    const Case cases[] = {
        {"default", nullptr, 0.6f},
        {"0 averaged", surface(0.0f, 0.0f), 0.3f},
        {"0 by minimum", surface(0.0f, 0.0f, PhysicsCombine::Minimum), 0.0f},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        ground(s);
        SceneObject& box = s.object("Box", {0, 0.5f, 0}, false);
        auto* rb = box.addComponent<Rigidbody>();
        s.box(box, {1, 1, 1}).setMaterial(c.box);
        // Lets the box settle into contact before it is pushed.
        s.step(5);
        rb->setVelocity({4, 0, 0});
        // Two seconds are enough to stop: at friction 0.3 the box needs 4 / (0.3 x 9.81), about
        // 1.4 s. Without friction it travels about 8 m.
        s.step(100);
        float slid = box.transform().position().x;
        // Split off because the stopping distance divides by the friction. The other cases give
        // about 1.36 m for 0.6 and 2.72 m for 0.3.
        if (c.friction == 0.0f) EXPECT_GT(slid, 7.5f) << c.name;
        else EXPECT_NEAR(slid, 16.0f / (2.0f * c.friction * 9.81f), 0.4f) << c.name;  // v^2 / 2 mu g
    }
}

TEST(Materials, ContentDeclaresThemAsResourcesOnColliders) {
    enginetest::LoadedScene s;
    s.rt.content().addResource("Ice", R"({"kind": "physicsMaterial", "friction": 0.05, "bounce": 0.1,
        "frictionCombine": "Minimum"})");
    s.rt.content().addResource("Bad", R"({"kind": "physicsMaterial", "friction": -1, "bounce": 3})");
    s.load("S", R"([{"name": "A", "components": [{"type": "BoxCollider", "material": "Ice"}]},
                   {"name": "B", "components": [{"type": "SphereCollider", "material": "Bad"}]}])");
    auto* ice = s.part<BoxCollider>("A")->material().get();
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->name(), "Ice");
    EXPECT_FLOAT_EQ(ice->friction, 0.05f);
    EXPECT_FLOAT_EQ(ice->bounce, 0.1f);
    EXPECT_EQ(ice->frictionCombine, PhysicsCombine::Minimum);
    // Not named in the content, so it keeps the default rule.
    EXPECT_EQ(ice->bounceCombine, PhysicsCombine::Average);
    // A resource with bad values still yields a material: friction -1 falls back to 0.6, bounce 3
    // is cut to 1, and each is counted as an error.
    auto* bad = s.part<SphereCollider>("B")->material().get();
    ASSERT_NE(bad, nullptr);
    EXPECT_FLOAT_EQ(bad->friction, 0.6f);
    EXPECT_FLOAT_EQ(bad->bounce, 1.0f);
    EXPECT_EQ(s.errors(), 2);
}

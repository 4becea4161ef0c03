/*
 * Builds small scenes with joints, advances them in steps of 0.02 s and compares poses with values
 * worked out by hand. A joint is judged by where its anchor point lies in the world, found through
 * the transforms of the bodies it links, and a hinge also by its reported angle. Bars come from
 * one shared helper, while the chain test writes its links as template text and instantiates them.
 * Joint settings are made before the first step, so the bodies never move unconstrained.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/ContactProbe.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/scene/Content.h"

using namespace engine;
using enginetest::PhysicsScene;

namespace {

// A bar 2 m long along x, its left end at `pivot`, held there by a hinge about z to the world.
HingeJoint& hingedBar(PhysicsScene& s, const std::string& name, Vector3 pivot, bool gravity = true) {
    // The object sits at the bar's centre, 1 m right of the pivot, so the local anchor {-1, 0, 0}
    // falls back on it: pivot {0, 5, 0} gives centre {1, 5, 0}.
    SceneObject& o = s.object(name, pivot + Vector3{1, 0, 0}, false);
    s.box(o, {2, 0.2f, 0.2f});
    auto* rb = o.addComponent<Rigidbody>();
    rb->setUseGravity(gravity);
    auto* hinge = o.addComponent<HingeJoint>();
    hinge->setAnchor({-1, 0, 0});
    hinge->setAxis({0, 0, 1});
    return *hinge;
}

float distance(Vector3 a, Vector3 b) { return Vector3::distance(a, b); }

}  // namespace

TEST(Joints, AHingeLimitHoldsTheBarAndItsPivotStays) {
    PhysicsScene s;
    HingeJoint& limited = hingedBar(s, "Limited", {0, 5, 0});
    limited.setLimits(true, -30, 30);
    // Placed 10 m away along z so that the two bars cannot touch.
    HingeJoint& free = hingedBar(s, "Free", {0, 5, 10});
    float largest = 0, lowestFreeTip = 5;
    for (int i = 0; i < 150; ++i) {
        s.step();
        // The falling bar turns clockwise about z, towards -30, hence the absolute value.
        largest = std::max(largest, std::fabs(limited.angle()));
        lowestFreeTip = std::min(lowestFreeTip, free.transform().transformPoint({1, 0, 0}).y);
        ASSERT_LT(distance(limited.transform().transformPoint({-1, 0, 0}), {0, 5, 0}), 0.05f) << "step " << i;
    }
    EXPECT_LT(largest, 33.0f) << "the limit gives a little on the first blow only";
    EXPECT_NEAR(std::fabs(limited.angle()), 30.0f, 1.0f) << "it rests on the limit";
    // The tip is 2 m from the pivot and sin 30 is 0.5, so it rests 1 m below it, at y = 4.
    EXPECT_NEAR(limited.transform().transformPoint({1, 0, 0}).y, 5.0f - 2.0f * 0.5f, 0.05f);
    EXPECT_LT(lowestFreeTip, 3.5f) << "without limits the bar swings on down";
}

TEST(Joints, AHingeMotorTurnsAtItsSpeedAndTheAngleFollowsItsSign) {
    PhysicsScene s;
    HingeJoint& hinge = hingedBar(s, "Motor", {0, 0, 0}, false);
    hinge.setMotor(true, 90, 1000);
    // 50 steps of 0.02 s make one second, so 90 degrees per second gives 90 degrees; gravity is
    // off and adds no load.
    s.step(50);
    EXPECT_NEAR(hinge.angle(), 90.0f, 3.0f);
    EXPECT_NEAR(hinge.transform().right().y, 1.0f, 0.01f) << "a positive turn about z takes x to y";
}

TEST(Joints, AFixedJointHoldsAgainstGravityUntilItsBreakForceIsPassed) {
    PhysicsScene s;
    SceneObject& o = s.object("Held", {0, 3, 0}, false);
    s.box(o, {1, 1, 1});
    auto* rb = o.addComponent<Rigidbody>();
    rb->setMass(2);
    auto* joint = o.addComponent<FixedJoint>();
    joint->setBreakForce(100);  // gravity pulls with 19.6 N
    s.step(50);
    EXPECT_NEAR(o.transform().position().y, 3.0f, 0.01f);
    EXPECT_FALSE(joint->broken());
    // With gravity the pull is about 520 N, well over the 100 N limit.
    rb->addForce({0, -500, 0});
    s.step();
    // The object is asked again because the joint pointer must not be used once the component is
    // gone.
    EXPECT_EQ(o.getComponent<FixedJoint>(), nullptr) << "a broken joint is destroyed";
    // Half a second of free fall covers about 1.2 m, enough on its own to get from y = 3 to below
    // 2.
    s.step(25);
    EXPECT_LT(o.transform().position().y, 2.0f) << "nothing holds it any more";
}

TEST(Joints, AJointWithoutABodyOnItsObjectIsAnError) {
    PhysicsScene s;
    LogCapture capture(s.rt.log());
    SceneObject& o = s.object("Loose", {0, 0, 0}, false);
    o.addComponent<HingeJoint>();
    s.step();
    ASSERT_EQ(capture.lines(LogLevel::Error).size(), 1u);
    EXPECT_NE(capture.lines(LogLevel::Error)[0].find("a joint needs a rigid body on its object"), std::string::npos);
}

// A ragdoll-like chain from a template: four links 0.6 m long along z, each child joined to its parent
// at their touching ends by a cone-twist, a limited hinge and a fixed joint, dropped onto the ground.
TEST(Joints, AChainFromATemplateFallsOntoTheGroundInOnePiece) {
    PhysicsScene s;
    // The link sits 0.6 m along its parent's z, so its anchor at -0.3 meets the parent's end at
    // +0.3.
    auto link = [](const std::string& joint, const std::string& parent, const std::string& inner,
                   const std::string& settings = "") {
        return R"({"name": "L", "position": [0, 0, 0.6], "components": [
            {"type": "BoxCollider", "size": [0.3, 0.3, 0.6]}, {"type": "Rigidbody", "mass": 2},
            {"type": ")" + joint + R"(", "connectedBody": ")" + parent + R"(", "anchor": [0, 0, -0.3],
             "axis": [1, 0, 0])" + settings + R"(}],
            "children": [)" + inner + "]}";
    };
    // The text grows from the last link outwards, because each call embeds its finished child. The
    // parent path counts from the template's root: "Chain/L/L" is the third link, which holds the
    // fourth.
    std::string chain = link("FixedJoint", "Chain/L/L", "");
    chain = link("HingeJoint", "Chain/L", chain, R"(, "useLimits": true, "minAngle": -60, "maxAngle": 0)");
    chain = link("ConeTwistJoint", "Chain", chain, R"(, "swingSpan1": 30, "swingSpan2": 30, "twistSpan": 10)");
    s.rt.content().addTemplate("Chain", R"({"name": "Chain", "components": [
        {"type": "BoxCollider", "size": [0.3, 0.3, 0.6]}, {"type": "Rigidbody", "mass": 4}],
        "children": [)" + chain + "]}");
    LogCapture capture(s.rt.log());
    SceneObject& ground = s.object("Ground", {0, -0.5f, 0}, false);
    s.box(ground, {20, 1, 20});
    SceneObject* t = s.rt.findTemplate("Chain");
    ASSERT_NE(t, nullptr);
    SceneObject* c = s.rt.instantiate(*t, {0, 1.5f, 0}, Quaternion::euler(-60, 0, 10));
    ASSERT_NE(c, nullptr);
    std::vector<Transform*> links{&c->transform()};
    while (links.back()->childCount() > 0) links.push_back(links.back()->child(0));
    ASSERT_EQ(links.size(), 4u);
    for (int i = 0; i < 200; ++i) {
        s.step();
        for (std::size_t k = 1; k < links.size(); ++k) {
            // Both points name the same joint, once from each side; their gap shows how far it has
            // come apart.
            Vector3 own = links[k]->transformPoint({0, 0, -0.3f});
            Vector3 parent = links[k - 1]->transformPoint({0, 0, 0.3f});
            ASSERT_LT(distance(own, parent), 0.05f) << "link " << k << " at step " << i;
        }
    }
    for (Transform* l : links) {
        // A link 0.3 m thick lying flat has its centre at 0.15, between the two bounds.
        EXPECT_GT(l->position().y, 0.1f) << l->object().path() << " passed into the ground";
        EXPECT_LT(l->position().y, 0.5f) << l->object().path() << " came to rest on it";
    }
    for (const std::string& line : capture.lines(LogLevel::Error)) ADD_FAILURE() << line;
}

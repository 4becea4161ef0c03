/*
 * Checks that the follow camera takes its place from the target's position and heading, with the
 * shoulder offset applied in the target's own axes and the camera distance added behind. Rig puts
 * the rider away from the origin, so an offset taken from the world's origin instead of the rider
 * would show.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "packages/vcam/ThirdPersonFollow.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {

struct Rig {
    Runtime rt;
    SceneObject& rider = rt.createObject("Rider");
    SceneObject& cameraObject = rt.createObject("Camera");
    ThirdPersonFollow& follow = *cameraObject.addComponent<ThirdPersonFollow>();

    Rig() {
        rider.transform().setPosition({10.0f, 2.0f, -4.0f});
        follow.followTarget = &rider;
        follow.cameraDistance = 3.0f;
    }
};

}  // namespace

TEST(ThirdPersonFollow, SitsBehindTheShoulderInTheTargetsHeading) {
    // The distance of 3 adds to the offset's z: -2.12 - 3 = -5.12. At yaw 90 this lies along -x,
    // and the 0.5 to the right becomes -0.5 in z.
    struct Case {
        float yaw;
        Vector3 offset;
        Vector3 expected;  // relative to the rider
    };
    // With the heading turned 90 degrees the target's right is the world's -z and its forward +x.
    for (const Case& c : {Case{0.0f, {0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, -3.0f}},
                          Case{0.0f, {0.5f, 0.0f, -2.12f}, {0.5f, 0.0f, -5.12f}},
                          Case{90.0f, {0.5f, 0.0f, 0.0f}, {-3.0f, 0.0f, -0.5f}},
                          Case{90.0f, {0.5f, 1.0f, -2.12f}, {-5.12f, 1.0f, -0.5f}}}) {
        Rig r;
        r.rider.transform().setEulerAngles({0.0f, c.yaw, 0.0f});
        r.follow.shoulderOffset = c.offset;
        r.rt.advance(0.02f);
        Transform& cam = r.cameraObject.transform();
        EXPECT_TRUE(near(cam.position(), r.rider.transform().position() + c.expected, 1e-4f))
            << "yaw " << c.yaw << " got " << testing::PrintToString(cam.position());
        // The camera looks the way the rider faces, parallel to it, and is not aimed at the rider.
        EXPECT_TRUE(near(cam.forward(), r.rider.transform().forward(), 1e-4f));
    }
}

TEST(ThirdPersonFollow, IgnoresTheTargetsPitchAndStaysPutWithoutATarget) {
    Rig r;
    r.rider.transform().setEulerAngles({30.0f, 0.0f, 0.0f});
    r.rt.advance(0.02f);
    // From (10, 2, -4) this is 0.5 to the side and 3 back at the same height; following the pitch
    // of 30 degrees would shift the height by 3 x sin 30 = 1.5.
    EXPECT_TRUE(near(r.cameraObject.transform().position(), Vector3{10.5f, 2.0f, -7.0f}, 1e-4f));

    r.follow.followTarget = nullptr;
    r.cameraObject.transform().setPosition({1.0f, 1.0f, 1.0f});
    r.rt.advance(0.02f);
    EXPECT_TRUE(near(r.cameraObject.transform().position(), Vector3{1.0f, 1.0f, 1.0f}, 1e-6f));
}

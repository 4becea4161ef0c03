/*
 * Checks where the orbit camera places itself around a target and how the look axes turn it. Rig
 * makes a target and a camera in an empty runtime; a test sets the camera's fields, advances by a
 * frame and compares the pose with the pivot, which is the target's position plus the offset.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "packages/traffic/OrbitCamera.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {

struct Rig {
    Runtime rt;
    // These references are filled in declaration order, so the runtime must stay above the objects
    // it creates and the camera object above its component.
    SceneObject& target = rt.createObject("Target");
    SceneObject& cameraObject = rt.createObject("Camera");
    OrbitCamera& camera = *cameraObject.addComponent<OrbitCamera>();

    Rig() {
        target.transform().setPosition({4.0f, 0.0f, -2.0f});
        camera.target = &target;
        camera.distance = 3.0f;
        camera.targetOffset = {0.0f, 1.5f, 0.0f};
    }
    Vector3 pivot() const { return target.transform().position() + camera.targetOffset; }
};

}  // namespace

TEST(OrbitCamera, SitsItsDistanceBehindThePivotAndLooksAtIt) {
    struct Case {
        float yaw, pitch;
    };
    for (Case c : {Case{0.0f, 0.0f}, Case{90.0f, 0.0f}, Case{-135.0f, 30.0f}, Case{10.0f, -20.0f}}) {
        Rig r;
        r.camera.yaw = c.yaw;
        r.camera.pitch = c.pitch;
        r.rt.advance(0.02f);
        Transform& t = r.cameraObject.transform();
        Vector3 toPivot = r.pivot() - t.position();
        EXPECT_NEAR(toPivot.magnitude(), 3.0f, 1e-4f) << "yaw " << c.yaw << " pitch " << c.pitch;
        // Dividing by the length gives the unit direction to the pivot, which the camera's forward
        // must equal if it looks straight at it.
        EXPECT_TRUE(near(t.forward(), toPivot / toPivot.magnitude(), 1e-4f)) << "yaw " << c.yaw;
    }
}

TEST(OrbitCamera, YawZeroLevelLooksAlongTheWorldsForward) {
    Rig r;
    r.camera.yaw = 0.0f;
    r.camera.pitch = 0.0f;
    r.rt.advance(0.02f);
    // The pivot is at (4, 1.5, -2), so the camera belongs at (4, 1.5, -5).
    EXPECT_TRUE(near(r.cameraObject.transform().position(), r.pivot() - Vector3{0.0f, 0.0f, 3.0f}, 1e-4f));
}

TEST(OrbitCamera, FollowsANewTargetDistanceAndOffsetInTheSameFrame) {
    Rig r;
    SceneObject& other = r.rt.createObject("Other");
    other.transform().setPosition({-10.0f, 2.0f, 5.0f});
    // A frame on the first target comes before the change, so the next frame has to make the whole
    // jump at once, with no easing from the old place.
    r.rt.advance(0.02f);
    r.camera.target = &other;
    r.camera.distance = 2.68f;
    r.camera.targetOffset = {0.0f, 0.92f, 0.0f};
    r.rt.advance(0.02f);
    Vector3 pivot = other.transform().position() + Vector3{0.0f, 0.92f, 0.0f};
    EXPECT_NEAR((pivot - r.cameraObject.transform().position()).magnitude(), 2.68f, 1e-4f);
}

TEST(OrbitCamera, TheLookAxesTurnTheOrbitAndPitchStaysWithinItsLimits) {
    Rig r;
    r.camera.yaw = 350.0f;
    r.camera.turnSpeed = 100.0f;
    r.rt.input().setAxis("Mouse X", 1.0f);
    r.rt.input().setAxis("Mouse Y", -1.0f);  // looks further down
    for (int i = 0; i < 50; ++i) r.rt.advance(0.02f);  // one second
    // 350 + 100 = 450, which is kept as 450 - 360 = 90.
    EXPECT_NEAR(r.camera.yaw, 90.0f, 1e-3f) << "turned 100 degrees through 360";
    EXPECT_FLOAT_EQ(r.camera.pitch, r.camera.maxPitch);
}

TEST(OrbitCamera, WithoutATargetStaysWhereItIs) {
    Rig r;
    r.camera.target = nullptr;
    // Placed by hand away from the origin, so that any move by the camera would show.
    r.cameraObject.transform().setPosition({1.0f, 2.0f, 3.0f});
    r.rt.advance(0.02f);
    EXPECT_TRUE(near(r.cameraObject.transform().position(), {1.0f, 2.0f, 3.0f}));
}

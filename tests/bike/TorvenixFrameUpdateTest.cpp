/*
 * Tests what the bike's per-frame update does by itself: wheel placement, ground events, steering,
 * lean, levelling in the air, wheelies, slip effects and engine volume. A very long fixed step
 * keeps physics from running, so a test can write velocity, compression or brake state straight
 * into the controller and the next frames use it unchanged. A test then holds keys or moves the
 * bike, runs a counted number of frames and compares the result. The expected fractions follow
 * from a frame of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/MathPrinters.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "tests/bike/BikeStep.h"

using namespace engine;
using biketest::Scene;

namespace {

constexpr float kTol = 1e-4f;

// A bike at rest on the ground whose frame update runs on its own: the fixed step is so long that
// no physics step falls due, so the velocities written here stay as they are.
struct FrameBench : Scene {
    // Members are set in the order they are declared, after the Scene base has built the bike;
    // rotator goes through b and so must stay below it.
    Torvenix::TorvenixController& b = bike();
    SceneObject& bikeObject = obj("Bike");
    Transform& rotator = b.bikeReferences.Rotator.get()->transform();
    int takeOffs = 0;
    int touchDowns = 0;

    // The extra text follows the key bindings and so has to start with a comma. The first frame
    // has passed by the time the listeners are added, so both counters start at 0 with the bike
    // already grounded.
    explicit FrameBench(const std::string& extra = "")
        : Scene(biketest::groundObject() + "," + biketest::bikeObject(biketest::kKeys + extra, "[0, -0.1, 0]")) {
        rt.time().setFixedDeltaTime(1000.0f);
        b.bikeEvents.OnTakeOff.addListener([this] { ++takeOffs; });
        b.bikeEvents.OnGrounded.addListener([this] { ++touchDowns; });
    }
    // Releases the keys the tests use before pressing the given ones, so the list is the complete
    // set held afterwards and an empty list lets go of everything.
    void hold(const std::vector<std::string>& keys) {
        for (const char* k : {"W", "S", "Space", "A", "D", "LeftShift"}) rt.input().releaseKey(k);
        for (const std::string& k : keys) rt.input().pressKey(k);
    }
    // Moves the bike to a height (its rays reach the ground from -0.1 up to about 0).
    void at(float y) { bikeObject.transform().setPosition({0, y, 0}); }
    // The position is relative to the wheel's mount: zero means resting at the mount, a positive y
    // means pushed up by the ground.
    Vector3 wheel(const char* name) {
        return obj(std::string("Bike/Rotator/Wheelie/Lean/") + name).transform().localPosition();
    }
};

}  // namespace

TEST(TorvenixFrameUpdate, WheelsSitOnTheirHitOrEaseBackToTheirMounts) {
    FrameBench s;
    s.frames(1);
    // The rays start 1 m above the body's origin near -0.1: both hit about 0.9 m down, and each
    // wheel sits its ray's length less the hit distance above its mount.
    EXPECT_TRUE(s.b.frontWheelIsGrounded);
    EXPECT_TRUE(s.b.rearWheelIsGrounded);
    EXPECT_NEAR(s.b.frontWheelHit.distance, 0.9f, 0.01f);
    // Roughly 1.0176 - 0.9 = 0.1176 in front and 1 - 0.9 = 0.1 at the rear. The front value is
    // kept as the start of the easing checked below: going 20 / 60 of the way back leaves two
    // thirds, about 0.078.
    const float front = s.b.maxFrontRaycastDistance - s.b.frontWheelHit.distance;
    EXPECT_TRUE(near(s.wheel("FrontMount/FrontWheel"), {0, front, 0}, kTol));
    EXPECT_TRUE(near(s.wheel("RearMount/RearWheel"), {0, 1.0f - s.b.rearWheelHit.distance, 0}, kTol));
    EXPECT_TRUE(near(s.b.groundNormal_front, Vector3::up(), 1e-4f));

    s.at(5.0f);
    s.frames(1);
    EXPECT_FALSE(s.b.frontWheelIsGrounded);
    EXPECT_FALSE(s.b.bikeIsGrounded);
    EXPECT_TRUE(near(s.wheel("FrontMount/FrontWheel"), {0, front * 2.0f / 3.0f, 0}, kTol)) << "20 dt of the way";
    EXPECT_EQ(s.b.groundNormal_rear, Vector3::up());
}

TEST(TorvenixFrameUpdate, TakeOffAndTouchDownAreRaisedOnChangeOnly) {
    FrameBench s;
    EXPECT_EQ(s.touchDowns, 0) << "the first frame's touch-down came before the listener";
    EXPECT_TRUE(s.b.wasGrounded);
    s.frames(3);
    EXPECT_EQ(s.touchDowns, 0);
    s.at(5.0f);
    s.frames(3);
    EXPECT_EQ(s.takeOffs, 1);
    s.at(-0.1f);
    s.frames(3);
    EXPECT_EQ(s.touchDowns, 1);
    EXPECT_EQ(s.takeOffs, 1);
}

TEST(TorvenixFrameUpdate, SteeringTurnsByTheWheelbaseAndNotBelowAHundredthOfARadian) {
    struct Row {
        const char* name;
        std::string settings;
        std::vector<std::string> keys;
        float yaw;  // degrees after one frame
    };
    // Yaw is reported from 0 to 360, so a left turn of 2.4 degrees reads 357.6. A maximum of 0.5
    // degrees is about 0.0087 rad, under the 0.01 rad threshold, and the rotator is not turned at
    // all.
    const Row rows[] = {
        {"right at 10 m/s", "", {"D"}, 2.401818f},
        {"left and right together: left", "", {"A", "D"}, 360.0f - 2.401818f},
        {"the hand brake doubles the turn", "", {"D", "Space"}, 4.803636f},
        {"below 0.01 rad nothing turns", R"(, "bikeSettings": {"maxTurnAngle": 0.5})", {"D"}, 0.0f},
        {"no steering", "", {}, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FrameBench s(row.settings);
        s.hold(row.keys);
        s.b.localBikeVelocity = {0, 0, 10};
        s.frames(1);
        EXPECT_NEAR(s.rotator.eulerAngles().y, row.yaw, 1e-3);
    }
    FrameBench s;
    s.hold({"A", "D"});
    s.frames(1);
    EXPECT_EQ(s.b.CurrentSteerInput, -1);
}

TEST(TorvenixFrameUpdate, TheLeanFollowsTheSteeringOnTheGroundAndHoldsInTheAir) {
    FrameBench s;
    s.hold({"D"});
    s.b.localBikeVelocity = {0, 0, 10};
    s.frames(1);
    Transform& lean = s.b.bikeReferences.LeanTransform.get()->transform();
    // After one frame the smoother is at 10 / 60. The angle is the same share of 9.375 degrees,
    // 9.375 / 6 = 1.5625, and the transform covers a twelfth (5 / 60) of that, 0.13 degrees, which
    // reads as 359.87.
    EXPECT_NEAR(s.b.leanSmoother, 1.0f / 6.0f, kTol);
    EXPECT_NEAR(s.b.currentLeanAngle, -1.5625f, kTol) << "right leans negative";
    const float roll = lean.localEulerAngles().z;
    EXPECT_NEAR(roll, 360.0f - 9.375f / 6.0f / 12.0f, 2e-3) << "a twelfth of the way at 5 per second";

    s.at(5.0f);
    s.frames(2);  // the first frame in the air still had the ground's flag for the lean
    const float held = s.b.currentLeanAngle;
    s.frames(3);
    EXPECT_FLOAT_EQ(s.b.currentLeanAngle, held) << "steering in the air leaves the lean";
    s.hold({});
    s.frames(3);
    EXPECT_GT(s.b.currentLeanAngle, held) << "letting go rights it, even in the air";
}

TEST(TorvenixFrameUpdate, InTheAirTheHeadingLevelsAtItsRateOrFastWhenCompressed) {
    struct Row {
        float compression, pitch;
    };
    // One frame takes away 5 / 60 of the pitch when uncompressed, 10 to 9.17 degrees, and 50 / 60
    // of it at a compression of 0.6, down to 1.67.
    const Row rows[] = {{0.0f, 10.0f * (1.0f - 5.0f / 60.0f)}, {0.6f, 10.0f * (1.0f - 50.0f / 60.0f)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.compression);
        FrameBench s;
        s.at(5.0f);
        s.frames(1);
        s.rotator.setRotation(Quaternion::euler(10, 0, 0));
        s.b.compression_Total = row.compression;
        s.frames(1);
        EXPECT_NEAR(s.rotator.eulerAngles().x, row.pitch, 1e-2);
    }
}

TEST(TorvenixFrameUpdate, TheWheelieLatchesUntilTheFrontWheelIsDown) {
    FrameBench s;
    SceneObject& frontMount = s.obj("Bike/Rotator/Wheelie/Lean/FrontMount");
    s.hold({"LeftShift"});
    s.frames(1);
    // The held key starts the wheelie although the front wheel is on the ground; a grounded front
    // wheel ends it only once the key is released.
    EXPECT_TRUE(s.b.isDoingWheelie);
    frontMount.transform().setLocalPosition({0, 3, 0.7f});  // its ray no longer reaches the ground
    s.hold({});
    s.frames(2);
    EXPECT_TRUE(s.b.isDoingWheelie) << "released with the front wheel up";
    frontMount.transform().setLocalPosition({0, 0.5f, 0.7f});
    s.frames(1);
    EXPECT_FALSE(s.b.isDoingWheelie);

    s.at(5.0f);
    s.hold({"LeftShift"});
    s.frames(1);
    EXPECT_FALSE(s.b.isDoingWheelie) << "a wheelie starts only on the rear wheel";
}

TEST(TorvenixFrameUpdate, SlipsDriveTheSmokeTheSkidSoundAndTheMarks) {
    const Scene::Templates templates = {
        {"Skidmarks", R"({"name": "Skidmarks", "components": [{"type": "SkidmarkController"}]})"},
        {"Smoke", R"({"name": "Smoke", "components": [{"type": "ParticleSystem"}]})"}};
    struct Row {
        const char* name;
        Vector3 velocity;
        bool brake;
        float total;  // both wheels
        bool smoke;
    };
    // The sideways part keeps its sign: 2 m/s to the right adds 0.0125 to the 0.5 of braking, and
    // 2 m/s to the left takes it away. The smoke therefore plays in one row only, since 0.5 itself
    // is not enough. At 0.5 m/s even braking gives no slip.
    const Row rows[] = {
        {"braking straight", {0, 0, 10}, true, 0.5f, false},
        {"braking and sliding right", {2, 0, 10}, true, 0.5125f, true},
        {"braking and sliding left", {-2, 0, 10}, true, 0.4875f, false},
        {"rolling straight", {0, 0, 10}, false, 0.0f, false},
        {"too slow to slip", {0, 0, 0.5f}, true, 0.0f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string bike = biketest::bikeObject(biketest::kKeys, "[0, -0.1, 0]");
        bike.replace(bike.find(R"("BikeRb": "Bike")"), 0,
                     R"("skidmarksPrefab": {"template": "Skidmarks"}, "tireSmokePrefab": {"template": "Smoke"}, )");
        Scene s(biketest::groundObject() + "," + bike, templates);
        // This scene needs templates and is not a FrameBench, so it sets the long fixed step
        // itself; otherwise a physics step could overwrite the velocity and brake flag written
        // below.
        s.rt.time().setFixedDeltaTime(1000.0f);
        Torvenix::TorvenixController& b = s.bike();
        b.bikeReferences.BikeRb.get()->setVelocity(row.velocity);
        b.localBikeVelocity = row.velocity;
        b.isApplyingBrake = row.brake;
        s.frames(2);
        EXPECT_NEAR(b.TotalSlip_frontWheel, row.total, kTol);
        EXPECT_NEAR(b.TotalSlip_rearWheel, row.total, kTol);
        EXPECT_EQ(b.tireSmoke_ps.get()->isPlaying(), row.smoke);
        AudioSource& skid = *b.bikeAudio.SkidSound.get();
        EXPECT_EQ(skid.mute(), row.total < 0.1f);
        EXPECT_NEAR(skid.volume(), row.total, kTol);
        EXPECT_EQ(b.skidmarkIndexRear != -1, row.total > 0.0f) << "a strip only where the wheel slips";
    }
}

TEST(TorvenixFrameUpdate, TheEngineVolumeStepsAHundredthAFrame) {
    FrameBench s;
    AudioSource& engineSound = *s.b.bikeAudio.engineSound.get();
    // The step is per frame, not per second: 0.5 + 49 x 0.01 = 0.99, and the fiftieth frame
    // reaches 1.
    engineSound.setVolume(0.5f);
    s.hold({"S"});
    s.frames(49);
    EXPECT_NEAR(engineSound.volume(), 0.99f, kTol);
    s.frames(1);
    EXPECT_NEAR(engineSound.volume(), 1.0f, kTol);
}

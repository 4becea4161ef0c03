/*
 * Runs single physics steps and compares the calls the controller makes on its rigidbody, in
 * order. On the ground the usual order is gravity, suspension, sideways grip, drive, then rolling
 * resistance or a burnout's brake and swing; in the air gravity stands alone. Many checks pick
 * calls by index, so a new or reordered call shifts the later ones. A test holds keys, sets ground
 * distances and velocity, then steps; the snap, burnout and gear state carries over to the next
 * step. The closing tests let time run to follow the lock after a gear change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/MathPrinters.h"
#include "tests/bike/BikeStep.h"

using namespace engine;
using biketest::StepBench;
using Kind = RigidbodyCall::Kind;

namespace {

constexpr float kTol = 1e-4f;

// The acceleration of one recorded call.
testing::AssertionResult accel(const RigidbodyCall& c, Kind kind, Vector3 value) {
    if (c.kind != kind) return testing::AssertionFailure() << "call of kind " << static_cast<int>(c.kind);
    // Position and velocity writes are not forces, so the mode is checked for the other kinds
    // only.
    if (c.kind != Kind::MovePosition && c.kind != Kind::SetVelocity && c.mode != ForceMode::Acceleration)
        return testing::AssertionFailure() << "not an acceleration";
    return near(c.value, value, kTol);
}

const Vector3 kGravity{0.0f, -9.81f, 0.0f};

}  // namespace

TEST(TorvenixPhysicsStep, AirborneOnlyGravityActs) {
    StepBench s;
    s.hold({"W", "Space"});
    s.airborne({0, -3, 10});
    std::vector<RigidbodyCall> calls = s.step();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(accel(calls[0], Kind::AddForce, kGravity));
    EXPECT_NEAR(s.b.localBikeVelocity.z, 10.0f, kTol) << "measured in the rotator's axes";
}

TEST(TorvenixPhysicsStep, SuspensionPushesByCompressionAndDamping) {
    struct Row {
        const char* name;
        float front, rear;
        Vector3 velocity;
        float push;  // along world up
    };
    // The push is 80 times the mean compression plus 10 times the downward speed: 0.1078 x 80 =
    // 8.624 at rest, and 5 more or less at 0.5 m/s. In the last row only the front is compressed,
    // by 0.0176 m, which gives 0.00867 x 80 = 0.693 and no damping.
    const Row rows[] = {
        {"at rest", 0.9f, 0.9f, {}, 8.62397f},
        {"sinking: the damper adds", 0.9f, 0.9f, {0, -0.5f, 0}, 13.62397f},
        {"rising: the damper takes away", 0.9f, 0.9f, {0, 0.5f, 0}, 3.62397f},
        {"barely compressed: no damper", 1.0f, 1.0f, {0, -0.5f, 0}, 0.693295f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StepBench s;
        s.grounded(row.front, row.rear, row.velocity);
        std::vector<RigidbodyCall> calls = s.step();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_TRUE(accel(calls[1], Kind::AddForce, {0, row.push, 0}));
    }
    StepBench s;
    s.grounded(0.9f, 0.9f);
    s.step();
    // Compression is the missing share of the ray's full length: (1.0176 - 0.9) / 1.0176 = 0.1156
    // in front, (1 - 0.9) / 1 = 0.1 at the rear. The total is their mean, not their sum.
    EXPECT_NEAR(s.b.compression_f, 0.115599f, kTol);
    EXPECT_NEAR(s.b.compression_r, 0.1f, kTol);
    EXPECT_NEAR(s.b.compression_Total, 0.107800f, kTol);
}

TEST(TorvenixPhysicsStep, TheGroundSnapFiresOnceWhileTheSuspensionStaysBottomedOut) {
    StepBench s;
    s.grounded(0.3f, 0.3f, {0, -2, 3});
    const Vector3 start = s.body.position();
    std::vector<RigidbodyCall> calls = s.step();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_TRUE(accel(calls[1], Kind::MovePosition, start + Vector3(0, 0.188962f, 0)));
    EXPECT_TRUE(accel(calls[2], Kind::SetVelocity, {0, -0.4f, 3})) << "four fifths of the downward speed go";
    EXPECT_TRUE(s.b.bikeSnappedToGround);
    EXPECT_NEAR(s.b.compressionForSnap, 0.690585f, kTol);

    // The ground distances are unchanged, so the suspension is still bottomed out and the flag
    // must hold back another move. Only a step at 0.9 clears it and lets the next drop to 0.3 snap
    // again.
    for (const RigidbodyCall& c : s.step()) EXPECT_NE(c.kind, Kind::MovePosition) << "no second snap";
    s.grounded(0.9f, 0.9f);
    s.step();
    EXPECT_FALSE(s.b.bikeSnappedToGround) << "the compression fell back";
    s.grounded(0.3f, 0.3f);
    bool snapped = false;
    for (const RigidbodyCall& c : s.step()) snapped = snapped || c.kind == Kind::MovePosition;
    EXPECT_TRUE(snapped) << "a new bottoming-out snaps again";
}

// The force opposes the slide: 2 x 0.921875 x 25 = 46.09, pointing left for a slide to the right.
// Space halves it to 23.05. It acts at the controller's own position.
TEST(TorvenixPhysicsStep, SideGripTakesAShareOfTheSidewaysSpeedAndTheHandBrakeHalvesIt) {
    struct Row {
        std::vector<std::string> keys;
        float sideways, push;
    };
    // The friction curve at 2/80 reads 0.921875, at 20/80 about 0.45.
    const Row rows[] = {{{}, 2.0f, -46.09375f}, {{"Space"}, 2.0f, -23.046875f}, {{}, -2.0f, 46.09375f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sideways);
        StepBench s;
        s.hold(row.keys);
        s.grounded(1.0f, 1.0f, {row.sideways, 0, 0});
        std::vector<RigidbodyCall> calls = s.step();
        ASSERT_GE(calls.size(), 3u);
        EXPECT_TRUE(accel(calls[2], Kind::AddForceAtPosition, {row.push, 0, 0}));
        EXPECT_TRUE(near(calls[2].point, s.b.transform().position()));
    }
}

TEST(TorvenixPhysicsStep, DriveBrakeAndReverseFollowTheTableWithTheirCaps) {
    struct Row {
        const char* name;
        std::vector<std::string> keys;
        float vz;
        float drive;      // along the heading
        bool brake;       // isApplyingBrake after the step
        float after;      // what follows the drive along the heading: rolling resistance, or a burnout's brake
    };
    // Marks rows without a fifth call. It must differ from every real force in that column; being
    // compared only with copies of itself, it is safe to test with exact equality.
    const float none = 99.0f;
    // The drive is a curve value, capped so that one step just reaches the top speed: 10 x 0.8 = 8
    // at 40 of 80 m/s, but (80 - 79.96875) x 50 = 1.5625 near the top and -50 at 81. Reverse is
    // capped at 3 m/s in the same way: (3 - 2.99) x 50 = 0.5. Rolling resistance is the speed
    // limited to 1 either way, with its sign turned round.
    const Row rows[] = {
        {"throttle rolling back brakes", {"W"}, -2.0f, 40.0f, true, none},
        {"throttle with reverse held too, then the burnout's brake", {"W", "S"}, -2.0f, 40.0f, true, 40.0f},
        {"throttle from rest", {"W"}, 0.0f, 10.0f, false, none},
        {"throttle at half the top speed", {"W"}, 40.0f, 8.0f, false, none},
        {"throttle capped just below the top speed", {"W"}, 79.96875f, 1.5625f, false, none},
        {"throttle above the top speed pulls back", {"W"}, 81.0f, -50.0f, false, none},
        {"reverse from rest brakes backwards", {"S"}, 0.0f, -40.0f, true, none},
        {"reverse while rolling on brakes", {"S"}, 5.0f, -40.0f, true, none},
        {"reverse drive", {"S"}, -1.0f, -3.962963f, false, none},
        {"reverse capped at its top speed", {"S"}, -2.99f, -0.5f, false, none},
        {"coasting", {}, 5.0f, 0.0f, false, -1.0f},
        {"coasting slowly fades the resistance", {}, 0.5f, 0.0f, false, -0.5f},
        {"coasting backwards", {}, -2.0f, 0.0f, false, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StepBench s;
        s.hold(row.keys);
        s.grounded(1.0f, 1.0f, {0, 0, row.vz});
        std::vector<RigidbodyCall> calls = s.step();
        // Coasting still records a drive call of zero, which keeps the resistance at index 4.
        ASSERT_EQ(calls.size(), row.after == none ? 4u : 5u);
        EXPECT_TRUE(accel(calls[3], Kind::AddForce, {0, 0, row.drive}));
        if (row.after != none) {
            EXPECT_TRUE(accel(calls[4], Kind::AddForce, {0, 0, row.after}));
        }
        EXPECT_EQ(s.b.isApplyingBrake, row.brake);
        EXPECT_FALSE(s.b.isApplyingHandBrake);
    }
}

TEST(TorvenixPhysicsStep, TheHandBrakeStopsWithinAStepButNeverReverses) {
    struct Row {
        float vz, drive;
    };
    // The strength is 10 or 50 times the speed, whichever is smaller. At 0.1 m/s that is 5, which
    // over a fiftieth of a second removes exactly 0.1; the full 10 would push the bike backwards.
    // The held throttle adds nothing.
    const Row rows[] = {{5.0f, -10.0f}, {0.1f, -5.0f}, {-0.1f, 5.0f}, {0.0f, 0.0f}, {-3.0f, 10.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.vz);
        StepBench s;
        s.hold({"Space", "W"});
        s.b.isApplyingBrake = true;
        s.grounded(1.0f, 1.0f, {0, 0, row.vz});
        std::vector<RigidbodyCall> calls = s.step();
        ASSERT_EQ(calls.size(), 4u) << "no rolling resistance";
        EXPECT_TRUE(accel(calls[3], Kind::AddForce, {0, 0, row.drive}));
        EXPECT_TRUE(s.b.isApplyingHandBrake);
        EXPECT_TRUE(s.b.isApplyingBrake) << "left as it was";
    }
}

TEST(TorvenixPhysicsStep, StopBikeStopsTheDriveButNotGravitySuspensionOrGrip) {
    StepBench s;
    s.hold({"W"});
    s.b.StopBike();
    s.grounded(0.9f, 0.9f, {1, 0, 5});
    std::vector<RigidbodyCall> calls = s.step();
    // The drive call is missing altogether, not recorded as zero, and so is the rolling
    // resistance.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::AddForce);
    EXPECT_EQ(calls[1].kind, Kind::AddForce);
    EXPECT_EQ(calls[2].kind, Kind::AddForceAtPosition);
}

TEST(TorvenixPhysicsStep, ABurnoutBrakesTheBikeAndSwingsTheRearRound) {
    StepBench s;
    s.hold({"W", "S", "A"});
    s.grounded(1.0f, 1.0f);
    std::vector<RigidbodyCall> first = s.step();
    // The first step still drives (the burnout flag lags a step), then brakes and swings: the
    // front wheel is 0.86 m from the rotator, the spin 0.2 degrees a step, built up to 0.02.
    ASSERT_EQ(first.size(), 6u);
    EXPECT_TRUE(accel(first[3], Kind::AddForce, {0, 0, 10}));
    EXPECT_TRUE(accel(first[4], Kind::AddForce, {0, 0, 0})) << "the brake is limited by the speed";
    // The wheel's 0.5 m height and 0.7 m reach give the 0.86 m, and 0.86023 x 0.2 x 0.02 =
    // 0.0034409. In the next step the build-up is 0.04, which doubles the speed to 0.0068818.
    EXPECT_TRUE(accel(first[5], Kind::SetVelocity, {0.0034409f, 0, 0}));
    EXPECT_TRUE(s.b.isDoingBurnout);
    EXPECT_TRUE(s.b.isBournoutRotating);
    EXPECT_TRUE(s.b.isApplyingBrake);
    EXPECT_FLOAT_EQ(s.b.rotationDirection, -1.0f);
    EXPECT_NEAR(s.b.rotationAmount, 0.2f, kTol);

    s.body.setVelocity({});
    std::vector<RigidbodyCall> second = s.step();
    ASSERT_EQ(second.size(), 4u) << "no friction while spinning, no drive during a burnout";
    EXPECT_EQ(second[2].kind, Kind::AddForce);
    EXPECT_TRUE(accel(second[3], Kind::SetVelocity, {0.0068818f, 0, 0}));
    EXPECT_NEAR(s.b.burnoutLerp, 0.04f, kTol);

    // Letting go of the steering ends the swing but not the burnout, and the built-up values go
    // back to 0, so a later swing starts from nothing.
    s.hold({"W", "S"});
    s.grounded(1.0f, 1.0f);
    s.step();
    EXPECT_TRUE(s.b.isDoingBurnout);
    EXPECT_FALSE(s.b.isBournoutRotating);
    EXPECT_FLOAT_EQ(s.b.burnoutLerp, 0.0f);
    EXPECT_FLOAT_EQ(s.b.rotationAmount, 0.0f);
}

TEST(TorvenixPhysicsStep, AGearChangeIsAcceptedOnlyWithThrottleForwardOnTheGround) {
    struct Row {
        const char* name;
        bool throttle, forward, soundPlaying, grounded, accepted;
    };
    // Each row after the first breaks a single condition, so a wrongly accepted change points
    // straight to the one that was ignored.
    const Row rows[] = {
        {"all met", true, true, false, true, true},        {"no throttle", false, true, false, true, false},
        {"rolling back", true, false, false, true, false}, {"shift sound playing", true, true, true, true, false},
        {"airborne", true, true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StepBench s;
        s.hold(row.throttle ? std::vector<std::string>{"W"} : std::vector<std::string>{});
        int changes = 0;
        s.b.bikeEvents.OnGearChange.addListener([&] { ++changes; });
        AudioSource& shift = *s.b.bikeAudio.gearShiftSound.get();
        AudioSource& engineSound = *s.b.bikeAudio.engineSound.get();
        if (row.soundPlaying) {
            shift.setClip(AudioClip::make("shift", 1.0f));
            shift.play();
        }
        engineSound.setVolume(1.0f);
        const Vector3 v{0, 0, row.forward ? 45.0f : -45.0f};
        if (row.grounded) s.grounded(1.0f, 1.0f, v);
        else s.airborne(v);
        s.step();
        EXPECT_EQ(s.b.currentGear, 1) << "45 m/s is past the first limit only";
        EXPECT_EQ(s.b.currentGearTemp, 1) << "taken note of, accepted or not";
        EXPECT_EQ(changes, row.accepted ? 1 : 0);
        EXPECT_EQ(s.b.canAccelerate, !row.accepted);
        // The volume drops from 1 to 0.5 even when the change is refused; acceptance adds the
        // event and the lock on the drive.
        EXPECT_FLOAT_EQ(engineSound.volume(), 0.5f);
        s.step();
        EXPECT_EQ(changes, row.accepted ? 1 : 0) << "the same gear is not changed again";
    }
}

TEST(TorvenixPhysicsStep, TheGearIsKeptAtOrBelowTheFirstLimit) {
    StepBench s;
    // The gear is the number of limits passed: 170 is above 40, 80, 120 and 160, so 4, and 230 is
    // above all five. At 30 no limit is passed and the old gear stays.
    s.grounded(1.0f, 1.0f, {0, 0, 170});
    s.step();
    EXPECT_EQ(s.b.currentGear, 4);
    s.grounded(1.0f, 1.0f, {0, 0, 30});
    s.step();
    EXPECT_EQ(s.b.currentGear, 4) << "not written at or below 40 m/s";
    s.grounded(1.0f, 1.0f, {0, 0, 230});
    s.step();
    EXPECT_EQ(s.b.currentGear, 5);
}

namespace {
// An accepted change into gear 1, which starts the shift lock.
void startShiftLock(StepBench& s) {
    s.hold({"W"});
    s.grounded(1.0f, 1.0f, {0, 0, 45});
    s.step();
    // A failed ASSERT leaves this helper only, not the test that called it, so the caller carries
    // on with its own checks.
    ASSERT_FALSE(s.b.canAccelerate);
}
}  // namespace

TEST(TorvenixPhysicsStep, TheShiftLockLastsAThirdOfASecondOfGameTime) {
    StepBench s;
    startShiftLock(s);
    s.frames(100);
    EXPECT_FALSE(s.b.canAccelerate) << "time scale 0: the lock waits";
    s.rt.time().setTimeScale(1.0f);
    s.b.bikeReferences.BikeRb.get()->setRecorder({});
    // At a sixtieth of a second a frame, the checks after 17 and 19 frames bracket the end of the
    // lock. The 100 frames before do not count, because game time stood still.
    s.frames(17);
    EXPECT_FALSE(s.b.canAccelerate) << "0.283 s";
    s.frames(2);
    EXPECT_TRUE(s.b.canAccelerate) << "0.317 s";
}

TEST(TorvenixPhysicsStep, HidingTheBikeDuringTheShiftLockStillLetsItDriveWhenShown) {
    StepBench s;
    startShiftLock(s);
    SceneObject& bike = s.obj("Bike");
    bike.setActive(false);
    s.rt.time().setTimeScale(1.0f);
    // Thirty frames are half a second, longer than the lock, but a hidden bike does not finish it.
    // Showing the bike again ends the lock at once, without another frame; otherwise the drive
    // would stay off.
    s.frames(30);
    EXPECT_FALSE(s.b.canAccelerate);
    bike.setActive(true);
    EXPECT_TRUE(s.b.canAccelerate) << "the interrupted lock is finished";
}

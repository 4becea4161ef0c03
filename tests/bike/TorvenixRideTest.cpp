/*
 * Rides a bike through whole simulated trips and checks what the player would notice: where it
 * comes to rest, the speed it holds, how the hand brake ends and whether a ride repeats exactly.
 * Each test builds a fresh scene, sets the held keys, runs frames and then reads the controller
 * and its rigidbody.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "tests/bike/BikeStep.h"

using namespace engine;
using biketest::Scene;

namespace {

// A bike on the engine's physics, ridden by keys on a timeline.
struct Ride : Scene {
    Torvenix::TorvenixController& b = bike();
    // Members are initialised in the order they are declared, so b has to stay above body, which
    // is reached through it. The Scene base is built before both.
    Rigidbody& body = *b.bikeReferences.BikeRb.get();
    explicit Ride(const std::string& extra = "")
        : Scene(biketest::groundObject() + "," + biketest::bikeObject(biketest::kKeys + extra, "[0, -0.1, 0]")) {}
    // The list is the whole set of held keys, because these six are released first. A key outside
    // the six would stay down through later calls.
    void keys(const std::vector<std::string>& down) {
        for (const char* k : {"W", "S", "Space", "A", "D", "LeftShift"}) rt.input().releaseKey(k);
        for (const std::string& k : down) rt.input().pressKey(k);
    }
    float seconds(float s) {
        // Adding 0.5 before the cast rounds to the nearest frame: 1.5 s gives 90.5, which is cut
        // to 90.
        frames(static_cast<int>(s * 60.0f + 0.5f));
        return b.localBikeVelocity.z;
    }
};

}  // namespace

TEST(TorvenixRide, TheBikeRestsWhereTheSpringCarriesItsGravity) {
    Ride r;
    r.seconds(3.0f);
    // 100 x 0.8 x compression = 9.81: a mean compression of 0.1226.
    EXPECT_NEAR(r.b.compression_Total, 0.1226f, 0.01f);
    EXPECT_NEAR(r.body.position().y, -0.112f, 0.01f);
    EXPECT_NEAR(r.body.velocity().magnitude(), 0.0f, 0.05f);
    EXPECT_TRUE(r.b.bikeIsGrounded);
}

TEST(TorvenixRide, TheThrottleHoldsTheTopSpeed) {
    // The top speed of 20 lies between the last two gear speeds, 18 and 25.
    Ride r(R"(, "bikeSettings": {"maxSpeed": 20}, "gearSpeeds": [5, 10, 15, 18, 25])");
    r.keys({"W"});
    r.seconds(4.0f);
    EXPECT_EQ(r.b.currentGear, 4);
    float before = r.seconds(1.0f);
    float after = r.seconds(1.0f);
    EXPECT_NEAR(before, 20.0f, 0.01f);
    EXPECT_NEAR(after, 20.0f, 0.01f);
}

TEST(TorvenixRide, TheHandBrakeStopsTheBikeWithoutReversingIt) {
    Ride r;
    r.keys({"W"});
    r.seconds(1.5f);
    ASSERT_GT(r.b.localBikeVelocity.z, 8.0f);
    r.keys({"Space"});
    float lowest = 100.0f;
    // Stepping one frame at a time for 240 frames, 4 s, lets the minimum catch a brief roll
    // backwards that the final speed would hide.
    for (int i = 0; i < 240; ++i) {
        r.frames(1);
        lowest = std::min(lowest, r.b.localBikeVelocity.z);
    }
    EXPECT_NEAR(r.b.localBikeVelocity.z, 0.0f, 0.02f);
    EXPECT_GT(lowest, -0.05f) << "never rolls backwards";
}

TEST(TorvenixRide, TheSameRideTwiceEndsInTheSameState) {
    auto ride = [] {
        Ride r;
        const std::vector<std::pair<float, std::vector<std::string>>> plan = {
            {1.0f, {"W"}}, {1.0f, {"W", "D"}}, {0.5f, {"Space", "D"}}, {0.5f, {"S"}}, {1.0f, {"W", "S", "A"}}};
        for (const auto& [seconds, keys] : plan) {
            r.keys(keys);
            r.seconds(seconds);
        }
        Transform& rotator = r.b.bikeReferences.Rotator.get()->transform();
        return std::vector<float>{r.body.position().x, r.body.position().y, r.body.position().z,
                                  r.body.velocity().x, r.body.velocity().z,  rotator.rotation().y,
                                  rotator.rotation().w, r.b.currentLeanAngle, r.b.burnoutLerp};
    };
    // Each call builds its own Ride, and the vectors are compared with plain equality, so a
    // difference in the last bit of one float fails the test.
    EXPECT_EQ(ride(), ride()) << "bit for bit";
}

/*
 * Checks the scalar helpers: clamping, interpolation, angles, wrapping, damping and rounding to
 * int. Most tests are tables of a result and its expected value, with the row index or the input
 * added to the failure message. Much of the weight lies on edge input, such as zero lengths, equal
 * ends, NaN, infinity and values beyond the int range, which must give a defined result. The
 * damping tests also follow the velocity, which the function updates through a reference.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine::math {
namespace {

// Passed as the maximum speed of smoothDamp, it means no cap.
constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, Constants) {
    EXPECT_FLOAT_EQ(pi, 3.14159265f);
    EXPECT_FLOAT_EQ(180.0f * deg2rad, pi);
    EXPECT_FLOAT_EQ(pi * rad2deg, 180.0f);
}

TEST(Mathf, ClampAndInterpolation) {
    struct Case {
        float got, expected;
    };
    // Equal ends make inverseLerp return 0 instead of dividing by zero. smoothStep at 0.25 is 3/16
    // - 2/64 = 0.15625 of the way, so 1.5625 out of 10.
    const Case cases[] = {
        {clamp(5.0f, 0.0f, 3.0f), 3},
        {clamp(-1.0f, 0.0f, 3.0f), 0},
        {clamp(2.0f, 0.0f, 3.0f), 2},
        {clamp(5.0f, 3.0f, 0.0f), 3},
        {clamp01(1.5f), 1},
        {clamp01(-0.5f), 0},
        {clamp01(0.25f), 0.25f},
        {lerp(0, 10, 0.3f), 3},
        {lerp(0, 10, 2), 10},
        {lerp(0, 10, -1), 0},
        {lerp(4, -4, 0.75f), -2},
        {lerpUnclamped(0, 10, 2), 20},
        {lerpUnclamped(0, 10, -1), -10},
        {inverseLerp(0, 10, 5), 0.5f},
        {inverseLerp(10, 0, 2.5f), 0.75f},
        {inverseLerp(0, 10, 20), 1},
        {inverseLerp(0, 10, -5), 0},
        {inverseLerp(5, 5, 5), 0},
        {inverseLerp(5, 5, 9), 0},
        {moveTowards(0, 10, 3), 3},
        {moveTowards(0, 10, 30), 10},
        {moveTowards(10, 0, 3), 7},
        {moveTowards(2, 2, 1), 2},
        {smoothStep(0, 10, 0.5f), 5},
        {smoothStep(0, 10, 0.25f), 1.5625f},
        {smoothStep(0, 10, 2), 10},
        {smoothStep(10, 20, -1), 10},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_FLOAT_EQ(cases[i].got, cases[i].expected) << i;
    EXPECT_EQ(clamp(7, 1, 5), 5);
    EXPECT_EQ(clamp(INT_MIN, -3, 3), -3);
}

TEST(Mathf, AnglesGoTheShortWayRound) {
    struct Case {
        float got, expected;
    };
    // Differences fall in (-180, 180], so an exact half turn is +180 from either side. Results are
    // not wrapped: lerpAngle(350, 10, 0.5) is 350 + 0.5 * 20 = 360, not 0. A move that arrives
    // returns the target as given, 10 and not 370.
    const Case cases[] = {
        {deltaAngle(10, 350), -20},          {deltaAngle(350, 10), 20},
        {deltaAngle(0, 180), 180},           {deltaAngle(0, -180), 180},
        {deltaAngle(0, 190), -170},          {deltaAngle(0, 540), 180},
        {deltaAngle(720, 30), 30},           {moveTowardsAngle(350, 10, 5), 355},
        {moveTowardsAngle(350, 10, 30), 10}, {moveTowardsAngle(10, 350, 5), 5},
        {lerpAngle(350, 10, 0.5f), 360},     {lerpAngle(10, 350, 0.5f), 0},
        {lerpAngle(0, 90, 2), 90},           {lerpAngle(0, 270, 0.5f), -45},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_FLOAT_EQ(cases[i].got, cases[i].expected) << i;
}

TEST(Mathf, RepeatAndPingPong) {
    struct Case {
        float got, expected;
    };
    // -1e-8 + 360 rounds to 360 in float, which is outside the half-open range, so 0 is expected.
    // pingPong(5.5, 2) wraps 5.5 over twice the length to 1.5, still on the way up.
    const Case cases[] = {
        {repeat(7, 3), 1},   {repeat(-1, 3), 2},        {repeat(3, 3), 0},        {repeat(0, 3), 0},
        {repeat(5, 0), 0},   {repeat(5, -2), 0},        {repeat(-1e-8f, 360), 0}, {repeat(kNaN, 3), 0},
        {pingPong(0, 2), 0}, {pingPong(1, 2), 1},       {pingPong(2, 2), 2},      {pingPong(3, 2), 1},
        {pingPong(4, 2), 0}, {pingPong(5.5f, 2), 1.5f}, {pingPong(-1, 2), 1},     {pingPong(3, 0), 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_FLOAT_EQ(cases[i].got, cases[i].expected) << i;
    // The end 360 itself must not come out, whatever the rounding.
    for (float t = -50; t < 50; t += 0.37f) {
        float r = repeat(t, 360);
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 360.0f);
    }
}

TEST(Mathf, SignAndApproximately) {
    EXPECT_EQ(sign(0.0f), 1.0f);
    EXPECT_EQ(sign(-0.0f), 1.0f);
    EXPECT_EQ(sign(3.0f), 1.0f);
    EXPECT_EQ(sign(-0.001f), -1.0f);
    EXPECT_TRUE(approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(approximately(1.0f, 1.001f));
    EXPECT_TRUE(approximately(0.0f, 0.0f));
    // The tolerance grows with the values: at a million 0.5 counts as equal and 4 does not, while
    // near zero even 1e-6 is a difference.
    EXPECT_TRUE(approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(approximately(1e6f, 1e6f + 4.0f));
    EXPECT_FALSE(approximately(0.0f, 1e-6f));
}

TEST(Mathf, SmoothDampOneStepByHand) {
    // smoothTime 1, dt 0.1: omega 2, x 0.2, decay 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008).
    float velocity = 0;
    // The decay is 1 / 1.22108 = 0.818947. The value becomes 10 - (10 + 2) * 0.818947 = 0.172634
    // and the velocity 2 * 2 * 0.818947 = 3.275789.
    float next = smoothDamp(0, 10, velocity, 1, kInf, 0.1f);
    EXPECT_NEAR(next, 0.172634f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275789f, 1e-5f);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershootAndGuardsZeroTimes) {
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity carries over from frame to frame; 300 frames are 10 seconds, or 20 smooth
        // times.
        value = smoothDamp(value, 10, velocity, 0.5f, kInf, 1.0f / 30.0f);
        ASSERT_LE(value, 10.0f) << frame;
    }
    EXPECT_NEAR(value, 10, 1e-3f);

    // The earlier loop left its velocity here, and a step of no time must return the value and
    // velocity unchanged.
    velocity = 0;
    EXPECT_EQ(smoothDamp(3, 10, velocity, 1, kInf, 0), 3.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 0;
    float snapped = smoothDamp(3, 10, velocity, 0, kInf, 0.02f);
    EXPECT_FALSE(std::isnan(snapped) || std::isnan(velocity));
    EXPECT_NEAR(snapped, 10, 1e-3f);

    // Capped: maxSpeed 2 over smoothTime 1 lets the spring see at most 2 units of distance.
    velocity = 0;
    float capped = smoothDamp(0, 100, velocity, 1, 2, 0.1f);
    float free = 0;
    velocity = 0;
    free = smoothDamp(0, 100, velocity, 1, kInf, 0.1f);
    EXPECT_GT(capped, 0.0f);
    // From rest the step is proportional to the distance seen, so 2 out of 100 units gives about
    // 0.02 of the free step.
    EXPECT_LT(capped, 0.05f * free);
}

TEST(Mathf, RoundingIsHalfToEvenAndSaturates) {
    struct Case {
        float in;
        int round, floor, ceil;
    };
    // 2147483520 is the largest float below 2^31 and still converts exactly. The next one, 2^31,
    // is one more than INT_MAX, and converting it with a plain cast is undefined behaviour, hence
    // the saturation.
    const Case cases[] = {
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-2.5f, -2, -3, -2},
        {-3.5f, -4, -4, -3},
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.4f, 2, 2, 3},
        {2.6f, 3, 2, 3},
        {-0.4f, 0, -1, 0},
        {-0.6f, -1, -1, 0},
        {0.0f, 0, 0, 0},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},
        {2147483648.0f, INT_MAX, INT_MAX, INT_MAX},
        {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
        {1e10f, INT_MAX, INT_MAX, INT_MAX},
        {-1e10f, INT_MIN, INT_MIN, INT_MIN},
        {kInf, INT_MAX, INT_MAX, INT_MAX},
        {-kInf, INT_MIN, INT_MIN, INT_MIN},
        {kNaN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(floorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(ceilToInt(c.in), c.ceil) << c.in;
    }
}

}  // namespace
}  // namespace engine::math

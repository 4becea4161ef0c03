/*
 * Checks Vector3 arithmetic, indexing, conversions, geometric helpers and interpolation against
 * values worked out by hand. The tests are independent and share no state. Results that floats can
 * hold exactly are compared with EXPECT_EQ, which has no tolerance, while those that go through a
 * square root or trigonometry mostly use near() or a stated margin. Many cases sit on degenerate
 * input such as zero vectors, lengths around 1e-5 and zero time steps, where a plain formula would
 * divide by zero. In the smoothDamp tests the caller's velocity variable carries the motion from
 * one call to the next.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(Vector3, ArithmeticAndExactEquality) {
    Vector3 a{1, 2, 3};
    Vector3 b{4, -5, 6};
    EXPECT_EQ(a + b, Vector3(5, -3, 9));
    EXPECT_EQ(a - b, Vector3(-3, 7, -3));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(0.5f * a, Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(b / 2.0f, Vector3(2, -2.5f, 3));
    // Equality has no tolerance: a difference of 0.0001 in one component makes two vectors
    // unequal.
    EXPECT_NE(a, Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector3(), Vector3::zero());
    Vector3 c = a;
    c += b;
    c *= 2.0f;
    EXPECT_EQ(c, Vector3(10, -6, 18));
}

TEST(Vector3, DivisionByZeroGivesFloatInfinitiesNotACrash) {
    Vector3 v = Vector3(1, 0, -1) / 0.0f;
    EXPECT_EQ(v.x, std::numeric_limits<float>::infinity());
    // 0 / 0 is NaN, which compares unequal even to itself, so it needs isnan rather than
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(v.y));
    EXPECT_EQ(v.z, -std::numeric_limits<float>::infinity());
}

// An index below 0 means x and one above 2 means z, for reading and for writing. So v[99] = 9 sets
// z, v[-1] = 8 sets x, and y keeps its 2.
TEST(Vector3, IndexIsClampedToTheComponents) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[-7], 1);
    EXPECT_EQ(v[3], 3);
    v[99] = 9;
    v[-1] = 8;
    EXPECT_EQ(v, Vector3(8, 2, 9));
}

// Fixes the axes that the cross and angle tests build on: x right, y up, z forward.
TEST(Vector3, NamedDirections) {
    EXPECT_EQ(Vector3::up(), Vector3(0, 1, 0));
    EXPECT_EQ(Vector3::down(), Vector3(0, -1, 0));
    EXPECT_EQ(Vector3::forward(), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::back(), Vector3(0, 0, -1));
    EXPECT_EQ(Vector3::right(), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::left(), Vector3(-1, 0, 0));
    EXPECT_EQ(Vector3::one(), Vector3(1, 1, 1));
}

TEST(Vector3, ConversionsToAndFromVector2) {
    // Widening fills z with 0; the cast back drops z whatever it holds.
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
}

TEST(Vector3, MagnitudeAndNormalized) {
    // 9 + 16 + 144 = 169, whose root is 13.
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).magnitude(), 13.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).sqrMagnitude(), 169.0f);
    EXPECT_TRUE(near(Vector3(0, 3, 4).normalized(), {0, 0.6f, 0.8f}));
    // Below 1e-5 the direction is meaningless: zero, never NaN.
    EXPECT_EQ(Vector3(9e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // Twice the limit is already enough for a full unit vector, so there is no gradual fade
    // towards zero.
    EXPECT_TRUE(near(Vector3(2e-5f, 0, 0).normalized(), Vector3::right()));
    Vector3 v{0, 0, -5};
    v.normalize();
    EXPECT_EQ(v, Vector3::back());
}

// Right x up gives forward, and swapping the operands flips the sign. For {1,2,3} x {4,5,6} the
// components are 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3. Parallel vectors such as
// {1,2,3} and {2,4,6} give exactly zero.
TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    struct Case {
        Vector3 a, b, expected;
    };
    const Case cases[] = {
        {Vector3::right(), Vector3::up(), Vector3::forward()},
        {Vector3::up(), Vector3::forward(), Vector3::right()},
        {Vector3::forward(), Vector3::right(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::back()},
        {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
        {{1, 2, 3}, {2, 4, 6}, {0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Vector3::cross(c.a, c.b), c.expected);
    EXPECT_EQ(Vector3::dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

// The angle lies between 0 and 180 whichever way the turn goes, and a zero vector on either side
// gives 0. For {0,-3,3} the cosine to forward is 3 / sqrt(18), about 0.707, hence 45.
TEST(Vector3, AngleIsUnsignedDegreesAndNeverNaN) {
    struct Case {
        Vector3 from, to;
        float expected;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90},
        {Vector3::forward(), Vector3::back(), 180},
        {Vector3::forward(), {1, 0, 1}, 45},
        {Vector3::forward(), {0, -3, 3}, 45},
        {Vector3::zero(), Vector3::right(), 0},
        {Vector3::right(), Vector3::zero(), 0},
        // Rounding may push the cosine past 1: still 0, not NaN.
        {{0.1f, 0.7f, 0.3f}, {0.1f * 1000, 0.7f * 1000, 0.3f * 1000}, 0},
        {{0.1f, 0.7f, 0.3f}, {-0.1f, -0.7f, -0.3f}, 180},
    };
    for (const Case& c : cases) {
        float a = Vector3::angle(c.from, c.to);
        EXPECT_FALSE(std::isnan(a));
        // The margin is wide because the arc cosine is very steep near 1: a cosine only 6e-8 short
        // of 1 already comes out as about 0.02 degrees.
        EXPECT_NEAR(a, c.expected, 2e-2f) << testing::PrintToString(c.from) << testing::PrintToString(c.to);
    }
}

// The sign follows the cross product of the two vectors measured along the axis, so forward to
// right is +90 about up and -90 about down.
TEST(Vector3, SignedAngleIsPositiveInTheTurningSenseAboutTheAxis) {
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4f);
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-4f);
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90, 1e-4f);
    // The size is the full angle between the vectors, not the 45 degrees seen from above: the
    // cosine is 1 / sqrt(27), about 0.192, hence 78.9. The axis supplies the sign alone.
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), {1, 5, 1}, Vector3::up()), 78.9042f, 1e-3f);
    EXPECT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::forward(), Vector3::up()), 0.0f);
}

// b - a is (2, 4, -4). At t = 2 the unclamped form adds it twice and gives (5, 10, -5), while lerp
// holds t within 0 to 1 and returns exactly b, or a for a negative t.
TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
    Vector3 a{1, 2, 3};
    Vector3 b{3, 6, -1};
    EXPECT_EQ(Vector3::lerp(a, b, 0.5f), Vector3(2, 4, 1));
    EXPECT_EQ(Vector3::lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::lerpUnclamped(a, b, 2.0f), Vector3(5, 10, -5));
    EXPECT_EQ(Vector3::lerpUnclamped(a, b, -1.0f), Vector3(-1, -2, 7));
}

// The step is a distance, not a fraction: {0,3,4} is 5 long, so 2.5 goes halfway. A step as long
// as the gap or longer lands on the target, and a negative one backs away from it.
TEST(Vector3, MoveTowardsStopsOnTheTarget) {
    struct Case {
        Vector3 current, target;
        float maxDelta;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
        {{0, 0, 0}, {0, 3, 4}, 2.5f, {0, 1.5f, 2}},
        {{0, 0, 0}, {10, 0, 0}, 20, {10, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, 10, {10, 0, 0}},
        {{1, 1, 1}, {1, 1, 1}, 0, {1, 1, 1}},
        {{1, 1, 1}, {1, 1, 1}, -1, {1, 1, 1}},  // at the target: no direction to move away in
        {{0, 0, 0}, {10, 0, 0}, -2, {-2, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(Vector3::moveTowards(c.current, c.target, c.maxDelta), c.expected));
    }
}

// The vector projected onto, or the plane normal, need not be unit length: {2,0,0} on {1,1,0} is
// 2/2 times {1,1,0}. With a zero vector the projection is zero, so projectOnPlane returns its
// input unchanged.
TEST(Vector3, ProjectAndProjectOnPlane) {
    EXPECT_TRUE(near(Vector3::project({1, 2, 3}, {0, 2, 0}), {0, 2, 0}));
    EXPECT_TRUE(near(Vector3::project({2, 0, 0}, {1, 1, 0}), {1, 1, 0}));
    EXPECT_EQ(Vector3::project({1, 2, 3}, Vector3::zero()), Vector3::zero());
    EXPECT_TRUE(near(Vector3::projectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}));
    EXPECT_EQ(Vector3::projectOnPlane({1, 2, 3}, Vector3::zero()), Vector3(1, 2, 3));
}

// The result is x - n * (x.n / n.n). With the tiny n, x.n is 2^-70 and n.n is 2^-140, so the
// factor is 2^70 and the part removed is exactly {1,0,0}. These powers of two leave no rounding,
// which is why exact comparison holds.
TEST(Vector3, PerpTakesOutTheNormalsPartWithoutRenormalising) {
    struct Case {
        Vector3 x, n, expected;
    };
    // 2^-70 squared is 2^-140: a denormal, exactly representable, still above the guard.
    const float tiny = std::ldexp(1.0f, -70);
    const Case cases[] = {
        {{1, 2, 3}, {0, 2, 0}, {1, 0, 3}},         // n need not be unit length
        {{3, 4, 0}, {0, 1, 0}, {3, 0, 0}},         // length 3 stays 3
        {{1, 1, 0}, {1, 1, 0}, {0, 0, 0}},         // x along n
        {{1, 2, 3}, {tiny, 0, 0}, {0, 2, 3}},      // a denormal |n|^2 still counts
        {{1, 2, 3}, Vector3::zero(), {1, 2, 3}},   // only a zero n leaves x
    };
    for (const Case& c : cases) EXPECT_EQ(Vector3::perp(c.x, c.n), c.expected);
}

// unit() gives zero at a length of exactly 1e-5, where normalized() still gives a direction.
// Putting one in terms of the other would break one of the two expectations below.
TEST(Vector3, UnitIsZeroAtLengthOneHundredThousandthOrLess) {
    EXPECT_TRUE(near(Vector3::unit({0, 3, 4}), {0, 0.6f, 0.8f}));
    EXPECT_EQ(Vector3::unit({0, 0, -5}), Vector3::back());
    EXPECT_EQ(Vector3::unit({1e-5f, 0, 0}), Vector3::zero());
    EXPECT_EQ(Vector3(1e-5f, 0, 0).normalized(), Vector3::right());  // where the two differ
    EXPECT_EQ(Vector3::unit(Vector3::zero()), Vector3::zero());
    EXPECT_TRUE(near(Vector3::unit({0, 2e-5f, 0}), Vector3::up()));
}

TEST(Vector3, ClampMagnitudeScaleMinMaxReflectDistance) {
    // Clamping only shortens: length 5 is cut to 1, left alone under a limit of 10, and becomes
    // exactly zero under a limit of 0.
    EXPECT_TRUE(near(Vector3::clampMagnitude({0, 3, 4}, 1), {0, 0.6f, 0.8f}));
    EXPECT_EQ(Vector3::clampMagnitude({0, 3, 4}, 10), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::clampMagnitude({0, 3, 4}, 0), Vector3::zero());
    EXPECT_EQ(Vector3::scale({1, 2, 3}, {4, -5, 0.5f}), Vector3(4, -10, 1.5f));
    // Min and max work per component, so the result can mix both inputs and equal neither.
    EXPECT_EQ(Vector3::min({1, 5, -3}, {2, 4, -4}), Vector3(1, 4, -4));
    EXPECT_EQ(Vector3::max({1, 5, -3}, {2, 4, -4}), Vector3(2, 5, -3));
    // v - 2 * (v.n) * n: the dot product is -1, so twice the normal is added and y turns from -1
    // to 1.
    EXPECT_EQ(Vector3::reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::reflect({0, 0, 2}, Vector3::back()), Vector3(0, 0, -2));
    EXPECT_FLOAT_EQ(Vector3::distance({1, 1, 1}, {4, 5, 1}), 5.0f);
}

TEST(Vector3, SmoothDampReachesTheTargetWithoutOvershoot) {
    Vector3 position{0, 0, 0};
    Vector3 target{10, 0, -5};
    // Must outlive the loop: smoothDamp reads the speed reached so far from it and writes the new
    // one back. The 600 frames make 10 seconds, over thirty smoothing times.
    Vector3 velocity;
    float previousDistance = Vector3::distance(position, target);
    for (int frame = 0; frame < 600; ++frame) {
        position = Vector3::smoothDamp(position, target, velocity, 0.3f, 1000.0f, 1.0f / 60.0f);
        float distance = Vector3::distance(position, target);
        ASSERT_LE(distance, previousDistance + 1e-5f) << "frame " << frame;
        // The first vector is the direction of travel from the origin. Its dot product with
        // position - target starts at -125, rises to 0 at the target and would turn positive
        // beyond it.
        ASSERT_LE(Vector3::dot(target - Vector3{0, 0, 0}, position - target), 1e-4f) << "overshot";
        previousDistance = distance;
    }
    EXPECT_TRUE(near(position, target, 1e-3f));
}

TEST(Vector3, SmoothDampCapsSpeedAndSurvivesZeroTimes) {
    Vector3 velocity;
    Vector3 moved = Vector3::smoothDamp({0, 0, 0}, {100, 0, 0}, velocity, 1.0f, 2.0f, 0.1f);
    // The target is 100 away, but 2 units per second for 0.1 seconds allow no more than 0.2.
    EXPECT_LE(moved.x, 2.0f * 0.1f + 1e-4f);
    EXPECT_GT(moved.x, 0.0f);

    // Cleared because the call above left its speed here, which would carry over into the next
    // case.
    velocity = {};
    // With a time step of 0, a speed worked out as distance over time would be 0 / 0. The position
    // must come back unchanged, to the bit.
    Vector3 still = Vector3::smoothDamp({1, 2, 3}, {5, 5, 5}, velocity, 1.0f, 100.0f, 0.0f);
    EXPECT_EQ(still, Vector3(1, 2, 3));

    velocity = {};
    // A zero smoothing time meets an infinite speed limit here, and infinity times 0 is NaN. Both
    // the returned position and the stored velocity are checked, since a NaN in the velocity would
    // spoil later calls.
    Vector3 snapped = Vector3::smoothDamp({1, 2, 3}, {5, 5, 5}, velocity, 0.0f,
                                          std::numeric_limits<float>::infinity(), 0.02f);
    EXPECT_FALSE(std::isnan(snapped.x) || std::isnan(velocity.x));
    EXPECT_TRUE(near(snapped, {5, 5, 5}, 1e-3f));
}

}  // namespace
}  // namespace engine

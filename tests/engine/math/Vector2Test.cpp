/*
 * Checks the two-component vector with values that are easy to work out by hand, such as the 3-4-5
 * triangle. Exact equality is used where the float results are exact, and near or a tolerance
 * where a square root or an angle brings in rounding.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(Vector2, ArithmeticIndexAndNamedValues) {
    Vector2 a{1, 2};
    EXPECT_EQ(a + Vector2(3, -4), Vector2(4, -2));
    EXPECT_EQ(a - Vector2(3, -4), Vector2(-2, 6));
    EXPECT_EQ(-a, Vector2(-1, -2));
    EXPECT_EQ(a * 3.0f, Vector2(3, 6));
    EXPECT_EQ(a / 4.0f, Vector2(0.25f, 0.5f));
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 2);
    // An index outside the range is clamped to the nearest component, so -1 reads x and 2 reads y.
    EXPECT_EQ(a[-1], 1);
    EXPECT_EQ(a[2], 2);
    EXPECT_EQ(Vector2(), Vector2::zero());
    EXPECT_EQ(Vector2::one(), Vector2(1, 1));
    // Division by zero is not guarded and follows float rules.
    EXPECT_TRUE(std::isinf((a / 0.0f).x));
}

TEST(Vector2, MagnitudeNormalizedAndTinyVectors) {
    EXPECT_FLOAT_EQ(Vector2(3, 4).magnitude(), 5.0f);
    EXPECT_TRUE(near(Vector2(3, 4).normalized(), {0.6f, 0.8f}));
    // The length is about 7e-6, short enough to count as zero, so no direction is made up from
    // rounding noise.
    EXPECT_EQ(Vector2(5e-6f, 5e-6f).normalized(), Vector2::zero());
    Vector2 v{0, -2};
    v.normalize();
    EXPECT_EQ(v, Vector2::down());
}

TEST(Vector2, AnglesUnsignedAndSigned) {
    struct Case {
        Vector2 from, to;
        float unsignedDegrees, signedDegrees;
    };
    // Signed angles are positive from right towards up. An exact half turn is +180, and a zero
    // vector gives 0.
    const Case cases[] = {
        {Vector2::right(), Vector2::up(), 90, 90}, {Vector2::right(), Vector2::down(), 90, -90},
        {Vector2::right(), {-1, 1}, 135, 135},     {Vector2::up(), Vector2::down(), 180, 180},
        {Vector2::zero(), Vector2::up(), 0, 0},    {{2, 2}, {4, 4}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector2::angle(c.from, c.to), c.unsignedDegrees, 2e-2f);
        EXPECT_NEAR(Vector2::signedAngle(c.from, c.to), c.signedDegrees, 2e-2f);
    }
}

TEST(Vector2, InterpolationAndHelpers) {
    EXPECT_EQ(Vector2::lerp({0, 0}, {4, 8}, 0.25f), Vector2(1, 2));
    EXPECT_EQ(Vector2::lerp({0, 0}, {4, 8}, 7.0f), Vector2(4, 8));
    EXPECT_EQ(Vector2::lerpUnclamped({0, 0}, {4, 8}, -0.5f), Vector2(-2, -4));
    // One unit of the distance 5 is a fifth of the way: (3/5, 4/5).
    EXPECT_TRUE(near(Vector2::moveTowards({0, 0}, {3, 4}, 1), {0.6f, 0.8f}));
    EXPECT_EQ(Vector2::moveTowards({0, 0}, {3, 4}, 5), Vector2(3, 4));
    EXPECT_TRUE(near(Vector2::clampMagnitude({3, 4}, 2.5f), {1.5f, 2}));
    EXPECT_EQ(Vector2::clampMagnitude({3, 4}, 6), Vector2(3, 4));
    EXPECT_EQ(Vector2::scale({2, 3}, {-1, 4}), Vector2(-2, 12));
    EXPECT_EQ(Vector2::min({2, 3}, {-1, 4}), Vector2(-1, 3));
    EXPECT_EQ(Vector2::max({2, 3}, {-1, 4}), Vector2(2, 4));
    // v - 2 * dot(v, n) * n: the dot product is -2, so y becomes -2 + 4 = 2.
    EXPECT_EQ(Vector2::reflect({1, -2}, Vector2::up()), Vector2(1, 2));
    EXPECT_EQ(Vector2::perpendicular({1, 0}), Vector2(0, 1));
    EXPECT_FLOAT_EQ(Vector2::distance({1, 1}, {4, 5}), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::dot({1, 2}, {3, -4}), -5.0f);
}

}  // namespace
}  // namespace engine

/*
 * Checks Vector4 arithmetic, indexing, conversions and helpers on small hand-worked values. Exact
 * comparison is used where floats hold the result exactly, and near() or EXPECT_FLOAT_EQ for most
 * of the rest. The tests share no state.
 */
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include "engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(Vector4, ArithmeticIndexAndConversions) {
    Vector4 a{1, 2, 3, 4};
    EXPECT_EQ(a + Vector4(1, 1, 1, 1), Vector4(2, 3, 4, 5));
    EXPECT_EQ(a - Vector4::one(), Vector4(0, 1, 2, 3));
    EXPECT_EQ(-a, Vector4(-1, -2, -3, -4));
    EXPECT_EQ(a * 2.0f, Vector4(2, 4, 6, 8));
    EXPECT_EQ(a / 2.0f, Vector4(0.5f, 1, 1.5f, 2));
    // Out-of-range indices clamp to the ends: -3 reads x and 8 reads w.
    EXPECT_EQ(a[-3], 1);
    EXPECT_EQ(a[2], 3);
    EXPECT_EQ(a[3], 4);
    EXPECT_EQ(a[8], 4);
    // Components the source lacks become 0, w included, so a converted Vector3 does not get w = 1.
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector4(Vector2(1, 2)), Vector4(1, 2, 0, 0));
    EXPECT_EQ(static_cast<Vector3>(a), Vector3(1, 2, 3));
    EXPECT_EQ(static_cast<Vector2>(a), Vector2(1, 2));
    EXPECT_EQ(Vector4(), Vector4::zero());
}

TEST(Vector4, LengthsAndHelpers) {
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
    EXPECT_TRUE(near(Vector4(1, 1, 1, 1).normalized(), {0.5f, 0.5f, 0.5f, 0.5f}));
    // Too short to have a usable direction: the result is exactly zero instead of a blown-up unit
    // vector.
    EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).normalized(), Vector4::zero());
    // 1 + 0 - 3 + 8 = 6.
    EXPECT_FLOAT_EQ(Vector4::dot({1, 2, 3, 4}, {1, 0, -1, 2}), 6.0f);
    EXPECT_FLOAT_EQ(Vector4::distance({0, 0, 0, 0}, {1, 1, 1, 1}), 2.0f);
    EXPECT_EQ(Vector4::lerp({0, 0, 0, 0}, {2, 4, 6, 8}, 0.5f), Vector4(1, 2, 3, 4));
    // Past t = 1 lerp stays on the end value, whereas lerpUnclamped below goes on to twice the
    // distance.
    EXPECT_EQ(Vector4::lerp({0, 0, 0, 0}, {2, 4, 6, 8}, 3.0f), Vector4(2, 4, 6, 8));
    EXPECT_EQ(Vector4::lerpUnclamped({0, 0, 0, 0}, {2, 4, 6, 8}, 2.0f), Vector4(4, 8, 12, 16));
    EXPECT_TRUE(near(Vector4::moveTowards({0, 0, 0, 0}, {0, 0, 0, 10}, 4), {0, 0, 0, 4}));
    // A step of 40 over a gap of 10 ends on the target, with no overshoot.
    EXPECT_EQ(Vector4::moveTowards({0, 0, 0, 0}, {0, 0, 0, 10}, 40), Vector4(0, 0, 0, 10));
    // The dot product 8 over the squared length 4 gives 2, and 2 times {0,0,0,2} is {0,0,0,4}. The
    // zero vector below would make that 0 / 0 and yields zero instead.
    EXPECT_TRUE(near(Vector4::project({1, 2, 3, 4}, {0, 0, 0, 2}), {0, 0, 0, 4}));
    EXPECT_EQ(Vector4::project({1, 2, 3, 4}, Vector4::zero()), Vector4::zero());
    EXPECT_EQ(Vector4::scale({1, 2, 3, 4}, {2, 2, 0, -1}), Vector4(2, 4, 0, -4));
    EXPECT_EQ(Vector4::min({1, 5, 3, -1}, {2, 4, 3, -2}), Vector4(1, 4, 3, -2));
    EXPECT_EQ(Vector4::max({1, 5, 3, -1}, {2, 4, 3, -2}), Vector4(2, 5, 3, -1));
}

}  // namespace
}  // namespace engine

/*
 * Checks Random by exact outputs for known seeds and by the bounds and spread of many draws. Each
 * test seeds its own generator, so the draws repeat from run to run and the statistical limits do
 * not fail by chance. Integer ranges leave out their upper bound, while float ranges may include
 * it.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// Pinned outputs: a change here changes every seeded run of the game.
TEST(Random, SequenceIsPinnedForKnownSeeds) {
    Random one;  // seed 1
    EXPECT_EQ(one.next(), 0xb3f2af6d0fc710c5ull);
    EXPECT_EQ(one.next(), 0x853b559647364ceaull);
    EXPECT_EQ(one.next(), 0x92f89756082a4514ull);

    Random zero(0);
    EXPECT_EQ(zero.next(), 0x99ec5f36cb75f2b4ull);

    Random dice(42);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i) rolls.push_back(dice.range(0, 100));
    // Each roll advances the stream, so a change in how many raw numbers one range call uses would
    // shift the later rolls even if the raw sequence stayed the same.
    EXPECT_EQ(rolls, (std::vector<int>{42, 2, 9, 93, 76, 84, 54, 7}));

    Random wide(42);
    EXPECT_EQ(wide.range(INT_MIN, INT_MAX), -1582902716);
    EXPECT_EQ(wide.range(INT_MIN, INT_MAX), 1310069764);

    Random values(7);
    EXPECT_FLOAT_EQ(values.value(), 0.7005764842033386f);
    EXPECT_FLOAT_EQ(values.value(), 0.2787512242794037f);
}

TEST(Random, SameSeedSameSequenceAndSeedRestarts) {
    Random a(12345);
    Random b(12345);
    Random c(12346);
    std::vector<std::uint64_t> first;
    bool allSameAsC = true;
    for (int i = 0; i < 100; ++i) {
        std::uint64_t x = a.next();
        first.push_back(x);
        EXPECT_EQ(x, b.next());
        // The && stops drawing from c after the first mismatch; one is enough to show that
        // neighbouring seeds give different streams.
        allSameAsC = allSameAsC && x == c.next();
    }
    EXPECT_FALSE(allSameAsC);
    a.seed(12345);
    for (std::uint64_t x : first) EXPECT_EQ(a.next(), x);
}

TEST(Random, IntRangeStaysInBoundsAndCoversThem) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = random.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range returns its first argument, and a range of width 1 has only that
    // value to give, even at the ends of int.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, -5), 5);
    EXPECT_EQ(random.range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(random.range(INT_MIN, INT_MIN + 1), INT_MIN);
}

TEST(Random, IntRangeWithExtremeBoundsDoesNotOverflow) {
    Random random(99);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 4294967295, more than an int holds, so it has to be computed
        // in a wider or unsigned type.
        int v = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);
    for (int i = 0; i < 100; ++i) {
        int v = random.range(INT_MAX - 3, INT_MAX);
        ASSERT_GE(v, INT_MAX - 3);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeIsInclusiveAndValueSpreadsOverZeroToOne) {
    Random random(5);
    double sum = 0;
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 10000; ++i) {
        float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = random.range(-3.0f, 7.5f);
        ASSERT_GE(r, -3.0f);
        ASSERT_LE(r, 7.5f);
        // Reversed float bounds still give a value between the two, unlike the integer form, which
        // returns its first argument.
        float reversed = random.range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    // The mean of 10000 uniform draws has a standard error of about 0.289 / 100 = 0.003, so 0.02
    // is a wide margin that still shows a bias.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(random.range(4.0f, 4.0f), 4.0f);
    // The width 6e38 is above the float maximum of about 3.4e38, so a difference taken in float
    // would become infinite.
    float huge = random.range(-3e38f, 3e38f);
    EXPECT_GE(huge, -3e38f);
    EXPECT_LE(huge, 3e38f);
}

TEST(Random, PointsInAndOnTheUnitShapes) {
    Random random(11);
    int octants[8] = {};
    for (int i = 0; i < 2000; ++i) {
        Vector3 in = random.insideUnitSphere();
        ASSERT_LE(in.sqrMagnitude(), 1.0f);
        // The comparisons act as bits 1, 2 and 4: a point with x and z positive and y negative is
        // counted in octants[5].
        octants[(in.x > 0) + 2 * (in.y > 0) + 4 * (in.z > 0)]++;
        Vector2 circle = random.insideUnitCircle();
        ASSERT_LE(circle.sqrMagnitude(), 1.0f);
        Vector3 on = random.onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
    }
    // An even spread puts about 250 of the 2000 points in each octant.
    for (int count : octants) EXPECT_GT(count, 150);
}

}  // namespace
}  // namespace engine

/*
 * Checks a curve of keys joined by cubic Hermite segments. A key is written as time, value,
 * in-tangent, out-tangent, and the curve keeps its keys sorted by time, which evaluation needs to
 * find the segment around a given time. The tests go from plain sampling to the edge cases: no
 * keys, times outside the keys, keys sharing a time, infinite tangents and NaN.
 */
#include "engine/math/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Sample {
    float time, value;
};

void expectSamples(const Curve& curve, std::initializer_list<Sample> samples) {
    // The time goes into the message because one call checks several samples, and the line number
    // alone would not tell which one failed.
    for (const Sample& s : samples) EXPECT_NEAR(curve.evaluate(s.time), s.value, 1e-5f) << "t = " << s.time;
}

TEST(Curve, EmptyIsZeroAndOneKeyIsItsValueEverywhere) {
    EXPECT_EQ(Curve().evaluate(3), 0.0f);
    Curve one;
    one.addKey(2, 7);
    expectSamples(one, {{-100, 7}, {2, 7}, {100, 7}});
}

TEST(Curve, FlatTangentsEaseBetweenTheValues) {
    Curve curve({{0, 0, 0, 0}, {2, 4, 0, 0}});
    // s = 0.25: h01 = -2/64 + 3/16 = 0.15625.
    expectSamples(curve, {{0, 0}, {0.5f, 0.625f}, {1, 2}, {1.5f, 3.375f}, {2, 4}});
}

TEST(Curve, TangentsAreTheLeftKeysOutAndTheRightKeysInScaledBySegmentLength) {
    // The left key's in-tangent and the right key's out-tangent must not matter.
    Curve curve({{0, 1, 100, 2}, {2, 3, -1, 100}});
    // s = 0.25: h00 0.84375, h10 0.140625, h01 0.15625, h11 -0.046875, span 2:
    //   0.84375 + 0.140625*2*2 + 0.15625*3 + (-0.046875)*2*(-1) = 1.96875
    // s = 0.5: 0.5 + 0.125*2*2 + 0.5*3 + (-0.125)*2*(-1) = 2.75 (2.375 if the span were left out)
    expectSamples(curve, {{0.5f, 1.96875f}, {1, 2.75f}});
}

TEST(Curve, HoldsItsEndsOutsideTheKeys) {
    Curve curve({{1, 5, 3, 3}, {2, 8, 3, 3}});
    expectSamples(curve, {{-10, 5}, {0.999f, 5}, {2.001f, 8}, {1e9f, 8}});
    // NaN compares false with everything, so it belongs to no segment; it must give the first
    // key's value and not spread into the result.
    EXPECT_EQ(curve.evaluate(std::numeric_limits<float>::quiet_NaN()), 5.0f);
}

TEST(Curve, SegmentsOfDifferentLengths) {
    Curve curve({{0, 0, 0, 0}, {1, 1, 0, 0}, {3, 0, 0, 0}});
    // t = 2.5 is s = 0.75 of the segment from 1 to 3, which gives h00 = 0.15625 times the left
    // value 1.
    expectSamples(curve, {{0.5f, 0.5f}, {1, 1}, {2, 0.5f}, {2.5f, 0.15625f}});
}

TEST(Curve, LinearAndConstant) {
    expectSamples(Curve::linear(1, 10, 3, 20), {{0, 10}, {1, 10}, {1.5f, 12.5f}, {2, 15}, {3, 20}, {5, 20}});
    expectSamples(Curve::linear(0, 1, 1, 0), {{0.1f, 0.9f}, {0.75f, 0.25f}});
    expectSamples(Curve::constant(0, 1, 3), {{-1, 3}, {0.5f, 3}, {2, 3}});
    // A zero-length line: a jump, no division by zero.
    Curve jump = Curve::linear(1, 5, 1, 7);
    expectSamples(jump, {{0.5f, 5}, {1, 7}, {2, 7}});
}

TEST(Curve, KeysStaySortedWhicheverOrderTheyCome) {
    Curve curve;
    EXPECT_EQ(curve.addKey(2, 20), 0u);
    EXPECT_EQ(curve.addKey(0, 0), 0u);
    EXPECT_EQ(curve.addKey(1, 10), 1u);
    EXPECT_EQ(curve.addKey({1, 11, 0, 0}), 2u);  // after the key already at 1
    ASSERT_EQ(curve.length(), 4u);
    EXPECT_EQ(curve.keys()[0].time, 0);
    EXPECT_EQ(curve.keys()[1].value, 10);
    EXPECT_EQ(curve.keys()[2].value, 11);
    EXPECT_EQ(curve.keys()[3].time, 2);
    curve.removeKey(1);
    // An index past the end is ignored, so the length drops by one in total.
    curve.removeKey(99);
    EXPECT_EQ(curve.length(), 3u);
    EXPECT_EQ(curve.keys()[1].value, 11);

    Curve unsorted({{3, 3, 0, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}});
    EXPECT_EQ(unsorted, Curve({{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 0}}));
}

TEST(Curve, KeysAtTheSameTimeMakeAJump) {
    Curve curve({{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}});
    // At the shared time the later key wins: just before 1 the curve still ends at 0, at 1 it
    // reads 5.
    expectSamples(curve, {{0.5f, 0}, {0.999f, 0}, {1, 5}, {1.5f, 5}});
    Curve startsWithAJump({{0, 1, 0, 0}, {0, 2, 0, 0}, {1, 2, 0, 0}});
    expectSamples(startsWithAJump, {{-1, 1}, {0, 2}, {0.5f, 2}});
}

TEST(Curve, AnInfiniteTangentHoldsTheLeftValue) {
    Curve stepped({{0, 1, 0, kInf}, {1, 2, 0, 0}});
    // Put into the Hermite sum, an infinite tangent would give infinity or NaN, so the segment
    // becomes a step that reaches 2 at the right key.
    expectSamples(stepped, {{0, 1}, {0.5f, 1}, {0.99f, 1}, {1, 2}});
}

TEST(Curve, ANaNKeyTimeSortsLastAndNothingBreaks) {
    // NaN breaks the strict ordering that a sort by plain < relies on, so its place has to be
    // defined.
    Curve curve({{std::numeric_limits<float>::quiet_NaN(), 9, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(curve.keys()[0].time, 0);
    EXPECT_EQ(curve.keys()[1].time, 1);
    EXPECT_TRUE(std::isnan(curve.keys()[2].time));
    EXPECT_NEAR(curve.evaluate(0.5f), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine

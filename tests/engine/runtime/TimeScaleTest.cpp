/*
 * Checks the accepted range of the time scale, and that even the largest scale cannot make one
 * frame run an unbounded number of fixed steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

TEST(TimeScale, OutsideZeroToAHundredIsRefusedAndTheScaleStays) {
    Time time;
    for (float scale : {0.0f, 0.5f, 1.4f, 100.0f}) {
        EXPECT_TRUE(time.setTimeScale(scale)) << scale;
        EXPECT_EQ(time.timeScale(), scale);
    }
    time.setTimeScale(1.0f);
    for (float scale : {-1.0f, 100.5f, 1e16f, std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
        // NaN fails every ordered comparison, so a test for "below 0 or above 100" alone would let
        // it through.
        EXPECT_FALSE(time.setTimeScale(scale)) << scale;
        EXPECT_EQ(time.timeScale(), 1.0f);
    }
}

// A frame owes at most the fixed steps of the maximum delta time, however large the scale.
TEST(TimeScale, TheFixedStepsOfAFrameAreCappedByTheMaximumDeltaTime) {
    Runtime rt;
    int steps = 0;
    rt.setPhysicsStep([&steps](float) { ++steps; });
    ASSERT_TRUE(rt.time().setTimeScale(Time::kMaxTimeScale));
    // Rounding up covers a part step, and the extra one allows for time left over from the frame
    // before.
    const int cap = static_cast<int>(std::ceil(rt.time().maximumDeltaTime() / rt.time().fixedDeltaTime())) + 1;
    for (int frame = 0; frame < 10; ++frame) {
        const int before = steps;
        rt.advance(1.0f);
        EXPECT_LE(steps - before, cap) << "frame " << frame;
        EXPECT_GT(steps - before, 0);
    }
}

}  // namespace
}  // namespace engine

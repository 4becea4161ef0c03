/*
 * Pins the named colours, interpolation and arithmetic of the float colour type, where alpha
 * defaults to 1 and is treated like the other three channels throughout.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, DefaultsAndNamedColours) {
    EXPECT_EQ(Color(), Color(0, 0, 0, 1));
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color::white(), Color(1, 1, 1, 1));
    EXPECT_EQ(Color::black(), Color(0, 0, 0, 1));
    EXPECT_EQ(Color::clear(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color::red(), Color(1, 0, 0, 1));
    EXPECT_EQ(Color::green(), Color(0, 1, 0, 1));
    EXPECT_EQ(Color::blue(), Color(0, 0, 1, 1));
    EXPECT_EQ(Color::yellow(), Color(1, 0.92f, 0.016f, 1));
    EXPECT_EQ(Color::gray(), Color(0.5f, 0.5f, 0.5f, 1));
    // Alpha takes part in equality, and a difference of 0.001 is enough to tell two colours apart.
    EXPECT_NE(Color::white(), Color(1, 1, 1, 0.999f));
}

TEST(Color, LerpClampsAndCoversAlpha) {
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::lerp(Color::clear(), Color::red(), 0.25f), Color(0.25f, 0, 0, 0.25f));
    EXPECT_EQ(Color::lerp(Color::clear(), Color::red(), 4), Color::red());
    EXPECT_EQ(Color::lerp(Color::clear(), Color::red(), -4), Color::clear());
    // From clear, t = 2 doubles the end colour: 0 + 2 * 0.5 = 1 in red and in alpha.
    EXPECT_EQ(Color::lerpUnclamped(Color::clear(), Color(0.5f, 0, 0, 0.5f), 2), Color::red());
}

TEST(Color, ArithmeticOnAllChannels) {
    EXPECT_EQ(Color(1, 0.5f, 0.25f, 1) * 0.5f, Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(2.0f * Color(0.25f, 0, 0, 0.5f), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(Color(1, 0.5f, 0.5f, 1) * Color(0.5f, 0.5f, 1, 0), Color(0.5f, 0.25f, 0.5f, 0));
    // Sums are not clamped to 1: the two opaque alphas add up to 2.
    EXPECT_EQ(Color::red() + Color::green(), Color(1, 1, 0, 2));
    EXPECT_EQ(Color::white() - Color::red(), Color(0, 1, 1, 0));
}

}  // namespace
}  // namespace engine

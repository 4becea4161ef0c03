/*
 * Pins the results of the number formatting functions, mostly through tables of inputs and
 * expected outputs. The rounding functions take halves away from zero and turn NaN into zero, and
 * their text shows no minus sign when all the digits shown are zero. Results bound to an integer
 * type clamp at its limits, while fixed writes large values out in full and names the infinities.
 */
#include "engine/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

namespace engine::format {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumberFormat, Integer) {
    EXPECT_EQ(integer(0), "0");
    EXPECT_EQ(integer(-7), "-7");
    EXPECT_EQ(integer(1234567), "1234567");
    // LLONG_MIN has no positive counterpart in long long, so code that negates a number before
    // writing its digits would overflow on it.
    EXPECT_EQ(integer(LLONG_MAX), "9223372036854775807");
    EXPECT_EQ(integer(LLONG_MIN), "-9223372036854775808");
}

TEST(NumberFormat, RoundedIsHalfAwayFromZeroWithoutMinusZero) {
    struct Case {
        double in;
        const char* expected;
    };
    // The sign depends on the rounded result: -0.4 gives "0" but -0.5 gives "-1". The literal
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it is already ...992 before the
    // call.
    const Case cases[] = {
        {0.0, "0"},
        {0.4, "0"},
        {0.5, "1"},
        {1.5, "2"},
        {2.5, "3"},
        {-0.4, "0"},
        {-0.0, "0"},
        {-0.5, "-1"},
        {-2.5, "-3"},
        {1234.49, "1234"},
        {0.49999999999999994, "0"},  // adding 0.5 and flooring would give 1
        {9007199254740993.0, "9007199254740992"},
        {kNaN, "0"},
        {1e19, "9223372036854775807"},
        {kInf, "9223372036854775807"},
        {-1e30, "-9223372036854775808"},
        {-kInf, "-9223372036854775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(rounded(c.in), c.expected) << c.in;
}

TEST(NumberFormat, FixedRoundsTheShownDigitsHalfAwayFromZero) {
    struct Case {
        double in;
        int decimals;
        const char* expected;
    };
    // Rounding starts from a short decimal reading of the double, not its exact binary value,
    // which is why 1.005 gives 1.01 and 0.1 with 20 decimals ends in zeros. A carry may add a
    // digit in front, as 9.96 to 10.0, and a negative number of decimals counts as 0.
    const Case cases[] = {
        {2.345, 2, "2.35"},
        {1.005, 2, "1.01"},  // the double is 1.00499999999999989...
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {123.456, 0, "123"},
        {12345.678, 1, "12345.7"},
        {3, 2, "3.00"},
        {9.96, 1, "10.0"},
        {999.995, 2, "1000.00"},
        {-1234.5, 0, "-1235"},
        {0.0005, 3, "0.001"},
        {0.0004, 3, "0.000"},
        {0.005, 2, "0.01"},
        {0.00001, 2, "0.00"},
        {-0.001, 2, "0.00"},
        {-0.005, 2, "-0.01"},
        {-0.0, 1, "0.0"},
        {0.0, 2, "0.00"},
        {0.1 + 0.2, 2, "0.30"},
        {0.1, 20, "0.10000000000000000000"},
        {1e20, 2, "100000000000000000000.00"},
        {2.5, -1, "3"},
        {kNaN, 2, "0.00"},
        {kInf, 2, "Infinity"},
        {-kInf, 0, "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(fixed(c.in, c.decimals), c.expected) << c.in << " F" << c.decimals;
    EXPECT_EQ(fixed(1.0, 99).size(), 32u);  // "1." and 30 decimals
}

TEST(NumberFormat, FixedShowsAFloatWithTheDigitsAFloatHolds) {
    // 2.675f is 2.6749999523...: as a float it reads 2.675000 and rounds up.
    EXPECT_EQ(fixed(2.675f, 2), "2.68");
    // Widened to double, the same value keeps its digits 2.67499995..., below the half, and rounds
    // down. The argument's type decides the result here.
    EXPECT_EQ(fixed(static_cast<double>(2.675f), 2), "2.67");
    EXPECT_EQ(fixed(0.1f, 9), "0.100000000");
    EXPECT_EQ(fixed(-0.004f, 2), "0.00");
    // A float stores 2^24 + 1 as 16777216; seven significant digits leave 1677722 and a filling
    // zero.
    EXPECT_EQ(fixed(16777217.0f, 0), "16777220");  // 7 significant digits
    EXPECT_EQ(fixed(5, 2), "5.00");
    EXPECT_EQ(fixed(-12LL, 1), "-12.0");
}

TEST(NumberFormat, RoundHalfAwaySaturatesToInt) {
    struct Case {
        double in;
        int expected;
    };
    // Converting a double outside the int range is undefined in C++, so the limits have to be
    // applied before the cast.
    const Case cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {2.4999, 2},
        {-0.2, 0},
        {0.49999999999999994, 0},
        {2147483646.5, 2147483647},
        {2147483647.4, INT_MAX},
        {1e10, INT_MAX},
        {kInf, INT_MAX},
        {-2147483648.4, INT_MIN},
        {-1e10, INT_MIN},
        {-kInf, INT_MIN},
        {kNaN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(roundHalfAway(c.in), c.expected) << c.in;
}

}  // namespace
}  // namespace engine::format

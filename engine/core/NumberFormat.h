#pragma once

#include <concepts>
#include <string>

// The one place that turns numbers into the texts the game shows. No component formats numbers by hand.
namespace engine::format {

// "42", "-7".
std::string integer(long long value);

// The whole number nearest to value, halves away from zero: 2.5 -> "3", -2.5 -> "-3", -0.4 -> "0" (never
// "-0"). NaN gives "0"; values beyond the 64-bit range saturate to its ends.
std::string rounded(double value);

// value with exactly `decimals` digits after the point (0 to 30; fewer or more are clamped), halves away
// from zero: fixed(2.345, 2) = "2.35", fixed(-0.001, 2) = "0.00" (never "-0.00"). The value is first taken
// to the digits its type really holds, 15 significant digits for a double and 7 for a float, so a number
// written as 1.005 shows as "1.01" although the nearest double lies just below it. NaN shows as zero;
// infinities as "Infinity" and "-Infinity".
std::string fixed(double value, int decimals);
std::string fixed(float value, int decimals);
template <std::integral T>
std::string fixed(T value, int decimals) {
    return fixed(static_cast<double>(value), decimals);
}

// The nearest int, halves away from zero; saturates to the int range, NaN gives 0.
int roundHalfAway(double value);

}  // namespace engine::format

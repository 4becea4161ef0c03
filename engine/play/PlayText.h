#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

// Reading the words of play-script lines and comparing what a script expects with what it finds.
namespace playtext {

// Numbers compare equal within this tolerance.
constexpr double kTolerance = 1e-4;

// A finite number written in full ("1.5", "-2", "1e3"), or nothing.
std::optional<double> number(std::string_view word);
// A whole number in decimal within the range of int, or nothing.
std::optional<int> integer(std::string_view word);
std::optional<std::int64_t> count(std::string_view word);  // 0 or more

// A word as a value: true/false, a whole number, a number, else the text itself.
Value valueOf(std::string_view word);

// Whether a found value matches the expected text: numbers within the tolerance, lists of numbers
// ("(1, 2, 3)" or "1 2 3") number by number, anything else as the text of Value::toString.
bool matches(const Value& found, std::string_view expected);

// How a number is shown in reports: "1.5", "2", "0.0001".
std::string shown(double x);

}  // namespace playtext

}  // namespace engine

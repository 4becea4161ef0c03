#include "engine/core/NumberFormat.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::format {

namespace {

constexpr int kMaxDecimals = 30;

// Rounds half away from zero and saturates into [low, high]; NaN gives 0.
long long roundSaturated(double value, long long low, long long high) {
    if (std::isnan(value)) return 0;
    double whole = std::round(value);
    // Compare as doubles before converting: out-of-range conversions are undefined.
    if (whole >= static_cast<double>(high)) return high;
    if (whole <= static_cast<double>(low)) return low;
    return static_cast<long long>(whole);
}

// Decimal digits of a positive finite value: digits[0] stands at the place 10^exponent.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits significantDigits(double magnitude, int significant) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);  // d.ddde+XX
    Digits out;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') out.digits.push_back(*p);  // skips the point, whatever the locale
    }
    out.exponent = std::atoi(p + 1);
    return out;
}

// Keeps the digits down to the place 10^-decimals, rounding half away from zero on the digit after.
void roundTo(Digits& d, int decimals) {
    int keep = d.exponent + 1 + decimals;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) return;
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (!up) return;
    int i = keep - 1;
    for (; i >= 0; --i) {
        char& c = d.digits[static_cast<std::size_t>(i)];
        if (c == '9') {
            c = '0';
        } else {
            ++c;
            break;
        }
    }
    if (i < 0) {  // carried out of the first digit: 999.5 -> 1000
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
    }
}

std::string fixedWithDigits(double value, int decimals, int significant) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (std::isnan(value)) value = 0.0;

    Digits d;
    if (value != 0.0) {
        d = significantDigits(std::fabs(value), significant);
        roundTo(d, decimals);
    }
    auto digitAt = [&](int place) {  // the digit at 10^place
        int index = d.exponent - place;
        if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
        return d.digits[static_cast<std::size_t>(index)];
    };

    std::string text;
    bool anyNonZero = false;
    for (char c : d.digits) anyNonZero = anyNonZero || c != '0';
    if (value < 0.0 && anyNonZero) text.push_back('-');
    if (d.digits.empty() || d.exponent < 0) {
        text.push_back('0');
    } else {
        for (int place = d.exponent; place >= 0; --place) text.push_back(digitAt(place));
    }
    if (decimals > 0) {
        text.push_back('.');
        for (int place = -1; place >= -decimals; --place) text.push_back(digitAt(place));
    }
    return text;
}

}  // namespace

std::string integer(long long value) {
    return std::to_string(value);
}

std::string rounded(double value) {
    return std::to_string(roundSaturated(value, LLONG_MIN, LLONG_MAX));
}

std::string fixed(double value, int decimals) {
    return fixedWithDigits(value, decimals, 15);
}

std::string fixed(float value, int decimals) {
    return fixedWithDigits(value, decimals, 7);
}

int roundHalfAway(double value) {
    return static_cast<int>(roundSaturated(value, INT_MIN, INT_MAX));
}

}  // namespace engine::format

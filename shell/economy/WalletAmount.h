#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// Wallet amounts are 32-bit: a change that would leave the range holds the amount at its end
// instead of wrapping round.
inline int addHeld(int amount, int change) {
    const std::int64_t sum = static_cast<std::int64_t>(amount) + change;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

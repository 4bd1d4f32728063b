#pragma once
// Numbers as the panels and labels show them.

#include <string>

namespace vh {

// The digits of n alone: no sign, no leading zeros, no spaces (500 gives
// "500"). A negative number, which only an edited records file can hold,
// shows the digits of its size.
inline std::string decimalText(long long n) {
    unsigned long long u = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    return std::to_string(u);
}

inline int digitCount(long long n) { return static_cast<int>(decimalText(n).size()); }

// twice / 2 to the nearest whole number, an exact half to the even
// neighbour: 31 gives 16 (15.5), 81 gives 40 (40.5).
constexpr int halveToEven(int twice) {
    const int down = twice >= 0 ? twice / 2 : -((-twice + 1) / 2);  // floor
    if (twice - 2 * down == 0) return down;
    return down % 2 == 0 ? down : down + 1;
}

}  // namespace vh

#pragma once
// The control strip under the board: three buttons side by side.

namespace vh::strip {

constexpr int H = 19;

struct Zone {
    int x;
    int w;
};
constexpr Zone LEFT{0, 25};     // quit while idle, stop while playing
constexpr Zone MIDDLE{25, 75};  // start
constexpr Zone RIGHT{100, 25};  // pause

enum class ZoneId { Left, Middle, Right };

// The zone under the pointer's x in the strip.
constexpr ZoneId zoneOf(int x) {
    if (x < MIDDLE.x) return ZoneId::Left;
    if (x >= RIGHT.x) return ZoneId::Right;
    return ZoneId::Middle;
}

}  // namespace vh::strip

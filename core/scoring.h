#pragma once
// The points of a link, the score's cap and the pace of the rising rows.

#include <cstdint>

namespace vh {

constexpr std::int32_t ALL_CLEAR_BONUS = 10000;
constexpr std::int32_t SCORE_CAP = 9999900;  // a higher total becomes this and ends the game
// The pace a game starts at, and the slowest the ladder reaches: a rise
// count never passes it.
constexpr std::int32_t SLOWEST_DELAY = 40;

// n pieces score n * (n - 4) * 100: 500 for the smallest link of 5.
constexpr std::int32_t linkPoints(std::int32_t n) { return n * (n - 4) * 100; }

// rise.delay and rise.count: ticks between rises and ticks counted so far.
struct Pace {
    std::int32_t delay;
    std::int32_t count;
    bool operator==(const Pace&) const = default;
};

// The pace after a clear that did not end the game. Every fifth clear the
// average link, rounded half up, moves the delay one step along the ladder
// 40, 32, 24, 16, 8, 1: faster for an average of 15 or less, slower for 16
// or more. Independently, a link of more than 9 pieces sends a delay of 24
// or less back to 32.
Pace nextPace(Pace pace, std::int32_t clears, std::int32_t panels, std::int32_t linked);

}  // namespace vh

#pragma once
// The numbers of the rules, as one value a game is started with: the pace
// of the rising rows, the blinks, the points, the cap, the bonus and the
// intervals of the timer slots. The ordinary game is ORDINARY_RULES; another
// mode would be another value.

#include <array>
#include <cstdint>

#include "core/game_state.h"

namespace vh {

struct Rules {
    // Ticks of the rise slot between rises, slowest first: a game starts on
    // the first, which a rise count never passes.
    std::array<std::int32_t, 6> paceLadder = {40, 32, 24, 16, 8, 1};
    // Every this many clears the average link moves the pace one rung: up
    // to fastAverage pieces faster, above it slower.
    std::int32_t paceClears = 5;
    std::int32_t fastAverage = 15;
    // A link of more than longLink pieces sends a faster pace back to this.
    std::int32_t longLink = 9;
    std::int32_t longLinkPace = 32;
    // A new row blinks for frames 0 to this, then it is looked at for links.
    std::int32_t rowBlinkFrames = 28;
    // A link blinks for this many ticks of the clear slot and clears on the next.
    std::int32_t linkBlinkTicks = 150;
    // n pieces score n * (n - 4) * pointUnit: 500 for the smallest link of 5.
    std::int32_t pointUnit = 100;
    std::int32_t allClearBonus = 10000;
    std::int32_t scoreCap = 9999900;  // a higher total becomes this and ends the game
    // Each timer slot's interval in milliseconds, T_RISE first.
    std::array<std::uint32_t, SLOTS> slotIntervals = {120, 10, 1, 50, 25, 30, 25, 27, 30, 100};

    constexpr std::int32_t slowestPace() const { return paceLadder.front(); }
    constexpr std::int32_t linkPoints(std::int32_t n) const { return n * (n - 4) * pointUnit; }
    constexpr std::uint32_t slotInterval(int s) const { return slotIntervals[static_cast<std::size_t>(s - 1)]; }
    bool operator==(const Rules&) const = default;
};

inline constexpr Rules ORDINARY_RULES{};

}  // namespace vh

#pragma once
// The pace of the rising rows.

#include <cstdint>

#include "core/rules.h"

namespace vh {

// rise.delay and rise.count: ticks between rises and ticks counted so far.
struct Pace {
    std::int32_t delay;
    std::int32_t count;
    bool operator==(const Pace&) const = default;
};

// The pace after a clear that did not end the game. Every few clears the
// average link, rounded half up, moves the delay one rung along the
// ladder: faster for a small average, slower for a large one; the count
// goes down by the rung's step (not below 0), and starts afresh on the
// fastest rung. Independently, a long link sends a faster delay back to
// the long link's pace.
Pace nextPace(const Rules& rules, Pace pace, std::int32_t clears, std::int32_t panels, std::int32_t linked);

}  // namespace vh

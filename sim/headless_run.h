#pragma once
// A game run headless on a clock of its own: passes of the main loop with
// the clock moved to the next due slot in between, as fast as the
// machine allows. Links only the rules.

#include <cstdint>
#include <functional>

#include "core/game.h"

namespace vh::sim {

// Runs passes of the main loop, moving the clock to the next due slot in
// between, until `done` holds, the loop ends or `limitMs` of game time pass.
// `between` runs after every pass, as the player's moment to press keys.
inline bool runUntil(Game& g, const std::function<bool()>& done,
                     std::uint32_t limitMs, const std::function<void()>& between = {}) {
    const std::uint32_t end = g.now() + limitMs;
    while (!done()) {
        if (!g.runPass()) return done();
        if (between) between();
        const long long wait = g.msUntilDue();
        if (wait < 0) return done();
        g.clockTo(g.now() + static_cast<std::uint32_t>(wait));
        if (static_cast<std::int32_t>(g.now() - end) > 0) return false;
    }
    return true;
}

}  // namespace vh::sim

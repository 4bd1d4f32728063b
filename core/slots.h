#pragma once
// The main loop's ten timer slots over their state (Timers): which are on,
// when each last fired, and its interval. A pass at a tick fires every slot
// that is on and whose interval has passed since its last firing, in the
// slots' order, each at most once; a slot switched on by an earlier one in
// the same pass fires in it, one switched on by a later one waits for the
// next pass. Ticks are milliseconds that wrap after 2^32: only differences
// count.

#include <cstdint>
#include <functional>

#include "core/game_state.h"

namespace vh {

class Slots {
public:
    explicit Slots(Timers& timers) : timers_(timers) {}

    // Arm: the slot fires its interval after now. Switch on: as armed at its
    // last firing, so a slot long idle fires at its next examination.
    // Disarm: it stops.
    void arm(int s, std::uint32_t now) {
        timers_.on(s) = true;
        timers_.last(s) = now;
    }
    void switchOn(int s) { timers_.on(s) = true; }
    void disarm(int s) { timers_.on(s) = false; }

    // One pass at now: fire(s) for each slot due, its last firing set to now
    // first (a late slot is not made up). False as soon as fire says the
    // loop has ended, the slots after it left unexamined.
    bool pass(std::uint32_t now, const std::function<bool(int)>& fire);
    // Milliseconds until the earliest slot on is due at now: 0 when one is
    // due already, -1 when none is on.
    long long msUntilDue(std::uint32_t now) const;

private:
    Timers& timers_;
};

}  // namespace vh

#include "core/slots.h"

namespace vh {

bool Slots::pass(std::uint32_t now, const std::function<bool(int)>& fire) {
    for (int s = 1; s <= SLOTS; ++s) {
        if (!timers_.on(s)) continue;
        // Unsigned 32-bit difference: the tick counter may wrap in between.
        if (now - timers_.last(s) < timers_.interval(s)) continue;
        // The firing time, not the due time: a late slot is not made up.
        timers_.last(s) = now;
        if (!fire(s)) return false;
    }
    return true;
}

long long Slots::msUntilDue(std::uint32_t now) const {
    long long soonest = -1;
    for (int s = 1; s <= SLOTS; ++s) {
        if (!timers_.on(s)) continue;
        const std::uint32_t elapsed = now - timers_.last(s);
        const long long wait = elapsed >= timers_.interval(s) ? 0 : static_cast<long long>(timers_.interval(s) - elapsed);
        if (soonest < 0 || wait < soonest) soonest = wait;
    }
    return soonest;
}

}  // namespace vh

// The main loop's pass and its ten timer slots. The loop itself belongs to
// the front end, which runs a pass whenever a slot falls due and handles the
// window's events between passes, never inside a slot action.

#include "core/module1.h"

namespace vh {

// Defined here, so that the game library alone holds every member of the module.
Module1::Module1(Platform& platform) : platform(platform) {}
Module1::~Module1() = default;

void Module1::ARM(int s) {
    TM_ON(s) = kTrue16;
    TM_LAST(s) = platform.ticks();
}

void Module1::DISARM(int s) { TM_ON(s) = 0; }

void Module1::HAND_OVER(int s, int t) {
    DISARM(s);
    ARM(t);
}

void Module1::ENTER_MAIN() { inMain_ = true; }

void Module1::LEAVE_MAIN() { inMain_ = false; }

bool Module1::MAIN_PASS() {
    if (QUIT_LOOP == 1) inMain_ = false;
    if (!inMain_) return false;
    for (int s = 1; s <= SLOTS; ++s) {
        if (TM_ON(s) != kTrue16) continue;
        // Unsigned 32-bit difference: the tick counter may wrap in between.
        const std::uint32_t now = platform.ticks();
        if (now - TM_LAST(s) < TM_INT(s)) continue;
        // The firing time, not the due time: a late slot is not made up.
        TM_LAST(s) = platform.ticks();
        SLOT_ACTION(s);
        if (!inMain_) return false;  // the closing curtain's last step
    }
    return true;
}

void Module1::SLOT_ACTION(int s) {
    if (slotHook) {
        slotHook(s);
        return;
    }
    switch (s) {
        case T_RISE: T_RISE_ACTION(); break;
        case T_SCROLL: T_SCROLL_ACTION(); break;
        case T_BUILD: T_BUILD_ACTION(); break;
        case T_SLIDE: T_SLIDE_ACTION(); break;
        case T_BLINK: T_BLINK_ACTION(); break;
        case T_SWAP: SWAP_STEP(T_SWAP); break;
        case T_CLEAR: T_CLEAR_ACTION(); break;
        case T_POINTS: T_POINTS_ACTION(); break;
        case T_CARRY: SWAP_STEP(T_CARRY); break;
        case T_CURTAIN: CURTAIN(); break;
        default: break;
    }
}

long long Module1::MS_UNTIL_DUE() {
    if (QUIT_LOOP == 1 || !inMain_) return -1;
    long long soonest = -1;
    const std::uint32_t now = platform.ticks();
    for (int s = 1; s <= SLOTS; ++s) {
        if (TM_ON(s) != kTrue16) continue;
        const std::uint32_t elapsed = now - TM_LAST(s);
        const long long wait = elapsed >= TM_INT(s) ? 0 : static_cast<long long>(TM_INT(s) - elapsed);
        if (soonest < 0 || wait < soonest) soonest = wait;
    }
    return soonest;
}

}  // namespace vh

// The main loop's pass and its ten timer slots. The loop itself belongs to
// the front end, which runs a pass whenever a slot falls due and handles the
// window's events between passes, never inside a slot action.

#include "core/game.h"

namespace vh {

Game::Game(Platform& platform) : platform(platform) { timeSlotsByRules(); }

void Game::timeSlotsByRules() {
    for (int s = 1; s <= SLOTS; ++s) timers.interval(s) = rules_.slotInterval(s);
}
Game::~Game() = default;

void Game::arm(int s) {
    timers.on(s) = true;
    timers.last(s) = now_;
}

void Game::disarm(int s) { timers.on(s) = false; }

void Game::handOver(int s, int t) {
    disarm(s);
    arm(t);
}

void Game::enterMainLoop() { inMain_ = true; }

void Game::leaveMainLoop() { inMain_ = false; }

bool Game::runPass() {
    if (quitLoop) inMain_ = false;
    if (!inMain_) return false;
    EntryScope entry(*this, Input{Input::Kind::Pass});
    entry.acted = false;
    for (int s = 1; s <= SLOTS; ++s) {
        if (!timers.on(s)) continue;
        // Unsigned 32-bit difference: the tick counter may wrap in between.
        if (now_ - timers.last(s) < timers.interval(s)) continue;
        // The firing time, not the due time: a late slot is not made up.
        timers.last(s) = now_;
        entry.acted = true;
        fireSlot(s);
        if (!inMain_) return false;  // the closing curtain's last step
    }
    return true;
}

void Game::fireSlot(int s) {
    if (slotHook) {
        slotHook(s);
        return;
    }
    switch (s) {
        case T_RISE: riseTick(); break;
        case T_SCROLL: scrollStep(); break;
        case T_BUILD: buildStep(); break;
        case T_SLIDE: slideStep(); break;
        case T_BLINK: rowBlinkStep(); break;
        case T_SWAP: swapStep(T_SWAP); break;
        case T_CLEAR: clearStep(); break;
        case T_POINTS: labelHoldStep(); break;
        case T_CARRY: swapStep(T_CARRY); break;
        case T_CURTAIN: curtainStep(); break;
        default: break;
    }
}

long long Game::msUntilDue() {
    if (quitLoop || !inMain_) return -1;
    long long soonest = -1;
    for (int s = 1; s <= SLOTS; ++s) {
        if (!timers.on(s)) continue;
        const std::uint32_t elapsed = now_ - timers.last(s);
        const long long wait = elapsed >= timers.interval(s) ? 0 : static_cast<long long>(timers.interval(s) - elapsed);
        if (soonest < 0 || wait < soonest) soonest = wait;
    }
    return soonest;
}

}  // namespace vh

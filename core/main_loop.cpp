// The main loop's pass and its ten timer slots. The loop itself belongs to
// the front end, which runs a pass whenever a slot falls due and handles the
// window's events between passes, never inside a slot action.

#include "core/game.h"

namespace vh {

Game::Game(Platform& platform) : platform(platform) { timeSlotsByRules(); }
Game::~Game() = default;

void Game::timeSlotsByRules() {
    for (int s = 1; s <= SLOTS; ++s) timers.interval(s) = rules_.slotInterval(s);
}

void Game::arm(int s) { slots_.arm(s, now_); }

void Game::disarm(int s) { slots_.disarm(s); }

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
    return slots_.pass(now_, [this, &entry](int s) {
        entry.acted = true;
        fireSlot(s);
        return inMain_;  // false after the closing curtain's last step
    });
}

void Game::fireSlot(int s) {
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
    return slots_.msUntilDue(now_);
}

}  // namespace vh

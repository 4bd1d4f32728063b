/*
 * Wraps a real clock so that a replay can drive the time, holds can freeze it, and going live
 * continues from the driven tick through an offset.
 */
#include "replay/held_clock.h"

namespace vh::replay {

std::uint32_t HeldClock::ticks() {
    if (driven_) return drivenTick_;
    if (holds_ > 0) return held_;
    return real_.ticks() + offset_;
}

void HeldClock::playSound(const std::string& path, SoundAction action) {
    if (!quiet_) real_.playSound(path, action);
}

void HeldClock::closeWindow() {
    // A replay's quit was the recorded player's, not the watcher's.
    if (!driven_) real_.closeWindow();
}

void HeldClock::hold() {
    // Nested holds keep the tick of the first one.
    if (holds_ == 0) held_ = ticks();
    ++holds_;
}

void HeldClock::release() {
    if (holds_ > 0) --holds_;
}

void HeldClock::drive(std::uint32_t tick) {
    driven_ = true;
    drivenTick_ = tick;
}

void HeldClock::goLive() {
    if (!driven_) return;
    // For example, driven at 5000 while the real clock reads 2000 gives an offset of 3000, so
    // ticks() continues from 5000.
    offset_ = drivenTick_ - real_.ticks();
    driven_ = false;
}

}  // namespace vh::replay

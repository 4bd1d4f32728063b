#pragma once
// The clock the window hands the game: a monotonic wall clock in
// milliseconds (the game only ever looks at differences), moved on by a
// fixed offset once a watched replay hands its game to the player, so that
// the game's time goes on from the replay's.

#include <cstdint>

#include <QElapsedTimer>

namespace vh {

class LiveClock {
public:
    LiveClock() { wall_.start(); }
    std::uint32_t now() const { return static_cast<std::uint32_t>(wall_.elapsed()) + offset_; }
    // From here on, now() goes on from tick.
    void continueFrom(std::uint32_t tick) { offset_ = tick - static_cast<std::uint32_t>(wall_.elapsed()); }

private:
    QElapsedTimer wall_;
    std::uint32_t offset_ = 0;
};

}  // namespace vh

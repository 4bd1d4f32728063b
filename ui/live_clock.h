#pragma once
// The clock the window hands the game: a monotonic wall clock in
// milliseconds (the game only ever looks at differences), moved on by a
// fixed offset once a watched replay hands its game to the player, so that
// the game's time goes on from the replay's.
//
// VORNHAZE_CLOCK_RATE=n (2 to 16) runs the game's time n times as fast as
// the wall's: for the tests that look at pictures and keys, not at the
// passing of time, so that they need not wait out curtains, blinks and
// rises. Anything else, or nothing, is the wall's own pace.

#include <cstdint>

#include <QElapsedTimer>
#include <QtGlobal>

namespace vh {

class LiveClock {
public:
    static constexpr int FASTEST = 16;

    explicit LiveClock(int rate = rateAsked()) : rate_(rate >= 1 && rate <= FASTEST ? rate : 1) { wall_.start(); }
    std::uint32_t now() const { return game(wall_.elapsed()) + offset_; }
    // From here on, now() goes on from tick.
    void continueFrom(std::uint32_t tick) { offset_ = tick - game(wall_.elapsed()); }
    // Game milliseconds a wall millisecond.
    int rate() const { return rate_; }
    // Wall milliseconds until the game's clock has gone on by ms.
    long long wallMs(long long ms) const { return (ms + rate_ - 1) / rate_; }

    static int rateAsked() { return qEnvironmentVariableIntValue("VORNHAZE_CLOCK_RATE"); }

private:
    std::uint32_t game(qint64 wallMs) const { return static_cast<std::uint32_t>(wallMs * rate_); }

    QElapsedTimer wall_;
    int rate_;
    std::uint32_t offset_ = 0;
};

}  // namespace vh

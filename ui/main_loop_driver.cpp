/*
 * Drives Game's due slots from a single one-shot precise QTimer. Each pass hands the game the live
 * clock's time, runs it, and rearms the timer from msUntilDue(). A suspension counter stops the
 * timer and turns passes into no-ops until every suspend() is matched by a resume().
 */
#include "ui/main_loop_driver.h"

#include <algorithm>
#include <limits>

#include "core/game.h"
#include "ui/live_clock.h"

namespace vh {

MainLoopDriver::MainLoopDriver(Game& game, const LiveClock& clock, QObject* parent)
    : QObject(parent), game_(game), clock_(clock) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainLoopDriver::runPass);
}

void MainLoopDriver::reschedule() {
    if (suspended()) {
        timer_.stop();
        return;
    }
    game_.clockTo(clock_.now());
    const long long wait = game_.msUntilDue();
    // A negative wait means no slot is armed, so the timer stays stopped.
    if (wait < 0) {
        timer_.stop();
        return;
    }
    // Game milliseconds become wall milliseconds at the clock's rate, capped at INT_MAX for
    // QTimer's int; a wait of 100 at rate 4 starts the timer for 25.
    timer_.start(static_cast<int>(std::min<long long>(clock_.wallMs(wait), std::numeric_limits<int>::max())));
}

void MainLoopDriver::suspend() {
    ++suspensions_;
    timer_.stop();
}

void MainLoopDriver::resume() {
    // A resume with no suspension left is ignored; only the last matching resume reschedules.
    if (suspensions_ > 0 && --suspensions_ == 0) reschedule();
}

void MainLoopDriver::runPass() {
    if (suspended()) return;
    game_.clockTo(clock_.now());
    game_.runPass();
    reschedule();
    emit passed();
}

}  // namespace vh

#pragma once
// Runs the game's main loop on Qt's event loop: one pass whenever the
// earliest armed slot falls due, through a single precise one-shot timer,
// and nothing at all while no slot is armed. Qt handles the window's events
// between passes, so no handler ever runs inside a slot action.

#include <QObject>
#include <QTimer>

namespace vh {

class Game;
class LiveClock;

class MainLoopDriver : public QObject {
    Q_OBJECT
public:
    // clock is the time the driver hands the game before each look at it.
    MainLoopDriver(Game& game, const LiveClock& clock, QObject* parent = nullptr);

    // Sets the timer again for the earliest due slot. Every handler that
    // arms or disarms a slot, enters MAIN or sets quitLoop calls it.
    void reschedule();

    // While a menu is open or a modal dialog is shown no pass runs and the
    // game stands still; slots that fell due meanwhile fire once on the
    // first pass after. Calls nest.
    void suspend();
    void resume();
    bool suspended() const { return suspensions_ > 0; }

    // For as long as it lives.
    class Suspension {
    public:
        explicit Suspension(MainLoopDriver& driver) : driver_(driver) { driver_.suspend(); }
        ~Suspension() { driver_.resume(); }
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;

    private:
        MainLoopDriver& driver_;
    };

    // The timer is set: a pass will run, in remainingMs() of the wall's
    // milliseconds (-1 when none will).
    bool scheduled() const { return timer_.isActive(); }
    int remainingMs() const { return timer_.remainingTime(); }

signals:
    // A pass has run: the game's state may have changed.
    void passed();

private:
    void runPass();

    Game& game_;
    const LiveClock& clock_;
    QTimer timer_;
    int suspensions_ = 0;
};

}  // namespace vh

#pragma once
// Watching a replay in the window: the window's own game plays the recorded
// game's events at their moments, so the frames, labels, sounds and timing
// are the game's own; the speed, the pause, a step to the next input and ten
// seconds back change only when each moment comes. While it is watched the
// player's keys do not reach the game, no game is recorded, and the game
// plays with the replay's own profile (its records and sound switch), so the
// player's stay untouched. Paused, the game can be handed to the player
// ("play on"): it goes on live from that exact moment, recorded as a
// continuation, on a copy of the player's profile, and sets no record.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "core/profile.h"
#include "render/screen.h"
#include "replay/replay.h"
#include "ui/main_loop_driver.h"
#include "ui/replay_menu.h"

namespace vh {

class Game;
class Painter;
class ReplayKeeper;

class LiveClock;
class WatchablePlatform;

namespace replay {
class Player;
}  // namespace replay

class ReplayWatcher : public QObject {
    Q_OBJECT
public:
    // player is the player's profile, which the game plays with when no
    // replay is watched; platform is the game's, screen the window's own,
    // which the platform's quiet does not silence; clock is the one the
    // window hands the game, which goes on from a replay's time when it is
    // played on.
    ReplayWatcher(Game& game, Profile& player, Painter& view, WatchablePlatform& platform, LiveClock& clock,
                  Screen& screen, MainLoopDriver& driver, ReplayKeeper& keeper, QObject* parent);
    ~ReplayWatcher() override;

    static constexpr std::uint32_t BACK_MS = 10000;
    // How long the pause lamp is lit, and dark, while the watching is paused.
    static constexpr int BLINK_MS = 500;

    bool watching() const { return player_ != nullptr; }
    bool paused() const { return paused_; }
    // From the replay's start, or from the moment at (paused there, nothing
    // before it shown). file names it in a game played on from it.
    void watch(const replay::Replay& replay, const std::string& file, std::optional<std::uint32_t> at = {});
    void setPaused(bool paused);
    void setSpeed(int speed);
    // While paused: on to the next input of the player.
    void step();
    void back();
    // While paused: the game becomes the player's own from this moment.
    void playOn();
    // Ends watching early: a game under way stops as a stop would stop it.
    void stop();
    // A menu or a dialog is open: the moment stands still, as a game does.
    void hold();
    void release();

    // The moment watched, in milliseconds from the first event.
    std::uint32_t moment() const;
    ReplayMenuState menuState() const;

    // After every input and pass: a game played on that has ended hands
    // the game back to the player's own profile.
    void followGame();
    // The player switched the sound while watching or in a game played on:
    // that is the player's.
    void soundSwitched();
    // The window closes: the player's profile goes back in.
    void close();

signals:
    // The menu's state may have changed.
    void changed();
    // The game watched has become the player's own.
    void playedOn();

private:
    void advance();
    void schedule();
    void restart(std::uint32_t at);
    void end();
    void redraw();
    void showPauseLamp();
    // The game plays with the player's own profile again.
    void backToPlayers();
    // The player drives the game again, its time going on from the replay's.
    void goLive();

    Game& game_;
    Profile& playersProfile_;
    Profile watched_;    // the replay's records and sound switch
    Profile continued_;  // a game played on: a copy of the player's
    Painter& view_;
    WatchablePlatform& platform_;
    LiveClock& clock_;
    Screen& screen_;
    MainLoopDriver& driver_;
    ReplayKeeper& keeper_;
    replay::Replay replay_;
    std::string file_;
    std::unique_ptr<replay::Player> player_;
    std::optional<MainLoopDriver::Suspension> still_;
    QTimer timer_;
    QTimer blink_;  // the pause lamp while the watching is paused
    bool blinkLit_ = false;
    QElapsedTimer real_;  // since base_ was the moment
    std::uint32_t base_ = 0;
    bool paused_ = false;
    int holds_ = 0;
    int speed_ = 1;
};

}  // namespace vh

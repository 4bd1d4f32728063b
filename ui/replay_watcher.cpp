#include "ui/replay_watcher.h"

#include <algorithm>

#include "core/game.h"
#include "render/painter.h"
#include "replay/player.h"
#include "ui/live_clock.h"
#include "ui/replay_keeper.h"
#include "ui/watchable_platform.h"

namespace vh {

ReplayWatcher::ReplayWatcher(Game& game, Profile& player, Painter& view, WatchablePlatform& platform, LiveClock& clock,
                             Screen& screen, MainLoopDriver& driver, ReplayKeeper& keeper, QObject* parent)
    : QObject(parent),
      game_(game),
      playersProfile_(player),
      view_(view),
      platform_(platform),
      clock_(clock),
      screen_(screen),
      driver_(driver),
      keeper_(keeper) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ReplayWatcher::advance);
    blink_.setInterval(BLINK_MS);
    connect(&blink_, &QTimer::timeout, this, [this] {
        blinkLit_ = !blinkLit_;
        showPauseLamp();
        screen_.show(view_.pictures(pic::STRIP));
    });
    real_.start();
}

ReplayWatcher::~ReplayWatcher() = default;

std::uint32_t ReplayWatcher::moment() const {
    if (paused_ || holds_ > 0 || !player_) return base_;
    // A replay is watched on the game's time, as fast as the window's clock runs.
    return base_ + static_cast<std::uint32_t>(real_.elapsed() * clock_.rate()) * static_cast<std::uint32_t>(speed_);
}

void ReplayWatcher::watch(const replay::Replay& replay, const std::string& file, std::optional<std::uint32_t> at) {
    keeper_.recorder().setEnabled(false);
    // The replay's events run the game's slots; the window's own loop rests.
    if (!still_) still_.emplace(driver_);
    replay_ = replay;
    file_ = file;
    speed_ = 1;
    paused_ = at.has_value();
    restart(at.value_or(0));
    schedule();
    emit changed();
}

void ReplayWatcher::restart(std::uint32_t at) {
    timer_.stop();
    platform_.setWatching(true);
    // The replay's records and sound switch come into a profile of its own.
    game_.useProfile(watched_);
    player_ = std::make_unique<replay::Player>(game_, replay_);
    if (at > 0 || paused_) {
        // Played ahead unseen and unheard, then shown as that moment looks.
        platform_.setQuiet(true);
        player_->playTo(at);
        platform_.setQuiet(false);
        if (paused_) showPauseLamp();
        redraw();
    }
    base_ = at;
    real_.restart();
}

void ReplayWatcher::showPauseLamp() {
    // The watching's own pause blinks the lamp, so it is never taken for a
    // pause inside the watched game, which lights it steadily.
    Button lamp = Button::PauseOff;
    if (paused_ && player_) {
        if (!blink_.isActive()) {
            blinkLit_ = true;
            blink_.start();
        }
        lamp = blinkLit_ ? Button::PauseLit : Button::PauseReady;
    } else {
        blink_.stop();
        if (game_.inPlay()) lamp = game_.state().phase == Phase::Paused ? Button::PauseLit : Button::PauseReady;
    }
    view_.button(lamp);
}

void ReplayWatcher::redraw() {
    screen_.show(view_.screen);
    for (int p : {pic::SCORE_PANEL, pic::PIECES_PANEL, pic::STRIP, pic::RECORDS}) screen_.show(view_.pictures(p));
}

void ReplayWatcher::advance() {
    if (!player_) return;
    player_->playTo(moment());
    if (player_->finished()) {
        end();
        return;
    }
    schedule();
}

void ReplayWatcher::schedule() {
    timer_.stop();
    if (!player_ || paused_ || holds_ > 0) return;
    const std::optional<std::uint32_t> next = player_->nextMs();
    if (!next) {
        end();
        return;
    }
    const std::uint32_t now = moment();
    const std::uint32_t ahead = *next > now ? *next - now : 0;
    const long long step = static_cast<long long>(speed_) * clock_.rate();
    timer_.start(static_cast<int>((ahead + step - 1) / step));
}

void ReplayWatcher::setPaused(bool paused) {
    if (!player_ || paused == paused_) return;
    base_ = moment();
    real_.restart();
    paused_ = paused;
    showPauseLamp();
    schedule();
    emit changed();
}

void ReplayWatcher::setSpeed(int speed) {
    base_ = moment();
    real_.restart();
    speed_ = speed;
    schedule();
    emit changed();
}

void ReplayWatcher::step() {
    if (!player_ || !paused_) return;
    const std::optional<std::uint32_t> next = player_->nextInputMs();
    if (!next) return;
    player_->playTo(*next);
    base_ = *next;
    showPauseLamp();
    if (player_->finished()) end();
    emit changed();
}

void ReplayWatcher::back() {
    if (!player_) return;
    const std::uint32_t now = moment();
    restart(now > BACK_MS ? now - BACK_MS : 0);
    schedule();
    emit changed();
}

void ReplayWatcher::hold() {
    if (holds_++ == 0) {
        base_ = moment();
        timer_.stop();
    }
}

void ReplayWatcher::release() {
    if (holds_ == 0 || --holds_ > 0) return;
    real_.restart();
    schedule();
}

void ReplayWatcher::playOn() {
    if (!player_ || !paused_ || !menuState().canPlayOn) return;
    timer_.stop();
    // The player's record and sound switch from here to the end of this
    // game, which starts from another game's score: a copy, so the record
    // it may take is not the player's.
    continued_ = playersProfile_;
    game_.useProfile(continued_);
    goLive();
    keeper_.recorder().setEnabled(true);
    keeper_.recorder().playOn(replay_, player_->applied(), file_, player_->ms());
    player_.reset();
    paused_ = false;
    showPauseLamp();
    still_.reset();  // the window's loop runs the game again
    emit changed();
    emit playedOn();
}

void ReplayWatcher::stop() {
    if (player_) end();
}

void ReplayWatcher::end() {
    timer_.stop();
    goLive();
    player_.reset();
    paused_ = false;
    // A game under way (stopped early, or a replay cut short when its window
    // closed) stops as the stop button stops it, and its closing curtain
    // runs; one already closing closes. Before the player's record goes
    // back, so the stop cannot take it.
    if (game_.inMainLoop() && !game_.state().curtain.closing) game_.menuCommand(Menu::Stop);
    backToPlayers();
    keeper_.recorder().setEnabled(true);
    still_.reset();
    emit changed();
}

void ReplayWatcher::goLive() {
    if (!platform_.watching()) return;
    clock_.continueFrom(game_.now());
    platform_.setWatching(false);
}

void ReplayWatcher::backToPlayers() {
    if (&game_.profile() != &playersProfile_) game_.useProfile(playersProfile_);
}

void ReplayWatcher::followGame() {
    if (&game_.profile() == &continued_ && !game_.inMainLoop()) backToPlayers();
}

void ReplayWatcher::soundSwitched() {
    if (&game_.profile() != &playersProfile_) playersProfile_.sound = game_.profile().sound;
}

void ReplayWatcher::close() {
    timer_.stop();
    player_.reset();
    backToPlayers();
    still_.reset();
}

ReplayMenuState ReplayWatcher::menuState() const {
    ReplayMenuState s;
    s.recordExists = keeper_.hasRecordGame();
    s.lastExists = keeper_.hasLastGame();
    s.watching = watching();
    s.liveGame = !watching() && game_.inMainLoop();
    s.paused = paused_;
    s.speed = speed_;
    if (player_) {
        s.moreToCome = player_->nextInputMs().has_value();
        s.canGoBack = moment() > 0;
        // Between the opening curtain and the game's end.
        s.canPlayOn = game_.inMainLoop() && game_.inPlay();
    }
    return s;
}

}  // namespace vh

#pragma once
// Records the games played on a game: it watches the entry points
// (an observer of the game) and hands over each game's replay when the game
// is over: its closing curtain has ended, a new game started during it, or
// finish() was called (the window closes, cutting short a game under way).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/game_observer.h"
#include "replay/replay.h"

namespace vh {
class Game;
}

namespace vh::replay {

class Recorder : public GameObserver {
public:
    explicit Recorder(Game& game);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Each finished replay: of a game that ended, or of one still under way
    // when finish() came, kept as cut short there.
    std::function<void(Replay&&)> onFinished;

    // Off, nothing is recorded and the replay under way is dropped (while a
    // replay is watched); on again, the next game started is recorded.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Ends the replay under way.
    void finish();
    bool recording() const { return current_.has_value(); }
    // The game was given to the player at a moment of `from` (the file it
    // came from, ms after its first event) with its first `eventsApplied`
    // events played: the new replay starts with them and goes on live.
    void playOn(const Replay& from, std::size_t eventsApplied, const std::string& file, std::uint32_t ms);

    // GameObserver
    void entering(Game& game, const Input& input) override;
    void left(Game& game, bool acted) override;
    void gameStarting(Game& game) override;

private:
    Game& game_;
    bool enabled_ = true;
    std::optional<Replay> current_;
    Event pending_;
    bool pendingTaken_ = false;
    bool inEntry_ = false;
};

}  // namespace vh::replay

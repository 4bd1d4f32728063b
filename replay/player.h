#pragma once
// Plays a replay on a game: every event at its tick, in order, the game's
// clock handed each event's tick. Headless (verify, back ten seconds, --at)
// or in the window, in real time.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/game.h"
#include "replay/replay.h"

namespace vh::replay {

// How a game ended, once its end has come (nothing before).
std::optional<Outcome> outcomeOf(const Game& game);
// How a game still under way ends when it is cut short here (the window
// closes on it, and its replay ends there): stopped, with the score, pieces
// and longest link it has. Nothing when no game is under way.
std::optional<Outcome> cutShort(const Game& game);

class Player {
public:
    // Puts game back to its state before any game (the window just opened,
    // its folders kept), then to the replay's start.
    Player(Game& game, const Replay& replay);

    // Plays every event up to ms after the first event, then presents that
    // moment. Moments are never taken back: going back is a new Player.
    void playTo(std::uint32_t ms);
    void playToEnd();
    // The moment of the next event, and of the next input that is not a
    // pass (a step while paused); none when there is no more.
    std::optional<std::uint32_t> nextMs() const;
    std::optional<std::uint32_t> nextInputMs() const;
    bool finished() const { return next_ >= replay_.events.size(); }
    std::uint32_t ms() const { return ms_; }
    std::uint32_t lengthMs() const { return replay_.lengthMs(); }
    std::size_t applied() const { return next_; }
    const Replay& replay() const { return replay_; }

private:
    Game& game_;
    const Replay& replay_;
    std::size_t next_ = 0;
    std::uint32_t ms_ = 0;
    void apply(const Event& e);
};

// The board of a game: rows 0 (the row coming in) to 10, columns 1 to 5.
using Board = decltype(GameState::board);

struct Played {
    std::optional<Outcome> outcome;
    Board board{};
    bool finished = false;  // every event played
};

// The first moment from `from` on at which the game of a replay is in play
// and can be handed to the player (after its opening curtain); none when it
// is over by then.
std::optional<std::uint32_t> firstMomentInPlay(const Replay& replay, std::uint32_t from);

// Plays a replay on a fresh headless game, to its end or up to ms. At its
// end a game still under way was cut short there.
Played playHeadless(const Replay& replay, std::optional<std::uint32_t> ms = std::nullopt);

}  // namespace vh::replay

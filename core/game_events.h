#pragma once
// What happened in a game, in the game's own words, for whoever listens:
// the window's announcements for a screen reader today; a presenter, the
// panels and statistics can take the same. The rules tell each event at the
// moment it happens, after the state has changed.

#include <variant>

#include "core/game_state.h"

namespace vh::event {

// A new game: its opening curtain begins.
struct Started {
    bool operator==(const Started&) const = default;
};
// The curtain has opened: play begins.
struct InPlay {
    bool operator==(const InPlay&) const = default;
};
struct Paused {
    bool operator==(const Paused&) const = default;
};
struct Resumed {
    bool operator==(const Resumed&) const = default;
};
struct CursorMoved {
    int col, row;  // the cursor's upper cell
    bool operator==(const CursorMoved&) const = default;
};
struct Swapped {
    int col, row;  // the upper of the two cells that changed places
    bool follows;  // the cursor follows the moved cell
    bool operator==(const Swapped&) const = default;
};
// Every row moved up one.
struct BoardRose {
    bool operator==(const BoardRose&) const = default;
};
// A new row has landed at the bottom.
struct RowArrived {
    bool operator==(const RowArrived&) const = default;
};
struct LinkFound {
    int pieces, points;
    LinkCause cause;  // a swap, a new row, or a chain of dropped pieces
    bool operator==(const LinkFound&) const = default;
};
struct LinkCleared {
    int pieces, points, score;  // score: the total with these points
    bool operator==(const LinkCleared&) const = default;
};
// No piece is left on the board.
struct AllCleared {
    int bonus, score;
    bool operator==(const AllCleared&) const = default;
};
struct PaceChanged {
    int delay;  // ticks of the rise slot between rises
    bool operator==(const PaceChanged&) const = default;
};
// The player's record moved to this game.
struct RecordTaken {
    long long score;
    bool operator==(const RecordTaken&) const = default;
};
struct Ended {
    bool stopped;  // by the player; otherwise lost
    bool capped;   // lost at the highest score
    int score, pieces, longest;
    bool operator==(const Ended&) const = default;
};
// The closing curtain has passed.
struct Closed {
    bool operator==(const Closed&) const = default;
};
// A sound of se:: played (the sound switch is on).
struct SoundCue {
    const char* file;
    bool operator==(const SoundCue&) const = default;
};

}  // namespace vh::event

namespace vh {

using GameEvent = std::variant<event::Started, event::InPlay, event::Paused, event::Resumed, event::CursorMoved,
                               event::Swapped, event::BoardRose, event::RowArrived, event::LinkFound,
                               event::LinkCleared, event::AllCleared, event::PaceChanged, event::RecordTaken,
                               event::Ended, event::Closed, event::SoundCue>;

class GameListener {
public:
    virtual ~GameListener() = default;
    virtual void happened(const GameEvent& event) = 0;
};

}  // namespace vh

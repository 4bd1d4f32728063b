#pragma once
// What happened in a game, in the game's own words, for whoever listens: the
// presenter, which draws the game from them, and the panels; the window's
// announcements for a screen reader; statistics later. The rules tell each
// event at the moment it happens, after the state has changed.

#include <variant>

#include "core/game_state.h"

namespace vh::event {

// The window has opened, or opened anew for a replay: no game is played.
struct Opened {
    bool operator==(const Opened&) const = default;
};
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
// The cursor took a move; from row 2 while the board rises it stays where
// it was.
struct CursorMoved {
    int col, row;  // the cursor's upper cell
    bool operator==(const CursorMoved&) const = default;
};
struct Swapped {
    int col, row;  // the upper of the two cells that changed places
    bool follows;  // the cursor follows the moved cell
    bool operator==(const Swapped&) const = default;
};
// Every cell laid anew: a position set up by hand.
struct BoardLaid {
    bool operator==(const BoardLaid&) const = default;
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
// The panels show anew: this game's values or the records.
struct PanelsShown {
    bool records;
    long long score, pieces;
    bool operator==(const PanelsShown&) const = default;
};
// The pieces panel turned to its other half: the longest link or the pieces
// cleared, of this game or of the records.
struct PanelAlternated {
    bool records, longest;
    long long value;
    bool operator==(const PanelAlternated&) const = default;
};
// The records button went down (the panels switch) or came up.
struct RecordsButton {
    bool down;
    bool operator==(const RecordsButton&) const = default;
};
// The player leaves by the strip's quit: the window closes once its click
// has sounded.
struct Quitting {
    bool operator==(const Quitting&) const = default;
};
// A sound of se:: played (the sound switch is on).
struct SoundCue {
    const char* file;
    bool operator==(const SoundCue&) const = default;
};

// The steps of what runs on the game's clock, one event a step, told as the
// step shows: a curtain or a blink shows its frame before it counts it; a
// scroll, a swap's frame and the labels' hold after.
// One strip of the opening or closing curtain.
struct CurtainMoved {
    bool operator==(const CurtainMoved&) const = default;
};
// A swap's animation went on one frame.
struct SwapMoved {
    int frame;  // 1 to 5
    bool operator==(const SwapMoved&) const = default;
};
// The board scrolled up one step of a rise.
struct BoardScrolled {
    int step;  // 1 to SCROLL_STEPS
    bool operator==(const BoardScrolled&) const = default;
};
// The next row is built and waits to slide in.
struct RowBuilt {
    bool operator==(const RowBuilt&) const = default;
};
// The next row slid one cell further in from the right.
struct RowSlid {
    bool operator==(const RowSlid&) const = default;
};
// The new bottom row blinked one frame.
struct RowBlinked {
    bool operator==(const RowBlinked&) const = default;
};
// The link blinked one tick; on its last it clears.
struct LinkBlinked {
    bool operator==(const LinkBlinked&) const = default;
};
// The floating labels held one tick after a clear.
struct LabelsHeld {
    bool operator==(const LabelsHeld&) const = default;
};

}  // namespace vh::event

namespace vh {

using GameEvent =
    std::variant<event::Opened, event::Started, event::InPlay, event::Paused, event::Resumed, event::CursorMoved,
                 event::Swapped, event::BoardLaid, event::BoardRose, event::RowArrived, event::LinkFound,
                 event::LinkCleared, event::AllCleared, event::PaceChanged, event::RecordTaken, event::Ended,
                 event::Closed, event::PanelAlternated, event::PanelsShown, event::RecordsButton, event::Quitting,
                 event::SoundCue, event::CurtainMoved, event::SwapMoved, event::BoardScrolled, event::RowBuilt,
                 event::RowSlid, event::RowBlinked, event::LinkBlinked, event::LabelsHeld>;

class GameListener {
public:
    virtual ~GameListener() = default;
    virtual void happened(const GameEvent& event) = 0;
};

}  // namespace vh

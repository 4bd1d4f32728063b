#pragma once
// The state of play, owned by the game: the rules write it, the presenter,
// its painter and the front end read it. All fields start at zero (texts empty)
// and are given working values when the window loads and by startGame.

#include <cstdint>
#include <string>

#include "core/grid.h"

namespace vh {

using Code = std::int32_t;     // cell codes and corner ids

// Cell codes. Even codes never stand in a board array; pictures(k + 1) is
// the mask of the picture of code k.
constexpr Code CELL_NONE = 0;  // only in the link, floating and dropped grids
constexpr Code CELL_EMPTY = 1;
constexpr Code PIECE_BACK = 3;   // falling diagonal: top-left to bottom-right
constexpr Code PIECE_SLASH = 5;  // rising diagonal: bottom-left to top-right
constexpr Code PIECE_PEAK = 7;   // joins the two bottom corners
constexpr Code PIECE_DIP = 9;    // joins the two top corners

constexpr bool isPiece(Code v) { return v == PIECE_BACK || v == PIECE_SLASH || v == PIECE_PEAK || v == PIECE_DIP; }

// Board geometry.
constexpr int COLS = 5;
constexpr int ROWS = 10;
constexpr int CELL_W = 25;
constexpr int CELL_H = 15;
constexpr int BOARD_W = COLS * CELL_W;  // 125
constexpr int BOARD_H = ROWS * CELL_H;  // 150
// The top left corner of the cell in column c and row r, on a board not scrolled.
constexpr int cellX(int c) { return (c - 1) * CELL_W; }
constexpr int cellY(int r) { return (r - 1) * CELL_H; }
constexpr int BOTTOM_Y = cellY(ROWS);  // 135

// Corner lattice: lattice row p (1..11) and column q (1..6) has id p + 100 * q.
constexpr Code cornerId(int p, int q) { return p + 100 * q; }
constexpr Code topLeft(int r, int c) { return cornerId(r, c); }
constexpr Code bottomLeft(int r, int c) { return cornerId(r + 1, c); }
constexpr Code topRight(int r, int c) { return cornerId(r, c + 1); }
constexpr Code bottomRight(int r, int c) { return cornerId(r + 1, c + 1); }
constexpr bool onLeftEdge(Code id) { return id >= 101 && id <= 111; }
constexpr bool onRightEdge(Code id) { return id >= 601 && id <= 611; }

// Timer slots, in the order a pass of the main loop examines them.
constexpr int T_RISE = 1;
constexpr int T_SCROLL = 2;
constexpr int T_BUILD = 3;
constexpr int T_SLIDE = 4;
constexpr int T_BLINK = 5;
constexpr int T_SWAP = 6;
constexpr int T_CLEAR = 7;
constexpr int T_POINTS = 8;
constexpr int T_CARRY = 9;
constexpr int T_CURTAIN = 10;
constexpr int SLOTS = 10;

template <class T>
using BoardGrid = Grid<T, 1, ROWS, 1, COLS>;
// A board with its row 0, which takes what a rise pushes over the top.
using BoardCells = Grid<Code, 0, ROWS, 1, COLS>;
template <class T>
using EndsGrid = Grid3<T, 1, 2, 1, ROWS, 1, COLS>;

// How the last game ended; the closing curtain shows it.
enum class EndMode { None, Lost, Stopped };

// Where the game is in its life. Idle: no game, before the first or after a
// closing curtain. Opening and Closing: a curtain runs. A game that ends
// turns Closing at once, in the middle of the step that ended it.
enum class Phase { Idle, Opening, Playing, Paused, Closing };

// What made the last link search: a swap, a new row, or pieces dropped by a
// clear (a chain). The link's labels start where that happened.
enum class LinkCause { Swap, NewRow, Chain };

// The floating labels show while the link blinks, then hold after its clear.
enum class LabelPhase { Blink, Hold };

// The cursor: the upper of its two cells.
struct Cursor {
    std::int32_t col = 0, row = 0;
};

// A swap under way: the upper of its two cells, its frame, and whether the
// cursor carries the piece along.
struct Swap {
    std::int32_t col = 0, row = 0;
    bool active = false;
    std::int32_t frame = 0;
    bool carrying = false;
    bool carryDown = false;
    Array<Code, 1, 2> held;  // the two cells' codes in the middle of the exchange
};

// A rise scrolls the board up a row in this many steps of the scroll slot.
constexpr int SCROLL_STEPS = 5;

// The rows that rise from below: the wait between rises, the scroll, the new
// row built cell by cell, its slide and its blink.
struct Rise {
    std::int32_t count = 0;  // ticks of the rise slot since the last rise
    std::int32_t delay = 0;  // ticks between rises: the pace
    bool active = false;     // a new row is coming in
    bool scrolling = false;
    std::int32_t scrolled = 0;  // steps of the scroll under way, up to SCROLL_STEPS
    std::int32_t buildLeft = 0;
    std::int32_t blinkFrame = 0;
    Array<Code, 1, COLS> nextRow;
    Array<std::int32_t, 1, COLS> emptyRun;  // empty cells in a row per column
    Array<std::int32_t, 1, 2> coin;         // the two bits of the last piece drawn
    Array<bool, 1, COLS> blinkMask;         // the cells of the new row that blink
};

// The link found on the board, its blink and its clearing.
struct Link {
    BoardGrid<Code> cells;
    EndsGrid<Code> ends;
    BoardGrid<Code> work;     // the board the search strips of loose pieces
    BoardGrid<Code> dropped;  // floating pieces that dropped into the board at the last clear
    bool pending = false;
    LinkCause cause = LinkCause::Swap;
    std::int32_t length = 0;  // linked pieces
    std::int32_t clearTick = 0;
};

// This game's score.
struct Score {
    std::int32_t total = 0;
    std::int32_t points = 0;  // of the last link
    bool capped = false;
    std::int32_t pieces = 0;  // pieces cleared
    std::int32_t clears = 0;  // links cleared
    std::int32_t longest = 0;
    bool newLongest = false;  // this link is the game's longest so far
};

// The floating labels of a link, its points and its length, show while it
// blinks and hold for a while after its clear; where they stand is the
// painter's.
struct Labels {
    LabelPhase phase = LabelPhase::Blink;
    std::int32_t count = 0, length = 0;  // ticks of the hold so far, and in all
    std::int32_t tick = 0;               // the labels' own tick: the blink's, then on through the hold
};

// What the two panels show.
struct Panels {
    std::int32_t score = 0, pieces = 0, longest = 0;
    bool showRecords = false;
    bool showingLongest = false;  // the pieces panel's turn to show the longest link
};

// The timer slots, each with its interval and the tick it last fired.
struct Timers {
    Array<bool, 1, SLOTS> on;
    Array<std::uint32_t, 1, SLOTS> last;
    Array<std::uint32_t, 1, SLOTS> interval;
    Array<bool, 1, SLOTS> saved;  // which were armed when the pause began
};

// The curtain over the board between games, a row a step: the rows the
// opening one has revealed, or those the closing one has still to cover.
struct Curtain {
    bool closing = false;
    std::int32_t rows = 0;
};

// What a game takes over from the one before it in the same window, which a
// start does not reset: the rise slot's count, when the curtain last moved,
// and a row's blink that the last game's end cut short.
struct Carryover {
    std::int32_t riseCount = 0;
    std::uint32_t curtainLast = 0;
    std::int32_t blinkFrame = 0;
    bool operator==(const Carryover&) const = default;
};

struct GameState {
    // Rows 1 to 10 are the board; row 0 takes what a rise pushes over the top.
    BoardCells board;
    // Pieces swapped over the cells of a blinking link, floating until it clears.
    BoardGrid<Code> floating;
    Cursor cursor;
    Swap swap;
    Rise rise;
    Link link;
    Score score;
    Labels labels;
    Panels panels;
    Timers timers;
    Curtain curtain;

    // Game life.
    bool jingleOn = false;
    Phase phase = Phase::Idle;
    // A game is on the board: playing or paused.
    bool inPlay() const { return phase == Phase::Playing || phase == Phase::Paused; }
    EndMode endMode = EndMode::None;
    bool quitLoop = false;
};

}  // namespace vh

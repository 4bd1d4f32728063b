#pragma once
// The state of play, owned by the game: the rules write it, the painter, the
// panels and the front end read it. All fields start at zero (texts empty)
// and are given working values when the window loads and by startGame.

#include <array>
#include <cstdint>
#include <string>

#include "core/fixed_text.h"
#include "core/grid.h"
#include "core/records.h"

namespace vh {

using Code = std::int32_t;     // cell codes and corner ids

// Cell codes. Even codes never stand in a board array; pictures(k + 1) is
// the mask of the picture of code k.
constexpr Code CELL_NONE = 0;  // only in LINK, OVER and DROPPED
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

// Each slot's interval in milliseconds, T_RISE first; startGame sets them.
constexpr std::array<std::uint32_t, SLOTS> SLOT_INTERVALS = {120, 10, 1, 50, 25, 30, 25, 27, 30, 100};
constexpr std::uint32_t slotInterval(int s) { return SLOT_INTERVALS[static_cast<std::size_t>(s - 1)]; }

template <class T>
using BoardGrid = Grid<T, 1, ROWS, 1, COLS>;
template <class T>
using EndsGrid = Grid3<T, 1, 2, 1, ROWS, 1, COLS>;

// How the last game ended; the closing curtain shows it.
enum class EndMode { None, Lost, Stopped };

struct GameState {
    // Board and link arrays.
    Grid<Code, 0, ROWS, 1, COLS> BOARD;
    BoardGrid<Code> LINK;
    BoardGrid<Code> OVER;
    BoardGrid<Code> DROPPED;
    BoardGrid<Code> WORK;
    EndsGrid<Code> ENDS;
    Array<Code, 1, COLS> NEXT_ROW;
    Array<std::int32_t, 1, COLS> EMPTY_RUN;
    Array<std::int32_t, 1, 2> COIN;
    Array<Code, 1, 2> SWAP_HOLD;
    Array<std::int32_t, 1, COLS> BLINK_MASK;

    // Timer slots.
    Array<bool, 1, SLOTS> TM_ON;
    Array<std::uint32_t, 1, SLOTS> TM_LAST;
    Array<std::uint32_t, 1, SLOTS> TM_INT;
    Array<bool, 1, SLOTS> SAVED_ON;

    // Records: 1 high score, 2 pieces cleared in that game, 3 longest link.
    Records RECORD;

    // Cursor and swap.
    std::int32_t CUR_COL = 0, CUR_ROW = 0, CUR_X = 0, CUR_Y = 0;
    std::int32_t SWAP_COL = 0, SWAP_ROW = 0, SWAP_X = 0, SWAP_Y = 0;
    std::int32_t SWAPPING = 0;
    std::int32_t SWAP_FRAME_NO = 0;
    std::int32_t CARRYING = 0;
    std::int32_t CARRY_DOWN = 0;

    // Rising rows.
    std::int32_t RISE_COUNT = 0;
    std::int32_t RISE_DELAY = 0;
    std::int32_t RISING = 0;
    std::int32_t SCROLLING = 0;
    std::int32_t SCROLL_Y = 0;
    std::int32_t SCROLL_STEP = 0;
    std::int32_t BUILD_LEFT = 0;
    std::int32_t BLINK_FRAME = 0;

    // Links, clearing and score.
    std::int32_t LINK_PENDING = 0;
    std::int32_t CHECK_CAUSE = 0;
    std::int32_t LINKED = 0;
    std::int32_t GAME_MAX = 0;
    std::int32_t NEW_MAX = 0;
    std::int32_t CLEAR_TICK = 0;
    std::int32_t CLEAR_TICKS = 0;
    std::int32_t POINTS = 0;
    std::int32_t TOTAL_SCORE = 0;
    std::int32_t SCORE_CAPPED = 0;
    std::int32_t PANELS = 0;
    std::int32_t CLEARS = 0;

    // Floating labels.
    std::int32_t FLOAT_PHASE = 0, FLOAT_COUNT = 0, FLOAT_LENGTH = 0, FLOAT_TICK = 0;
    std::int32_t SHOWN_POINTS = 0, SHOWN_LINKED = 0;
    std::int32_t POINTS_X = 0, POINTS_Y = 0, COUNT_X = 0, COUNT_Y = 0;

    // Score panels.
    std::int32_t DISP_SCORE = 0, DISP_PANELS = 0, DISP_MAX = 0;
    std::int32_t SHOW_RECORDS = 0;
    std::int32_t PANEL_PHASE = 0;

    // Game life.
    std::int32_t JINGLE_ON = 0;
    std::int32_t PLAYING = 0;
    std::int32_t PAUSED = 0;
    std::int32_t ENDING = 0;
    EndMode END_MODE = EndMode::None;
    std::int32_t CURTAIN_CLOSE = 0, CURTAIN_Y = 0;
    std::int32_t QUIT_LOOP = 0;

    // Program folder (with a trailing separator) and settings file.
    std::string APP_DIR;
    std::string INI_PATH;
    FixedText<2> SE_FLAG;
};

}  // namespace vh

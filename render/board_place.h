#pragma once
// How far the board has scrolled, and where the cursor's frame and a running
// swap are drawn on the board: at the top left of their upper cell. In row 1
// they stay at the top while the cells under them scroll up during a rise;
// below, they move with the board.

#include "core/game_state.h"

namespace vh {

// A scroll step moves the board up this many pixels: a row in SCROLL_STEPS.
constexpr int SCROLL_PIXELS = CELL_H / SCROLL_STEPS;
static_assert(SCROLL_PIXELS * SCROLL_STEPS == CELL_H);
// How far the board has scrolled up, in pixels.
constexpr int scrollY(const GameState& g) { return g.rise.scrolled * SCROLL_PIXELS; }

struct BoardPlace {
    int x, y;
    bool operator==(const BoardPlace&) const = default;
};

constexpr BoardPlace boardPlace(int col, int row, int scrollY) {
    return {cellX(col), row == 1 ? 0 : cellY(row) - scrollY};
}

inline BoardPlace cursorPlace(const GameState& g) { return boardPlace(g.cursor.col, g.cursor.row, scrollY(g)); }
inline BoardPlace swapPlace(const GameState& g) { return boardPlace(g.swap.col, g.swap.row, scrollY(g)); }

}  // namespace vh

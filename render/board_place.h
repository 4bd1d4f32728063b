#pragma once
// Where the cursor's frame and a running swap are drawn on the board: at the
// top left of their upper cell. In row 1 they stay at the top while the
// cells under them scroll up during a rise; below, they move with the board.

#include "core/game_state.h"

namespace vh {

struct BoardPlace {
    int x, y;
    bool operator==(const BoardPlace&) const = default;
};

constexpr BoardPlace boardPlace(int col, int row, int scrollY) {
    return {cellX(col), row == 1 ? 0 : cellY(row) - scrollY};
}

inline BoardPlace cursorPlace(const GameState& g) { return boardPlace(g.cursor.col, g.cursor.row, g.rise.scrollY); }
inline BoardPlace swapPlace(const GameState& g) { return boardPlace(g.swap.col, g.swap.row, g.rise.scrollY); }

}  // namespace vh

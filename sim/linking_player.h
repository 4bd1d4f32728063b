#pragma once
// A simple player that looks for a swap that makes a link and walks the
// cursor there with the arrow keys.

#include <utility>

#include "core/keys.h"
#include "core/link_search.h"
#include "core/game.h"

namespace vh::sim {

// The upper cell of a cursor whose swap makes a link now, or failing that
// the first of two swaps that make one; false for none.
inline bool findLinkingSwap(const BoardCells& start, int& col, int& row) {
    BoardCells board = start;
    BoardGrid<Code> work, link;
    EndsGrid<Code> ends;
    auto linksAfter = [&](int depth, auto&& self) -> bool {
        for (int c = 1; c <= COLS; ++c)
            for (int r = 1; r <= ROWS - 1; ++r) {
                if (board(r, c) == board(r + 1, c)) continue;
                std::swap(board(r, c), board(r + 1, c));
                const bool links = findLinks(board, work, link, ends) > 0 || (depth > 1 && self(depth - 1, self));
                std::swap(board(r, c), board(r + 1, c));
                if (links) {
                    col = c;
                    row = r;
                    return true;
                }
            }
        return false;
    };
    return linksAfter(1, linksAfter) || linksAfter(2, linksAfter);
}

// The key that takes the cursor one step toward the swap at (col, row), or
// Space when it is there.
inline int keyToward(const Game& g, int col, int row) {
    if (g.cursor.col < col) return key::RIGHT;
    if (g.cursor.col > col) return key::LEFT;
    if (g.cursor.row < row) return key::DOWN;
    if (g.cursor.row > row) return key::UP;
    return key::SPACE;
}

// One key press toward a linking swap, when the board is still; true when
// a key was pressed.
inline bool playTowardALink(Game& g) {
    if (g.phase != Phase::Playing || g.swap.active || g.link.pending || g.rise.active) return false;
    int col = 0, row = 0;
    if (!findLinkingSwap(g.board, col, row)) return false;
    g.keyDown(keyToward(g, col, row), key::NO_SHIFT);
    return true;
}

}  // namespace vh::sim

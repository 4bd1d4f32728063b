#pragma once
// A simple player that looks for a swap that makes a link and walks the
// cursor there, one move at a time.

#include <utility>

#include "core/action.h"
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

// The move that takes the cursor one step toward the swap at (col, row),
// or the swap when it is there.
inline Action actionToward(const Game& g, int col, int row) {
    const Cursor& at = g.state().cursor;
    if (at.col < col) return Action::MoveRight;
    if (at.col > col) return Action::MoveLeft;
    if (at.row < row) return Action::MoveDown;
    if (at.row > row) return Action::MoveUp;
    return Action::Swap;
}

// One action toward a linking swap, when the board is still; true when
// one was taken.
inline bool playTowardALink(Game& g) {
    const GameState& s = g.state();
    if (s.phase != Phase::Playing || s.swap.active || s.link.pending || s.rise.active) return false;
    int col = 0, row = 0;
    if (!findLinkingSwap(s.board, col, row)) return false;
    g.act(actionToward(g, col, row));
    return true;
}

}  // namespace vh::sim

/*
 * Tries every vertical swap within the cursor's reach on a copy of the board, runs the link search
 * after each swap and then undoes it, and keeps the linking swap nearest the cursor by row plus
 * column distance.
 */
#include "core/hint.h"

#include <cstdlib>
#include <utility>

#include "core/link_search.h"

namespace vh {

std::optional<Cursor> swapHint(const GameState& state) {
    BoardCells board = state.board;
    BoardGrid<Code> work, link;
    EndsGrid<Code> ends;
    std::optional<Cursor> best;
    int nearest = 0;
    // The bottom row is out of the cursor's reach while a new row comes in.
    const int lowest = state.rise.buildLeft != 0 ? ROWS - 2 : ROWS - 1;
    for (int r = 1; r <= lowest; ++r)
        for (int c = 1; c <= COLS; ++c) {
            if (board(r, c) == board(r + 1, c)) continue;  // the swap changes nothing
            if (state.link.pending && (state.link.cells(r, c) != CELL_NONE || state.link.cells(r + 1, c) != CELL_NONE))
                continue;
            std::swap(board(r, c), board(r + 1, c));
            const bool links = findLinks(board, work, link, ends) > 0;
            std::swap(board(r, c), board(r + 1, c));
            const int distance = std::abs(c - state.cursor.col) + std::abs(r - state.cursor.row);
            // The strict less-than keeps the first of equal candidates, and the scan goes top row
            // first, left to right. Example: with the cursor at column 5 row 3, the places at rows
            // 2 and 4 are both at distance 1, so row 2 wins.
            if (links && (!best || distance < nearest)) {
                best = Cursor{c, r};
                nearest = distance;
            }
        }
    return best;
}

}  // namespace vh

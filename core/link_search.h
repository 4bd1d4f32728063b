#pragma once
// Which pieces of a board lie on a chain of touching pieces from the left
// edge to the right edge. A pure function of the board: fixed arrays, no
// allocation, no effects beyond the arrays it is given.

#include "core/game_state.h"

namespace vh {

// The corner ids of a piece's two ends at cell (r, c).
Code leftEnd(Code piece, int r, int c);
Code rightEnd(Code piece, int r, int c);

// Fills link with the linked pieces of rows 1 to 10 (0 elsewhere) and ends
// with the ids of their ends, using work as the board that loses its loose
// pieces. Returns the number of linked pieces.
int findLinks(const BoardCells& board, BoardGrid<Code>& work, BoardGrid<Code>& link, EndsGrid<Code>& ends);

}  // namespace vh

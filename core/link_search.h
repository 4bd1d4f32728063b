#pragma once
// Which pieces of a board lie on a chain of touching pieces from the left
// edge to the right edge. A pure function of the board: fixed arrays, no
// allocation, no effects beyond the arrays it is given.

#include "core/game_state.h"

namespace vh {

using BoardCells = Grid<Code, 0, ROWS, 1, COLS>;
using CornerList = Array<Code, 1, 50>;

// The corner ids of a piece's two ends at cell (r, c).
Code leftEnd(Code piece, int r, int c);
Code rightEnd(Code piece, int r, int c);

// Fills LINK with the linked pieces of rows 1 to 10 (0 elsewhere) and ENDS
// with the ids of their ends, using WORK as the board that loses its loose
// pieces. Returns the number of linked pieces.
int findLinks(const BoardCells& BOARD, BoardGrid<Code>& WORK, BoardGrid<Code>& LINK, EndsGrid<Code>& ENDS);

// The same rules done literally and apart from findLinks, cell scan by cell
// scan through WORK_ENDS, QUEUE and VISITED: the reference findLinks must
// agree with, kept for the tests, the fuzzer and the benchmark.
int findLinksLiteral(const BoardCells& BOARD, BoardGrid<Code>& WORK, BoardGrid<Code>& LINK, EndsGrid<Code>& ENDS,
                       EndsGrid<Code>& WORK_ENDS, CornerList& QUEUE, CornerList& VISITED);

}  // namespace vh

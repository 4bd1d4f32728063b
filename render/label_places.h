#pragma once
// Where the floating labels go: the rules that turn a column and a row of
// the board into the places of the points and count labels.

#include "core/game_state.h"

namespace vh {

constexpr int NO_CELL = 0;  // no column or row chosen

struct LabelCell {
    int col = NO_CELL;
    int row = NO_CELL;
};

// After a new row: the first column whose cell in row 10 is linked.
int firstLinkedColumnOfBottomRow(const BoardGrid<Code>& link);

// A chain after a clear: the last cell, columns outer and rows inner, where a
// piece dropped in from the overlay whose code some linked cell also holds.
LabelCell lastDroppedMatch(const BoardGrid<Code>& link, const BoardGrid<Code>& dropped);

// Left edge of a points label of the given number of digits over column c:
// flush left in column 1, centred on columns 2 to 4, flush right in column
// 5; unchanged for no column.
int pointsXForColumn(int col, int pointsDigits, int currentX);

// Top of the points label for row r: under the cursor in rows 1 to 3, a row
// above r in rows 4 to 9; unchanged for row 10 or no row.
int pointsYForRow(int row, int currentY);

// Left edge of the count label, centred under the points label.
int countXUnder(int pointsX, int pointsDigits, int countDigits);

}  // namespace vh

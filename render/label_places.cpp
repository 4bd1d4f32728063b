/*
 * Turns a link's cells into the board column and row its labels stand over, then into pixel
 * places. Where no rule applies, NO_CELL or the current coordinate is returned, so the label keeps
 * its place.
 */
#include "render/label_places.h"

#include "core/decimal.h"

namespace vh {

int firstLinkedColumnOfBottomRow(const BoardGrid<Code>& link) {
    for (int c = 1; c <= COLS; ++c)
        if (isPiece(link(ROWS, c))) return c;
    return NO_CELL;
}

LabelCell lastDroppedMatch(const BoardGrid<Code>& link, const BoardGrid<Code>& dropped) {
    bool linked[10] = {};  // by piece code
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c)
            if (isPiece(link(r, c))) linked[link(r, c)] = true;
    LabelCell found;
    for (int i = 1; i <= COLS; ++i)
        for (int j = 1; j <= ROWS; ++j)
            if (isPiece(dropped(j, i)) && linked[dropped(j, i)]) found = {i, j};
    return found;
}

int pointsXForColumn(int col, int pointsDigits, int currentX) {
    const int width = 11 * pointsDigits;
    if (col == 1) return 0;
    // The sum is doubled and then halved through halveToEven to centre a label 11 pixels a digit
    // wide on the column.
    if (col >= 2 && col <= 4) return halveToEven(2 * CELL_W * (col - 1) - (width - CELL_W));
    if (col == 5) return BOARD_W - width;
    return currentX;
}

int pointsYForRow(int row, int currentY) {
    if (row >= 1 && row <= 3) return CELL_H * (row - 1) + 30;
    if (row >= 4 && row <= 9) return CELL_H * (row - 1) - 15;
    return currentY;
}

int countXUnder(int pointsX, int pointsDigits, int countDigits) {
    // For example, pointsX 40, three points digits and one count digit give (80 + 22) / 2 = 51.
    return halveToEven(2 * pointsX + 11 * (pointsDigits - countDigits));
}

}  // namespace vh

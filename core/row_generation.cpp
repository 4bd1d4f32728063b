#include "core/row_generation.h"

namespace vh {

namespace {

// Two new bits into COIN, and their piece.
Code drawPiece(RowBuild row, RowDraws& draws) {
    row.COIN(1) = draws.bit();
    row.COIN(2) = draws.bit();
    return pieceOf(row.COIN(1), row.COIN(2));
}

}  // namespace

int RandomDraws::coin() {
    random_.Randomize(platform_.ticks());
    return percent() % 2;
}

int RandomDraws::bit() {
    random_.Randomize(platform_.ticks());
    random_.Rnd();
    return percent() % 2;
}

Code pieceOf(int b1, int b2) {
    static constexpr Code table[4] = {PIECE_BACK, PIECE_SLASH, PIECE_PEAK, PIECE_DIP};
    return table[b1 + 2 * b2];
}

void generateCell(RowBuild row, int k, RowDraws& draws) {
    if (draws.coin() == 1) {
        row.NEXT_ROW(k) = CELL_EMPTY;
        row.EMPTY_RUN(k) += 1;
    } else {
        row.NEXT_ROW(k) = drawPiece(row, draws);
        row.EMPTY_RUN(k) = 0;
    }
    if (row.EMPTY_RUN(k) == 5) {
        row.NEXT_ROW(k) = drawPiece(row, draws);
        row.EMPTY_RUN(k) = 0;
    }
}

void mendRow(RowBuild row, RowDraws& draws) {
    int pieces = 0;
    for (int k = 1; k <= COLS; ++k) pieces += isPiece(row.NEXT_ROW(k)) ? 1 : 0;
    if (pieces == 0) {
        int longest = 1;
        for (int k = 2; k <= COLS; ++k)
            if (row.EMPTY_RUN(k) > row.EMPTY_RUN(longest)) longest = k;
        row.NEXT_ROW(longest) = drawPiece(row, draws);
        row.EMPTY_RUN(longest) = 0;
    } else if (pieces == COLS) {
        row.NEXT_ROW(1) = CELL_EMPTY;
    }
}

}  // namespace vh

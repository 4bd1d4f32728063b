/*
 * Builds the next rising row one column at a time from a RowDraws source: generateCell draws each
 * cell and counts a column's empty draws in emptyRun, then mendRow patches the finished row.
 * RandomDraws feeds the game's generator and stirs it before every draw.
 */
#include "core/row_generation.h"

namespace vh {

namespace {

// Two new bits into rise.coin, and their piece.
Code drawPiece(Rise& rise, RowDraws& draws) {
    rise.coin(1) = draws.bit();
    rise.coin(2) = draws.bit();
    return pieceOf(rise.coin(1), rise.coin(2));
}

}  // namespace

int RandomDraws::coin() {
    random_.Randomize(now_);
    return percent() % 2;
}

int RandomDraws::bit() {
    random_.Randomize(now_);
    random_.Rnd();
    return percent() % 2;
}

Code pieceOf(int b1, int b2) {
    static constexpr Code table[4] = {PIECE_BACK, PIECE_SLASH, PIECE_PEAK, PIECE_DIP};
    return table[b1 + 2 * b2];
}

void generateCell(Rise& rise, int k, RowDraws& draws) {
    if (draws.coin() == 1) {
        rise.nextRow(k) = CELL_EMPTY;
        rise.emptyRun(k) += 1;
    } else {
        rise.nextRow(k) = drawPiece(rise, draws);
        rise.emptyRun(k) = 0;
    }
    // A fifth empty draw in a column is replaced by a piece, which costs two more bits.
    if (rise.emptyRun(k) == 5) {
        rise.nextRow(k) = drawPiece(rise, draws);
        rise.emptyRun(k) = 0;
    }
}

void mendRow(Rise& rise, RowDraws& draws) {
    int pieces = 0;
    for (int k = 1; k <= COLS; ++k) pieces += isPiece(rise.nextRow(k)) ? 1 : 0;
    if (pieces == 0) {
        int longest = 1;
        for (int k = 2; k <= COLS; ++k)
            if (rise.emptyRun(k) > rise.emptyRun(longest)) longest = k;
        rise.nextRow(longest) = drawPiece(rise, draws);
        rise.emptyRun(longest) = 0;
    } else if (pieces == COLS) {
        // A full row is opened at column 1, and that column's emptyRun stays 0.
        rise.nextRow(1) = CELL_EMPTY;
    }
}

}  // namespace vh

// Where the points and count labels of a found link float, and their rise.

#include "core/decimal.h"
#include "core/game.h"
#include "core/label_places.h"
#include "core/scoring.h"

namespace vh {

namespace {
constexpr int COUNT_BELOW_POINTS = 16;
}  // namespace

void Game::placeLabels() {
    POINTS = linkPoints(LINKED);
    const int pointsDigits = digitCount(POINTS);
    // While a link blinks on, its labels keep their places unless the points change.
    if (POINTS != SHOWN_POINTS) {
        LabelCell at;
        bool rowRule = true;
        switch (CHECK_CAUSE) {
            case 0: at = {CUR_COL, CUR_ROW}; break;  // a swap: the cursor's upper cell
            case 1:                                  // a new row: its first linked cell
                at.col = firstLinkedColumnOfBottomRow(LINK);
                POINTS_Y = 120;
                rowRule = false;
                break;
            case 2: at = lastDroppedMatch(LINK, DROPPED); break;  // a chain after a clear
            default: rowRule = false; break;
        }
        POINTS_X = pointsXForColumn(at.col, pointsDigits, POINTS_X);
        if (rowRule) POINTS_Y = pointsYForRow(at.row, POINTS_Y);
    }
    COUNT_X = countXUnder(POINTS_X, pointsDigits, digitCount(LINKED));
    COUNT_Y = POINTS_Y + COUNT_BELOW_POINTS;
    SHOWN_POINTS = POINTS;
    SHOWN_LINKED = LINKED;
}

void Game::riseLabels() {
    // The labels show while the link blinks and during the hold after it;
    // they rise on the ticks their own counter makes a multiple of five.
    int tick = 0;
    if (FLOAT_PHASE == 0) {
        if (CLEAR_TICK == 0) return;
        tick = CLEAR_TICK;
    } else if (FLOAT_PHASE == 1) {
        tick = FLOAT_TICK;
    } else {
        return;
    }
    if (tick % 5 == 0) {
        POINTS_Y -= 1;
        COUNT_Y -= 1;
    }
}

}  // namespace vh

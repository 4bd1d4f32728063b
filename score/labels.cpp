// The points and count labels that float over the board while a link blinks
// and during the hold after its clear.

#include "core/game.h"
#include "core/scoring.h"
#include "score/decimal.h"
#include "score/label_places.h"

namespace vh {

using namespace pic;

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

void Game::drawLabels() {
    int tick = 0;
    long long count = 0;
    bool withCount = true;
    if (FLOAT_PHASE == 0) {  // the link blinks
        if (CLEAR_TICK == 0) return;
        tick = CLEAR_TICK;
        count = LINKED;
    } else if (FLOAT_PHASE == 1) {  // the hold after the clear; the bonus stands alone
        tick = FLOAT_TICK;
        count = SHOWN_LINKED;
        withCount = POINTS != ALL_CLEAR_BONUS;
    } else {
        return;
    }
    Surface& back = backScreen;
    drawNumber(back, POINTS_X, POINTS_Y, POINTS, pictures(RED_DIGITS));
    if (withCount) drawNumber(back, COUNT_X, COUNT_Y, count, pictures(NEW_MAX == 1 ? RED_DIGITS : BLUE_DIGITS));
    // The rise shows from the next frame on.
    if (HOLD_LABELS == 0 && tick % 5 == 0) {
        POINTS_Y -= 1;
        COUNT_Y -= 1;
    }
}

}  // namespace vh

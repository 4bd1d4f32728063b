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
    score.points = rules_.linkPoints(link.length);
    const int pointsDigits = digitCount(score.points);
    // While a link blinks on, its labels keep their places unless the points change.
    if (score.points != labels.points) {
        LabelCell at;
        bool rowRule = true;
        switch (link.cause) {
            case LinkCause::Swap: at = {cursor.col, cursor.row}; break;  // the cursor's upper cell
            case LinkCause::NewRow:                                      // its first linked cell
                at.col = firstLinkedColumnOfBottomRow(link.cells);
                labels.pointsY = 120;
                rowRule = false;
                break;
            case LinkCause::Chain: at = lastDroppedMatch(link.cells, link.dropped); break;
        }
        labels.pointsX = pointsXForColumn(at.col, pointsDigits, labels.pointsX);
        if (rowRule) labels.pointsY = pointsYForRow(at.row, labels.pointsY);
    }
    labels.countX = countXUnder(labels.pointsX, pointsDigits, digitCount(link.length));
    labels.countY = labels.pointsY + COUNT_BELOW_POINTS;
    labels.points = score.points;
    labels.linked = link.length;
}

void Game::riseLabels() {
    // The labels show while the link blinks and during the hold after it;
    // they rise on the ticks their own counter makes a multiple of five.
    int tick = 0;
    if (labels.phase == LabelPhase::Blink) {
        if (link.clearTick == 0) return;
        tick = link.clearTick;
    } else {
        tick = labels.tick;
    }
    if (tick % 5 == 0) {
        labels.pointsY -= 1;
        labels.countY -= 1;
    }
}

}  // namespace vh

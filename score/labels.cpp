// The points and count labels that float over the board while a link blinks
// and during the hold after its clear.

#include "core/scoring.h"
#include "score/game_view.h"

namespace vh {

using namespace pic;

void GameView::drawLabels() {
    const Game& g = game_;
    long long count = 0;
    bool withCount = true;
    if (g.FLOAT_PHASE == 0) {  // the link blinks
        if (g.CLEAR_TICK == 0) return;
        count = g.LINKED;
    } else if (g.FLOAT_PHASE == 1) {  // the hold after the clear; the bonus stands alone
        count = g.SHOWN_LINKED;
        withCount = g.POINTS != ALL_CLEAR_BONUS;
    } else {
        return;
    }
    drawNumber(backScreen, g.POINTS_X, g.POINTS_Y, g.POINTS, pictures(RED_DIGITS));
    if (withCount)
        drawNumber(backScreen, g.COUNT_X, g.COUNT_Y, count, pictures(g.NEW_MAX == 1 ? RED_DIGITS : BLUE_DIGITS));
}

}  // namespace vh

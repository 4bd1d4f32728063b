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
    if (g.labels.phase == LabelPhase::Blink) {  // the link blinks
        if (g.link.clearTick == 0) return;
        count = g.link.length;
    } else {  // the hold after the clear; the bonus stands alone
        count = g.labels.linked;
        withCount = g.score.points != g.rules().allClearBonus;
    }
    drawNumber(backScreen, g.labels.pointsX, g.labels.pointsY, g.score.points, pictures(RED_DIGITS));
    if (withCount)
        drawNumber(backScreen, g.labels.countX, g.labels.countY, count,
                   pictures(g.score.newLongest ? RED_DIGITS : BLUE_DIGITS));
}

}  // namespace vh

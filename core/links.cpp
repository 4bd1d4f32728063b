// Link detection's effects on the game: the count, the longest link, the
// clear timer, the labels and the jingle.

#include "core/link_search.h"
#include "core/game.h"

namespace vh {

void Game::checkLinks() {
    ++linkSearches;
    LINKED = findLinks(BOARD, WORK, LINK, ENDS);
    if (LINKED == 0) {
        CHECK_CAUSE = 0;
        LINK_PENDING = 0;
        return;
    }
    if (GAME_MAX < LINKED) {
        GAME_MAX = LINKED;
        NEW_MAX = 1;
    }
    FLOAT_COUNT = 0;
    disarm(T_POINTS);
    SCROLLING = 0;
    LINK_PENDING = 1;
    // CLEAR_TICK goes on: a link found while another blinks continues that blink.
    arm(T_CLEAR);
    placeLabels();
    if (JINGLE_ON == 0) {
        playJingle();
        JINGLE_ON = 1;
    }
}

}  // namespace vh

// Link detection's effects on the game: the count, the longest link, the
// clear timer, the labels and the jingle.

#include "core/link_search.h"
#include "core/game.h"

namespace vh {

void Game::checkLinks() {
    ++linkSearches;
    link.length = findLinks(board, link.work, link.cells, link.ends);
    if (link.length == 0) {
        link.cause = 0;
        link.pending = 0;
        return;
    }
    if (score.longest < link.length) {
        score.longest = link.length;
        score.newLongest = 1;
    }
    labels.count = 0;
    disarm(T_POINTS);
    rise.scrolling = 0;
    link.pending = 1;
    // link.clearTick goes on: a link found while another blinks continues that blink.
    arm(T_CLEAR);
    placeLabels();
    if (jingleOn == 0) {
        playJingle();
        jingleOn = 1;
    }
}

}  // namespace vh

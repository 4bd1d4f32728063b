// Link detection's effects on the game: the count, the longest link, the
// clear timer, the labels and the jingle.

#include "core/link_search.h"
#include "core/game.h"

namespace vh {

void Game::checkLinks() {
    ++linkSearches_;
    link.length = findLinks(board, link.work, link.cells, link.ends);
    if (link.length == 0) {
        link.cause = LinkCause::Swap;
        link.pending = false;
        return;
    }
    if (score.longest < link.length) {
        score.longest = link.length;
        score.newLongest = true;
    }
    labels.count = 0;
    disarm(T_POINTS);
    rise.scrolling = false;
    link.pending = true;
    // link.clearTick goes on: a link found while another blinks continues that blink.
    arm(T_CLEAR);
    score.points = rules_.linkPoints(link.length);
    if (!jingleOn) {
        playJingle();
        jingleOn = true;
    }
    tell(event::LinkFound{link.length, score.points, link.cause});
}

}  // namespace vh

// Link detection's effects on the game: the count, the longest link, the
// clear timer, the labels and the jingle.

#include "core/link_search.h"
#include "core/module1.h"

namespace vh {

void Module1::CHECK_LINKS() {
    ++linkSearches;
    LINKED = FIND_LINKS(BOARD, WORK, LINK, ENDS);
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
    DISARM(T_POINTS);
    SCROLLING = 0;
    LINK_PENDING = 1;
    // CLEAR_TICK goes on: a link found while another blinks continues that blink.
    ARM(T_CLEAR);
    PLACE_LABELS();
    if (JINGLE_ON == 0) {
        PLAY_SE(APP_DIR + se::COMPLETE, SoundAction::Play);
        JINGLE_ON = 1;
    }
}

}  // namespace vh

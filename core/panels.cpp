// What the score panel and the pieces panel show: this game's values or the
// records, and the pieces panel's alternation with the longest link.

#include "core/game.h"

namespace vh {

void Game::showPanels() {
    if (SHOW_RECORDS == 0) {
        if (PLAYING == 1) {
            DISP_SCORE = TOTAL_SCORE;
            DISP_PANELS = PANELS;
            DISP_MAX = GAME_MAX;
            settleRecords(RecordsMoment::Play);
        }
        PANEL_PHASE = 0;
        platform.setPanelTimer(false);
    } else {
        PANEL_PHASE = 0;
        platform.setPanelTimer(true);
    }
    view_->panels();
    // In this-game mode the second's period starts afresh with every redraw.
    platform.setPanelTimer(true);
}

void Game::settleRecords(RecordsMoment moment) {
    // During play a higher score takes all three records from this game; at
    // its end an equal score with more pieces cleared takes them too.
    const long long best = recordNumber(RECORD(1));
    const bool taken = moment == RecordsMoment::Play
                           ? TOTAL_SCORE > best
                           : TOTAL_SCORE >= best && recordNumber(RECORD(2)) < PANELS;
    if (taken) storeRecords(RECORD, TOTAL_SCORE, PANELS, GAME_MAX);
}

void Game::panelTick() {
    EntryScope entry(*this, Input{Input::Kind::PanelTick});
    // Phase 1 shows the longest link, phase 0 the pieces cleared.
    PANEL_PHASE = PANEL_PHASE == 0 ? 1 : 0;
    view_->piecesPanelAlternated();
}

}  // namespace vh

// What the score panel and the pieces panel show: this game's values or the
// records, and the pieces panel's alternation with the longest link.

#include "core/game.h"

namespace vh {

void Game::showPanels() {
    if (!panels.showRecords) {
        if (inPlay()) {
            panels.score = score.total;
            panels.pieces = score.pieces;
            panels.longest = score.longest;
            settleRecords(RecordsMoment::Play);
        }
        panels.showingLongest = false;
        platform.setPanelTimer(false);
    } else {
        panels.showingLongest = false;
        platform.setPanelTimer(true);
    }
    if (panels.showRecords)
        tell(event::PanelsShown{true, recordNumber(profile_->records(1)), recordNumber(profile_->records(2))});
    else
        tell(event::PanelsShown{false, panels.score, panels.pieces});
    // In this-game mode the second's period starts afresh with every redraw.
    platform.setPanelTimer(true);
}

void Game::settleRecords(RecordsMoment moment) {
    // During play a higher score takes all three records from this game; at
    // its end an equal score with more pieces cleared takes them too. A
    // practice game takes none.
    if (kind_.practice) return;
    const long long best = recordNumber(profile_->records(1));
    const bool taken = moment == RecordsMoment::Play
                           ? score.total > best
                           : score.total >= best && recordNumber(profile_->records(2)) < score.pieces;
    if (!taken) return;
    storeRecords(profile_->records, score.total, score.pieces, score.longest);
    tell(event::RecordTaken{score.total});
}

void Game::panelTick() {
    EntryScope entry(*this, Input{Input::Kind::PanelTick});
    // Phase 1 shows the longest link, phase 0 the pieces cleared.
    panels.showingLongest = !panels.showingLongest;
    const bool records = panels.showRecords, longest = panels.showingLongest;
    long long value = 0;
    if (records)
        value = recordNumber(profile_->records(longest ? 3 : 2));
    else
        value = longest ? panels.longest : panels.pieces;
    tell(event::PanelAlternated{records, longest, value});
}

}  // namespace vh

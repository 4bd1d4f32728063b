// The link's blink and clear, the points, the all-clear bonus, the pace, and
// the hold of the floating labels afterwards.

#include "core/game.h"
#include "core/scoring.h"

namespace vh {

namespace {
constexpr int LABEL_HOLD = 50;
constexpr int BONUS_HOLD = 100;
}  // namespace

void Game::addPoints() {
    panels.showRecords = false;
    score.total += score.points;
    if (score.total > rules_.scoreCap - 1) {
        score.total = rules_.scoreCap;
        score.capped = true;
    }
}

void Game::clearStep() {
    labels.phase = LabelPhase::Blink;
    tell(event::LinkBlinked{});

    // Ticks 0 to 149 only blink; the tick that finds 150 clears.
    if (link.clearTick != rules_.linkBlinkTicks) {
        link.clearTick += 1;
        return;
    }

    for (int c = 1; c <= COLS; ++c)
        for (int r = 1; r <= ROWS; ++r) {
            if (isPiece(link.cells(r, c))) {
                board(r, c) = CELL_EMPTY;
                link.cells(r, c) = CELL_NONE;
            }
            // A piece that floated over the link drops into its cell.
            if (floating(r, c) != CELL_NONE) {
                board(r, c) = floating(r, c);
                link.dropped(r, c) = floating(r, c);
                floating(r, c) = CELL_NONE;
            }
        }

    addPoints();
    score.pieces += link.length;
    showPanels();
    stopJingle();  // the jingle ends with the link
    tell(event::LinkCleared{link.length, score.points, score.total});
    if (score.capped) {
        endGame(EndCause::Lost);
    }
    if (phase == Phase::Closing) return;

    bool anyPiece = false;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) anyPiece = anyPiece || isPiece(board(r, c));
    if (anyPiece) {
        labels.length = LABEL_HOLD;
    } else {
        score.points = rules_.allClearBonus;
        addPoints();
        showPanels();
        tell(event::AllCleared{rules_.allClearBonus, score.total});
        labels.length = BONUS_HOLD;
        playEffect(se::BONUS, SoundAction::Play);
        if (score.capped) {
            endGame(EndCause::Lost);
        }
    }
    if (phase == Phase::Closing) return;

    score.clears += 1;
    const Pace pace = nextPace(rules_, {rise.delay, rise.count}, score.clears, score.pieces, link.length);
    const bool paceChanged = pace.delay != rise.delay;
    rise.delay = pace.delay;
    rise.count = pace.count;
    if (paceChanged) tell(event::PaceChanged{rise.delay});
    jingleOn = false;
    labels.tick = link.clearTick;
    link.clearTick = 0;
    link.pending = false;
    handOver(T_CLEAR, T_POINTS);
    labels.phase = LabelPhase::Hold;
    // Pieces that dropped in may have made a chain.
    link.cause = LinkCause::Chain;
    checkLinks();
}

void Game::labelHoldStep() {
    if (labels.count == labels.length) {
        // The last frame of the hold shows the pieces without the labels.
        disarm(T_POINTS);
        score.newLongest = false;
        labels.phase = LabelPhase::Blink;
        labels.count = 0;
    } else {
        labels.tick += 1;
        labels.count += 1;
    }
    tell(event::LabelsHeld{});
}

}  // namespace vh

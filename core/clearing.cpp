// The link's blink and clear, the points, the all-clear bonus, the pace, and
// the hold of the floating labels afterwards.

#include "core/game.h"
#include "core/scoring.h"

namespace vh {

namespace {
constexpr int BONUS_X = 35;  // five digits, 55 pixels, centred in 125
constexpr int BONUS_Y = 67;
constexpr int LABEL_HOLD = 50;
constexpr int BONUS_HOLD = 100;
}  // namespace

void Game::addPoints() {
    SHOW_RECORDS = 0;
    TOTAL_SCORE += POINTS;
    if (TOTAL_SCORE > SCORE_CAP - 1) {
        TOTAL_SCORE = SCORE_CAP;
        SCORE_CAPPED = 1;
    }
}

void Game::clearStep() {
    FLOAT_PHASE = 0;
    view_->frame(Frame::Blink);
    riseLabels();

    // Ticks 0 to 149 only blink; the tick that finds 150 clears.
    if (CLEAR_TICK != CLEAR_TICKS) {
        CLEAR_TICK += 1;
        return;
    }

    for (int c = 1; c <= COLS; ++c)
        for (int r = 1; r <= ROWS; ++r) {
            if (isPiece(LINK(r, c))) {
                BOARD(r, c) = CELL_EMPTY;
                LINK(r, c) = CELL_NONE;
            }
            // A piece that floated over the link drops into its cell.
            if (OVER(r, c) != CELL_NONE) {
                BOARD(r, c) = OVER(r, c);
                DROPPED(r, c) = OVER(r, c);
                OVER(r, c) = CELL_NONE;
            }
        }
    view_->boardLaid();
    view_->frame(Frame::Cleared);
    riseLabels();

    addPoints();
    PANELS += LINKED;
    showPanels();
    stopJingle();  // the jingle ends with the link
    if (SCORE_CAPPED == 1) {
        endGame(EndCause::Lost);
    }
    if (ENDING != 0) return;

    bool anyPiece = false;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) anyPiece = anyPiece || isPiece(BOARD(r, c));
    if (anyPiece) {
        FLOAT_LENGTH = LABEL_HOLD;
    } else {
        POINTS = ALL_CLEAR_BONUS;
        POINTS_X = BONUS_X;
        POINTS_Y = BONUS_Y;
        addPoints();
        showPanels();
        FLOAT_LENGTH = BONUS_HOLD;
        playEffect(APP_DIR + se::BONUS, SoundAction::Play);
        if (SCORE_CAPPED == 1) {
            endGame(EndCause::Lost);
        }
    }
    if (ENDING != 0) return;

    CLEARS += 1;
    const Pace pace = nextPace({RISE_DELAY, RISE_COUNT}, CLEARS, PANELS, LINKED);
    RISE_DELAY = pace.delay;
    RISE_COUNT = pace.count;
    JINGLE_ON = 0;
    SHOWN_POINTS = 0;
    FLOAT_TICK = CLEAR_TICK;
    CLEAR_TICK = 0;
    LINK_PENDING = 0;
    handOver(T_CLEAR, T_POINTS);
    FLOAT_PHASE = 1;
    // Pieces that dropped in may have made a chain.
    CHECK_CAUSE = 2;
    checkLinks();
}

void Game::labelHoldStep() {
    if (FLOAT_COUNT == FLOAT_LENGTH) {
        // The last frame of the hold shows the pieces without the labels.
        disarm(T_POINTS);
        NEW_MAX = 0;
        FLOAT_PHASE = 0;
        FLOAT_COUNT = 0;
    } else {
        FLOAT_TICK += 1;
        FLOAT_COUNT += 1;
    }
    view_->frame(Frame::Move);
    // The labels keep rising.
    riseLabels();
}

}  // namespace vh

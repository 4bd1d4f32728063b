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
    composeBackground();
    drawLinkBlink();
    if (BLINK_FRAME != 0) drawRowBlink();
    drawCursor();
    if (SWAPPING == 1) drawSwapFrame();
    drawFloatingPieces();
    HOLD_LABELS = 0;
    FLOAT_PHASE = 0;
    drawLabels();
    tintDanger();
    present();
    platform.show(screen);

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
            BitBlt(boardLayer, CELL_W * (c - 1), CELL_H * (r - 1), CELL_W, CELL_H, pictures(BOARD(r, c)), 0, 0,
                   Rop::SRCCOPY);
        }
    composeBackground();
    drawCursor();
    if (SWAP_FRAME_NO != 0) drawSwapFrame();
    drawTopLayers(0);

    addPoints();
    PANELS += LINKED;
    drawPanels();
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
        drawPanels();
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
    drawBaseLayers();
    if (SWAPPING == 1) drawSwapFrame();
    drawFloatingPieces();
    if (FLOAT_COUNT == FLOAT_LENGTH) {
        disarm(T_POINTS);
        NEW_MAX = 0;
        FLOAT_PHASE = 0;
        FLOAT_COUNT = 0;
    } else {
        FLOAT_TICK += 1;
        FLOAT_COUNT += 1;
        // The labels keep rising.
        HOLD_LABELS = 0;
        drawLabels();
    }
    tintDanger();
    present();
    platform.show(screen);
}

}  // namespace vh

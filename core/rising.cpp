// The rise: wait, scroll the board up one row, generate the next row, slide
// it in from the right, blink it, and look for links.

#include "core/game.h"
#include "core/row_generation.h"

namespace vh {

void Game::riseTick() {
    // The board waits while a link is pending.
    if (LINK_PENDING != 0) return;
    if (RISE_COUNT != RISE_DELAY) {
        RISE_COUNT += 1;
        return;
    }
    // A swap animating in the top row would be pushed out under it.
    if (SWAP_ROW == 1 && SWAPPING == 1) return;
    RISING = 1;
    handOver(T_RISE, T_SCROLL);
    RISE_COUNT = 0;
}

void Game::scrollStep() {
    if (SCROLL_Y == 0) {
        SCROLLING = 1;
        SCROLL_STEP = 3;
    }
    SCROLL_Y += SCROLL_STEP;
    view_->boardScrolled();
    // The cursor in the top row stays put; below it, it moves with the board.
    if (CUR_ROW > 1) CUR_Y -= SCROLL_STEP;
    if (SWAP_ROW > 1) SWAP_Y -= SCROLL_STEP;

    view_->frame(Frame::Scroll);

    if (SCROLL_Y != CELL_H) return;
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 0; r <= ROWS - 1; ++r) BOARD(r, c) = BOARD(r + 1, c);
        BOARD(ROWS, c) = CELL_EMPTY;
    }
    for (int c = 1; c <= COLS; ++c)
        if (isPiece(BOARD(0, c))) {
            // A piece pushed over the top: the game is lost, and the cursor
            // and the link stay as they were.
            endGame(EndCause::Lost);
            return;
        }
    // The link moves up with the board; floating pieces keep their rows.
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 1; r <= ROWS - 1; ++r) LINK(r, c) = LINK(r + 1, c);
        LINK(ROWS, c) = CELL_NONE;
    }
    if (CUR_ROW >= 2 && CUR_ROW <= ROWS) CUR_ROW -= 1;
    if (SWAP_ROW >= 2 && SWAP_ROW <= ROWS) SWAP_ROW -= 1;
    disarm(T_SCROLL);
    SCROLL_Y = 0;
    BUILD_LEFT = COLS;
    arm(T_BUILD);
}

void Game::buildStep() {
    RandomDraws draws(rng, platform);
    const RowBuild row{NEXT_ROW, EMPTY_RUN, COIN};
    generateCell(row, COLS + 1 - BUILD_LEFT, draws);
    if (BUILD_LEFT != 1) {
        BUILD_LEFT -= 1;
        return;
    }
    mendRow(row, draws);
    view_->rowBuilt();
    BUILD_LEFT = COLS;
    handOver(T_BUILD, T_SLIDE);
}

void Game::slideStep() {
    // The row enters from the right, one cell a tick.
    view_->rowSlid();
    view_->frame(Frame::Slide);

    if (BUILD_LEFT != 1) {
        BUILD_LEFT -= 1;
        return;
    }
    for (int k = 1; k <= COLS; ++k) BOARD(ROWS, k) = NEXT_ROW(k);
    view_->rowLanded();
    BLINK_MASK.fill(1);
    BUILD_LEFT = 0;
    SCROLLING = 0;
    RISING = 0;
    handOver(T_SLIDE, T_BLINK);
}

void Game::rowBlinkStep() {
    view_->frame(Frame::RowBlink);

    if (BLINK_FRAME != 28) {
        BLINK_FRAME += 1;
        return;
    }
    BLINK_FRAME = 0;
    CHECK_CAUSE = 1;
    LINK_PENDING = 1;  // checkLinks takes it back when there is no link
    checkLinks();
    handOver(T_BLINK, T_RISE);
}

}  // namespace vh

// The rise: wait, scroll the board up one row, generate the next row, slide
// it in from the right, blink it, and look for links.

#include "core/game.h"
#include "core/row_generation.h"

namespace vh {

void Game::riseTick() {
    // The board waits while a link is pending.
    if (link.pending) return;
    if (rise.count != rise.delay) {
        rise.count += 1;
        return;
    }
    // A swap animating in the top row would be pushed out under it.
    if (swap.row == 1 && swap.active) return;
    rise.active = true;
    handOver(T_RISE, T_SCROLL);
    rise.count = 0;
}

void Game::scrollStep() {
    if (rise.scrolled == 0) rise.scrolling = true;
    rise.scrolled += 1;
    tell(event::BoardScrolled{rise.scrolled});

    if (rise.scrolled != SCROLL_STEPS) return;
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 0; r <= ROWS - 1; ++r) board(r, c) = board(r + 1, c);
        board(ROWS, c) = CELL_EMPTY;
    }
    for (int c = 1; c <= COLS; ++c)
        if (isPiece(board(0, c))) {
            // A piece pushed over the top: the game is lost, and the cursor
            // and the link stay as they were.
            endGame(EndCause::Lost);
            return;
        }
    // The link moves up with the board; floating pieces keep their rows.
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 1; r <= ROWS - 1; ++r) link.cells(r, c) = link.cells(r + 1, c);
        link.cells(ROWS, c) = CELL_NONE;
    }
    if (cursor.row >= 2 && cursor.row <= ROWS) cursor.row -= 1;
    if (swap.row >= 2 && swap.row <= ROWS) swap.row -= 1;
    tell(event::BoardRose{});
    disarm(T_SCROLL);
    rise.scrolled = 0;
    rise.buildLeft = COLS;
    arm(T_BUILD);
}

void Game::buildStep() {
    RandomDraws draws(rng, kind_.clockStirsRows() ? now_ : 0);
    generateCell(rise, COLS + 1 - rise.buildLeft, draws);
    if (rise.buildLeft != 1) {
        rise.buildLeft -= 1;
        return;
    }
    mendRow(rise, draws);
    tell(event::RowBuilt{});
    rise.buildLeft = COLS;
    handOver(T_BUILD, T_SLIDE);
}

void Game::slideStep() {
    // The row enters from the right, one cell a tick.
    tell(event::RowSlid{});

    if (rise.buildLeft != 1) {
        rise.buildLeft -= 1;
        return;
    }
    for (int k = 1; k <= COLS; ++k) board(ROWS, k) = rise.nextRow(k);
    rise.blinkMask.fill(1);
    rise.buildLeft = 0;
    rise.scrolling = false;
    rise.active = false;
    handOver(T_SLIDE, T_BLINK);
    tell(event::RowArrived{});
}

void Game::rowBlinkStep() {
    tell(event::RowBlinked{});

    if (rise.blinkFrame != rules_.rowBlinkFrames) {
        rise.blinkFrame += 1;
        return;
    }
    rise.blinkFrame = 0;
    link.cause = LinkCause::NewRow;
    link.pending = true;  // checkLinks takes it back when there is no link
    checkLinks();
    handOver(T_BLINK, T_RISE);
}

}  // namespace vh

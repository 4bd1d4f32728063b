// The steps from which every board frame is built, and their two groups.

#include "core/game.h"
#include "render/blink.h"

namespace vh {

void Game::fillEmptyCells(Surface& surface) {
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c)
            BitBlt(surface, (c - 1) * CELL_W, (r - 1) * CELL_H, CELL_W, CELL_H, pictures(CELL_EMPTY), 0, 0, Rop::SRCCOPY);
}

void Game::composeBackground() {
    BitBlt(backScreen, 0, 0, BOARD_W, BOARD_H, boardLayer, 0, 0, Rop::SRCCOPY);
    // The running swap's two cells show empty; SWAP_FRAME draws their values moving.
    if (SWAPPING == 1) {
        BitBlt(backScreen, SWAP_X, SWAP_Y, CELL_W, CELL_H, pictures(CELL_EMPTY), 0, 0, Rop::SRCCOPY);
        BitBlt(backScreen, SWAP_X, SWAP_Y + CELL_H, CELL_W, CELL_H, pictures(CELL_EMPTY), 0, 0, Rop::SRCCOPY);
    }
}

void Game::drawLinkBlink() {
    const bool odd = CLEAR_TICK % 2 != 0;
    const int sweep = sweepColumn(CLEAR_TICK);
    const Surface& sparkle = pictures(sparklePicture(CLEAR_TICK));
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 1; r <= ROWS; ++r) {
            const Code v = LINK(r, c);
            if (!isPiece(v)) continue;
            // The link moves up with the board while it scrolls.
            const int x = cellX(c), y = cellY(r) - SCROLL_Y;
            if (!odd) {
                BitBlt(backScreen, x, y, CELL_W, CELL_H, pictures(CELL_EMPTY), 0, 0, Rop::SRCCOPY);
                continue;
            }
            AndDraw(backScreen, x, y, CELL_W, CELL_H, pictures(v));
            if (c == sweep) BitBlt(backScreen, x, y, CELL_W, CELL_H, sparkle, 0, 0, Rop::SRCAND);
        }
    }
}

void Game::drawRowBlink() {
    // Row 10 only, and without the scroll offset.
    constexpr int y = cellY(ROWS);
    switch (rowBlink(BLINK_FRAME)) {
        case RowBlink::Off:
            for (int c = 1; c <= COLS; ++c)
                if (BLINK_MASK(c) == 1)
                    BitBlt(backScreen, cellX(c), y, CELL_W, CELL_H, pictures(CELL_EMPTY), 0, 0, Rop::SRCCOPY);
            break;
        case RowBlink::On:
            for (int c = 1; c <= COLS; ++c)
                BitBlt(backScreen, cellX(c), y, CELL_W, CELL_H, pictures(BOARD(ROWS, c)), 0, 0, Rop::SRCCOPY);
            break;
        case RowBlink::Nothing: break;
    }
}

void Game::drawCursor() {
    BitBlt(backScreen, CUR_X, CUR_Y, CELL_W, 2 * CELL_H, pictures(pic::CURSOR), 0, 0, Rop::SRCAND);
}

void Game::drawFloatingPieces() {
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 1; r <= ROWS; ++r) {
            const Code v = OVER(r, c);
            if (v == CELL_NONE) continue;
            // The running swap draws the values of its own two cells.
            if (SWAPPING == 1 && c == SWAP_COL && (r == SWAP_ROW || r == SWAP_ROW + 1)) continue;
            // Floating pieces keep their rows while the board scrolls.
            const int x = cellX(c), y = cellY(r);
            MaskedDraw(backScreen, x - 2, y - 2, CELL_W - 2, CELL_H - 2, pictures(v), pictures(v + 1), 1, 1);
            AndDraw(backScreen, x - 3, y - 3, CELL_W, CELL_H, pictures(pic::BRACKETS));
        }
    }
}

void Game::tintDanger() {
    tint.fill(colour::Black);
    bool danger = false;
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= COLS; ++c) danger = danger || isPiece(BOARD(r, c));
    if (danger) tint.fill(colour::White);
    BitBlt(backScreen, 0, 0, BOARD_W, BOARD_H, tint, 0, 0, Rop::SRCINVERT);
}

void Game::present() { BitBlt(screen, 0, 0, BOARD_W, BOARD_H, backScreen, 0, 0, Rop::SRCCOPY); }

void Game::drawBaseLayers() {
    composeBackground();
    if (CLEAR_TICK != 0) drawLinkBlink();
    if (BLINK_FRAME != 0) drawRowBlink();
    drawCursor();
}

void Game::drawTopLayers(int h) {
    drawFloatingPieces();
    HOLD_LABELS = h;
    drawLabels();
    tintDanger();
    present();
    platform.show(screen);
}

}  // namespace vh

// The background layer: the cells as they lie, scrolled with the board during
// a rise, with the new row sliding in. Each frame starts from it.

#include "render/painter.h"

namespace vh {

void Painter::boardLaid() {
    for (int c = 1; c <= COLS; ++c)
        for (int r = 1; r <= ROWS; ++r)
            BitBlt(boardLayer, cellX(c), cellY(r), CELL_W, CELL_H, pictures(game_.board(r, c)), 0, 0, Rop::SRCCOPY);
}

void Painter::cellLaid(int x, int y, Code v) {
    BitBlt(boardLayer, x, y, CELL_W, CELL_H, pictures(v), 0, 0, Rop::SRCCOPY);
}

void Painter::boardScrolled() {
    const int step = game_.rise.scrollStep, scrolled = game_.rise.scrollY;
    BitBlt(boardLayer, 0, 0, BOARD_W, BOARD_H - scrolled, boardLayer, 0, step, Rop::SRCCOPY);
    BitBlt(boardLayer, 0, BOARD_H - scrolled, BOARD_W, scrolled, pictures(pic::INCOMING_STRIP), 0, 0, Rop::SRCCOPY);
}

void Painter::rowBuilt() {
    for (int k = 1; k <= COLS; ++k)
        BitBlt(pictures(pic::NEXT_ROW), cellX(k), 0, CELL_W, CELL_H, pictures(game_.rise.nextRow(k)), 0, 0, Rop::SRCCOPY);
}

void Painter::rowSlid() {
    // The row enters from the right, one cell a tick.
    const int w = BOARD_W - CELL_W * game_.rise.buildLeft;
    BitBlt(boardLayer, BOARD_W - CELL_W - w, BOTTOM_Y, w + CELL_W, CELL_H, pictures(pic::NEXT_ROW), 0, 0, Rop::SRCCOPY);
}

void Painter::rowLanded() {
    for (int k = 1; k <= COLS; ++k)
        BitBlt(boardLayer, cellX(k), BOTTOM_Y, CELL_W, CELL_H, pictures(game_.rise.nextRow(k)), 0, 0, Rop::SRCCOPY);
}

void Painter::freshBoard() {
    fillEmptyCells(boardLayer);
    BitBlt(backScreen, 0, 0, BOARD_W, BOARD_H, boardLayer, 0, 0, Rop::SRCCOPY);
    drawCursor();
    platform_.show(screen);
}

}  // namespace vh

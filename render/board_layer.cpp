// The background layer: the cells as they lie, scrolled with the board during
// a rise, with the new row sliding in. Each frame starts from it.

#include "render/board_place.h"
#include "render/painter.h"

namespace vh {

void Painter::boardLaid() {
    for (int c = 1; c <= COLS; ++c)
        for (int r = 1; r <= ROWS; ++r)
            blit(boardLayer, cellX(c), cellY(r), CELL_W, CELL_H, pictures(shown_.board(r, c)), 0, 0, Rop::Copy);
}

void Painter::swapLaid(int col, int row) {
    for (int r : {row, row + 1})
        if (shown_.link.cells(r, col) == CELL_NONE) cellLaid(r, col);
}

void Painter::cellLaid(int r, int c) {
    blit(boardLayer, cellX(c), cellY(r) - scrollY(shown_), CELL_W, CELL_H, pictures(shown_.board(r, c)), 0, 0,
         Rop::Copy);
}

void Painter::boardScrolled() {
    const int scrolled = scrollY(shown_);
    blit(boardLayer, 0, 0, BOARD_W, BOARD_H - scrolled, boardLayer, 0, SCROLL_PIXELS, Rop::Copy);
    blit(boardLayer, 0, BOARD_H - scrolled, BOARD_W, scrolled, pictures(pic::INCOMING_STRIP), 0, 0, Rop::Copy);
}

void Painter::rowBuilt() {
    for (int k = 1; k <= COLS; ++k)
        blit(pictures(pic::NEXT_ROW), cellX(k), 0, CELL_W, CELL_H, pictures(shown_.rise.nextRow(k)), 0, 0, Rop::Copy);
}

void Painter::rowSlid() {
    // The row enters from the right, one cell a tick.
    const int w = BOARD_W - CELL_W * shown_.rise.buildLeft;
    blit(boardLayer, BOARD_W - CELL_W - w, BOTTOM_Y, w + CELL_W, CELL_H, pictures(pic::NEXT_ROW), 0, 0, Rop::Copy);
}

void Painter::rowLanded() {
    for (int k = 1; k <= COLS; ++k)
        blit(boardLayer, cellX(k), BOTTOM_Y, CELL_W, CELL_H, pictures(shown_.rise.nextRow(k)), 0, 0, Rop::Copy);
}

void Painter::freshBoard() {
    fillEmptyCells(boardLayer);
    blit(backScreen, 0, 0, BOARD_W, BOARD_H, boardLayer, 0, 0, Rop::Copy);
    drawCursor();
    screen_.show(screen);
}

}  // namespace vh

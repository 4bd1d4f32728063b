// The steps from which every board frame is built, and their two groups.

#include "core/module1.h"
#include "render/blink.h"

namespace vh {

void Module1::FILL_EMPTY_CELLS(Surface& surface) {
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c)
            BitBlt(surface, (c - 1) * CELL_W, (r - 1) * CELL_H, CELL_W, CELL_H, Picture2(CELL_EMPTY), 0, 0, Rop::SRCCOPY);
}

namespace {
constexpr int cellX(int c) { return (c - 1) * CELL_W; }
constexpr int cellY(int r) { return (r - 1) * CELL_H; }
}  // namespace

void Module1::COMPOSE() {
    BitBlt(Picture1(1), 0, 0, BOARD_W, BOARD_H, Picture1(2), 0, 0, Rop::SRCCOPY);
    // The running swap's two cells show empty; SWAP_FRAME draws their values moving.
    if (SWAPPING == 1) {
        BitBlt(Picture1(1), SWAP_X, SWAP_Y, CELL_W, CELL_H, Picture2(CELL_EMPTY), 0, 0, Rop::SRCCOPY);
        BitBlt(Picture1(1), SWAP_X, SWAP_Y + CELL_H, CELL_W, CELL_H, Picture2(CELL_EMPTY), 0, 0, Rop::SRCCOPY);
    }
}

void Module1::LINK_BLINK() {
    const bool odd = CLEAR_TICK % 2 != 0;
    const int sweep = sweepColumn(CLEAR_TICK);
    const Surface& sparkle = Picture2(sparklePicture(CLEAR_TICK));
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 1; r <= ROWS; ++r) {
            const Code v = LINK(r, c);
            if (!isPiece(v)) continue;
            // The link moves up with the board while it scrolls.
            const int x = cellX(c), y = cellY(r) - SCROLL_Y;
            if (!odd) {
                BitBlt(Picture1(1), x, y, CELL_W, CELL_H, Picture2(CELL_EMPTY), 0, 0, Rop::SRCCOPY);
                continue;
            }
            AndDraw(Picture1(1), x, y, CELL_W, CELL_H, Picture2(v));
            if (c == sweep) BitBlt(Picture1(1), x, y, CELL_W, CELL_H, sparkle, 0, 0, Rop::SRCAND);
        }
    }
}

void Module1::ROW_BLINK() {
    // Row 10 only, and without the scroll offset.
    constexpr int y = cellY(ROWS);
    switch (rowBlink(BLINK_FRAME)) {
        case RowBlink::Off:
            for (int c = 1; c <= COLS; ++c)
                if (BLINK_MASK(c) == 1)
                    BitBlt(Picture1(1), cellX(c), y, CELL_W, CELL_H, Picture2(CELL_EMPTY), 0, 0, Rop::SRCCOPY);
            break;
        case RowBlink::On:
            for (int c = 1; c <= COLS; ++c)
                BitBlt(Picture1(1), cellX(c), y, CELL_W, CELL_H, Picture2(BOARD(ROWS, c)), 0, 0, Rop::SRCCOPY);
            break;
        case RowBlink::Nothing: break;
    }
}

void Module1::DRAW_CURSOR() {
    BitBlt(Picture1(1), CUR_X, CUR_Y, CELL_W, 2 * CELL_H, Picture2(pic::CURSOR), 0, 0, Rop::SRCAND);
}

void Module1::DRAW_OVERLAY() {
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 1; r <= ROWS; ++r) {
            const Code v = OVER(r, c);
            if (v == CELL_NONE) continue;
            // The running swap draws the values of its own two cells.
            if (SWAPPING == 1 && c == SWAP_COL && (r == SWAP_ROW || r == SWAP_ROW + 1)) continue;
            // Floating pieces keep their rows while the board scrolls.
            const int x = cellX(c), y = cellY(r);
            MaskedDraw(Picture1(1), x - 2, y - 2, CELL_W - 2, CELL_H - 2, Picture2(v), Picture2(v + 1), 1, 1);
            AndDraw(Picture1(1), x - 3, y - 3, CELL_W, CELL_H, Picture2(pic::BRACKETS));
        }
    }
}

void Module1::DANGER_TINT() {
    Picture4.fill(colour::Black);
    bool danger = false;
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= COLS; ++c) danger = danger || isPiece(BOARD(r, c));
    if (danger) Picture4.fill(colour::White);
    BitBlt(Picture1(1), 0, 0, BOARD_W, BOARD_H, Picture4, 0, 0, Rop::SRCINVERT);
}

void Module1::PRESENT() { BitBlt(Picture1(0), 0, 0, BOARD_W, BOARD_H, Picture1(1), 0, 0, Rop::SRCCOPY); }

void Module1::BASE_LAYERS() {
    COMPOSE();
    if (CLEAR_TICK != 0) LINK_BLINK();
    if (BLINK_FRAME != 0) ROW_BLINK();
    DRAW_CURSOR();
}

void Module1::TOP_LAYERS(int h) {
    DRAW_OVERLAY();
    HOLD_LABELS = h;
    DRAW_LABELS();
    DANGER_TINT();
    PRESENT();
    platform.show(Picture1(0));
}

}  // namespace vh

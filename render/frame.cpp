// The layers from which every board frame is built, and their order.

#include "render/blink.h"
#include "render/board_place.h"
#include "render/painter.h"

namespace vh {

Painter::Painter(const GameState& shown, const Rules& rules, Screen& screen, Surfaces surfaces)
    : Surfaces(std::move(surfaces)), shown_(shown), rules_(rules), screen_(screen) {}

void Painter::fillEmptyCells(Surface& surface) {
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c)
            blit(surface, cellX(c), cellY(r), CELL_W, CELL_H, pictures(CELL_EMPTY), 0, 0, Rop::Copy);
}

void Painter::frame(Frame kind) {
    const GameState& g = shown_;
    // A scroll shows neither blink, and a cleared link has none left; the new
    // row's frames show the link's blink as it runs, and a link's frame the
    // row's.
    const bool moving = kind == Frame::Move || kind == Frame::Hold;
    const bool linkBlink = kind == Frame::Blink || ((kind == Frame::Slide || kind == Frame::RowBlink || moving) &&
                                                    g.link.clearTick != 0);
    const bool rowBlink = kind == Frame::RowBlink || ((kind == Frame::Blink || moving) && g.rise.blinkFrame != 0);
    composeBackground();
    if (linkBlink) drawLinkBlink();
    if (rowBlink) drawRowBlink();
    drawCursor();
    drawSwapFrame();
    drawFloatingPieces();
    drawLabels();
    tintDanger();
    present();
    screen_.show(screen);
    // The labels rise after the frames of the blink and of the hold, from the next frame on.
    if (kind == Frame::Blink || kind == Frame::Cleared || kind == Frame::Hold) riseLabels();
}

void Painter::composeBackground() {
    const GameState& g = shown_;
    blit(backScreen, 0, 0, BOARD_W, BOARD_H, boardLayer, 0, 0, Rop::Copy);
    // The running swap's two cells show empty; its frames draw their values moving.
    if (g.swap.active) {
        const BoardPlace at = swapPlace(g);
        blit(backScreen, at.x, at.y, CELL_W, CELL_H, pictures(CELL_EMPTY), 0, 0, Rop::Copy);
        blit(backScreen, at.x, at.y + CELL_H, CELL_W, CELL_H, pictures(CELL_EMPTY), 0, 0, Rop::Copy);
    }
}

void Painter::drawLinkBlink() {
    const GameState& g = shown_;
    const bool odd = g.link.clearTick % 2 != 0;
    const int sweep = sweepColumn(g.link.clearTick);
    const Surface& sparkle = pictures(sparklePicture(g.link.clearTick));
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 1; r <= ROWS; ++r) {
            const Code v = g.link.cells(r, c);
            if (!isPiece(v)) continue;
            // The link moves up with the board while it scrolls.
            const int x = cellX(c), y = cellY(r) - scrollY(g);
            if (!odd) {
                blit(backScreen, x, y, CELL_W, CELL_H, pictures(CELL_EMPTY), 0, 0, Rop::Copy);
                continue;
            }
            drawAnd(backScreen, x, y, CELL_W, CELL_H, pictures(v));
            if (c == sweep) blit(backScreen, x, y, CELL_W, CELL_H, sparkle, 0, 0, Rop::And);
        }
    }
}

void Painter::drawRowBlink() {
    const GameState& g = shown_;
    // Row 10 only, and without the scroll offset.
    constexpr int y = BOTTOM_Y;
    switch (rowBlink(g.rise.blinkFrame)) {
        case RowBlink::Off:
            for (int c = 1; c <= COLS; ++c)
                if (g.rise.blinkMask(c))
                    blit(backScreen, cellX(c), y, CELL_W, CELL_H, pictures(CELL_EMPTY), 0, 0, Rop::Copy);
            break;
        case RowBlink::On:
            for (int c = 1; c <= COLS; ++c)
                blit(backScreen, cellX(c), y, CELL_W, CELL_H, pictures(g.board(ROWS, c)), 0, 0, Rop::Copy);
            break;
        case RowBlink::Nothing: break;
    }
}

void Painter::drawCursor() {
    const BoardPlace at = cursorPlace(shown_);
    blit(backScreen, at.x, at.y, CELL_W, 2 * CELL_H, pictures(pic::CURSOR), 0, 0, Rop::And);
}

void Painter::drawFloatingPieces() {
    const GameState& g = shown_;
    for (int c = 1; c <= COLS; ++c) {
        for (int r = 1; r <= ROWS; ++r) {
            const Code v = g.floating(r, c);
            if (v == CELL_NONE) continue;
            // The running swap draws the values of its own two cells.
            if (g.swap.active && c == g.swap.col && (r == g.swap.row || r == g.swap.row + 1)) continue;
            // Floating pieces keep their rows while the board scrolls.
            const int x = cellX(c), y = cellY(r);
            drawMasked(backScreen, x - 2, y - 2, CELL_W - 2, CELL_H - 2, pictures(v), pictures(v + 1), 1, 1);
            drawAnd(backScreen, x - 3, y - 3, CELL_W, CELL_H, pictures(pic::BRACKETS));
        }
    }
}

void Painter::tintDanger() {
    tint.fill(colour::Black);
    bool danger = false;
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= COLS; ++c) danger = danger || isPiece(shown_.board(r, c));
    if (danger) tint.fill(colour::White);
    blit(backScreen, 0, 0, BOARD_W, BOARD_H, tint, 0, 0, Rop::Xor);
}

void Painter::present() { blit(screen, 0, 0, BOARD_W, BOARD_H, backScreen, 0, 0, Rop::Copy); }

}  // namespace vh

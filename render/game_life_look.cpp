// What the life of a game looks like beyond its board frames: the curtains,
// the lost board, the pause, and the buttons of the strip.

#include "core/strip.h"
#include "render/painter.h"

namespace vh {

using namespace pic;

namespace {

// The pause label, centred on the board: 37.5 and 67.5 rounded to the even neighbour.
constexpr int PAUSE_LABEL_X = 38, PAUSE_LABEL_Y = 68;
constexpr int PAUSE_LABEL_W = 50, PAUSE_LABEL_H = 15;

}  // namespace

void Painter::curtainStep() {
    const GameState& g = shown_;
    // The strip's top: the opening one's last revealed row, the closing one's next covered.
    const int y = g.curtain.rows * CELL_H;
    if (!g.curtain.closing) {
        // Opening: the fresh board is revealed top to bottom, one row a step.
        blit(screen, 0, y - CELL_H, BOARD_W, CELL_H, backScreen, 0, y - CELL_H, Rop::Copy);
    } else if (g.endMode == EndMode::Lost) {
        // Plates laid over the inverted board, the bottom row with gaps.
        if (y == BOTTOM_Y)
            blit(screen, 0, y, BOARD_W, CELL_H, pictures(GAP_STRIP), 0, 0, Rop::Copy);
        else
            blit(screen, 0, y, BOARD_W, CELL_H, pictures(CURTAIN_STRIP), 0, 0, Rop::Xor);
    } else {
        blit(screen, 0, y, BOARD_W, CELL_H, pictures(PLATE_STRIP), 0, 0, Rop::Copy);
    }
    screen_.show(screen);
}

void Painter::endLabel() {
    blit(screen, 0, BOTTOM_Y, BOARD_W, CELL_H, pictures(shown_.score.capped ? CAPPED_STRIP : GAME_OVER_STRIP), 0,
           0, Rop::Copy);
    screen_.show(screen);
}

void Painter::lostBoard() {
    blit(screen, 0, 0, BOARD_W, BOARD_H, boardLayer, 0, 0, Rop::Copy);
    tint.fill(colour::White);
    blit(screen, 0, 0, BOARD_W, BOARD_H, tint, 0, 0, Rop::Xor);
    screen_.show(screen);
}

void Painter::boardHidden() {
    blit(pauseSnapshot, 0, 0, BOARD_W, BOARD_H, screen, 0, 0, Rop::Copy);
    fillEmptyCells(screen);
    drawMasked(screen, PAUSE_LABEL_X, PAUSE_LABEL_Y, PAUSE_LABEL_W, PAUSE_LABEL_H, pictures(PAUSE_LABEL),
               pictures(PAUSE_LABEL_MASK));
    screen_.show(screen);
}

void Painter::boardShownAgain() {
    blit(screen, 0, 0, BOARD_W, BOARD_H, pauseSnapshot, 0, 0, Rop::Copy);
    screen_.show(screen);
}

void Painter::button(Button b) {
    struct Look {
        int picture, mask;
        strip::Zone zone;
    };
    if (b == Button::RecordsUp || b == Button::RecordsDown) {
        const PictureSize size = pictureSize(RECORDS);
        const int face = b == Button::RecordsUp ? RECORDS_UP : RECORDS_DOWN;
        drawMasked(pictures(RECORDS), 0, 0, size.w, size.h, pictures(face), pictures(BUTTON_MASK));
        screen_.show(pictures(RECORDS));
        return;
    }
    Look look{};
    switch (b) {
        case Button::StartUp: look = {START_UP, START_MASK, strip::MIDDLE}; break;
        case Button::StartDown: look = {START_DOWN, START_MASK, strip::MIDDLE}; break;
        case Button::StopUp: look = {STOP_UP, BUTTON_MASK, strip::LEFT}; break;
        case Button::StopDown: look = {STOP_DOWN, BUTTON_MASK, strip::LEFT}; break;
        case Button::PauseReady: look = {PAUSE_READY, BUTTON_MASK, strip::RIGHT}; break;
        case Button::PauseLit: look = {PAUSE_LIT, BUTTON_MASK, strip::RIGHT}; break;
        case Button::PauseOff: look = {PAUSE_OFF, BUTTON_MASK, strip::RIGHT}; break;
        case Button::RecordsUp:
        case Button::RecordsDown: break;
    }
    drawMasked(pictures(STRIP), look.zone.x, 0, look.zone.w, strip::H, pictures(look.picture), pictures(look.mask));
    screen_.show(pictures(STRIP));
}

}  // namespace vh

// The look of the window before the first game: empty cells under plates,
// the panel titles, the strip with start and quit up and pause
// unavailable, and the records button up (the panels show their zeros).

#include "core/strip.h"
#include "render/layout.h"
#include "render/painter.h"

namespace vh {

namespace L = layout;
using namespace pic;

void Painter::idle() {
    forgetLabels();
    // Board layers: empty cells everywhere, copied through to the screen.
    fillEmptyCells(boardLayer);
    blit(backScreen, 0, 0, BOARD_W, BOARD_H, boardLayer, 0, 0, Rop::Copy);
    blit(screen, 0, 0, BOARD_W, BOARD_H, backScreen, 0, 0, Rop::Copy);

    // Panel titles, on the window's own image.
    const PictureSize title = pictureSize(SCORE_TITLE);
    drawMasked(windowImage, L::SCORE_TITLE_X, L::SCORE_TITLE_Y, title.w, title.h, pictures(SCORE_TITLE),
               pictures(TITLE_MASK));
    drawMasked(windowImage, L::PIECES_TITLE_X, L::PIECES_TITLE_Y, title.w, title.h, pictures(PIECES_TITLE),
               pictures(TITLE_MASK));

    // The strip over the window's image under it.
    Surface& bar = pictures(STRIP);
    blit(bar, 0, 0, bar.width(), bar.height(), windowImage, L::STRIP_X, L::STRIP_Y, Rop::Copy);
    drawMasked(bar, strip::MIDDLE.x, 0, strip::MIDDLE.w, strip::H, pictures(START_UP), pictures(START_MASK));
    drawMasked(bar, strip::LEFT.x, 0, strip::LEFT.w, strip::H, pictures(STOP_UP), pictures(BUTTON_MASK));
    drawMasked(bar, strip::RIGHT.x, 0, strip::RIGHT.w, strip::H, pictures(PAUSE_OFF), pictures(BUTTON_MASK));
    screen_.show(bar);

    Surface& button = pictures(RECORDS);
    const PictureSize size = pictureSize(RECORDS);
    blit(button, 0, 0, size.w, size.h, windowImage, L::RECORDS_X, L::RECORDS_Y, Rop::Copy);
    drawMasked(button, 0, 0, size.w, size.h, pictures(RECORDS_UP), pictures(BUTTON_MASK));
    screen_.show(button);

    // Plates over the board; the eleventh row lies below it.
    for (int y = 0; y <= BOARD_H; y += CELL_H)
        blit(screen, 0, y, BOARD_W, CELL_H, pictures(PLATE_STRIP), 0, 0, Rop::Copy);
}

}  // namespace vh

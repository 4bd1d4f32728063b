/*
 * Gives each entry of the picture set its width and height, and builds every surface of the main
 * window. The board-sized layers start white, the frame is four pixels larger in each dimension,
 * and the window image is light grey. Only the run-time pictures get a size and colour here; the
 * stored ones stay empty until they are loaded.
 */
#include "render/picture_set.h"

#include "core/game_state.h"
#include "render/layout.h"

namespace vh {

PictureSize pictureSize(int k) {
    switch (k) {
        case 0: return {25, 30};
        case 12: case 13: case 30: case 37: case 38: case 42: case 43: return {125, 15};
        case 14: case 15: return {25, 15};
        case 16: case 17: case 18: return {110, 16};
        case 19: return {77, 16};
        case 20: return {44, 16};
        case 21: return {125, 19};
        case 22: case 23: case 24: return {75, 19};
        case 25: case 26: case 27: case 28: case 29: case 34: case 35: case 36: case 41: return {25, 19};
        case 31: case 32: case 33: return {50, 16};
        case 39: case 40: return {50, 15};
        default: return {CELL_W, CELL_H};  // cells, masks and brackets: 1 to 11
    }
}

Surfaces::Surfaces() {
    // The screen, back screen and board layer all start as identical white BOARD_W x BOARD_H
    // images.
    for (Surface* s : {&screen, &backScreen, &boardLayer}) *s = Surface(BOARD_W, BOARD_H, colour::White);
    screenFrame = Surface(BOARD_W + 4, BOARD_H + 4, colour::DarkGrey);
    pauseSnapshot = Surface(BOARD_W, BOARD_H, colour::White);
    tint = Surface(BOARD_W, BOARD_H, colour::White);
    for (int k : kRunTimePictures) {
        // The next row's picture starts white and the other run-time pictures dark grey, so each
        // shows its background before anything is drawn into it.
        const Colour background = k == pic::NEXT_ROW ? colour::White : colour::DarkGrey;
        pictures(k) = Surface(pictureSize(k).w, pictureSize(k).h, background);
    }
    windowImage = Surface(layout::CLIENT_W, layout::CLIENT_H, colour::LightGrey);
}

}  // namespace vh

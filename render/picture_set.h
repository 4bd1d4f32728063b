#pragma once
// The surfaces of the main window and the picture set Picture2(0..43).
// Picture2(k) is the picture of cell code k and Picture2(k + 1) its mask.

#include <array>

#include "core/grid.h"
#include "render/surface.h"

namespace vh {

constexpr int PICTURE_COUNT = 44;

// Pictures that ship with the program; the others are drawn at run time.
constexpr std::array<int, 39> kStoredPictures = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                 13, 14, 15, 16, 17, 18, 22, 23, 24, 25, 26, 27, 28,
                                                 29, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43};

struct PictureSize {
    int w;
    int h;
};

// Width and height of Picture2(k).
PictureSize pictureSize(int k);
bool isStoredPicture(int k);

constexpr int BACKGROUND_W = 162;
constexpr int BACKGROUND_H = 243;
constexpr int ICON_SIZE = 32;

using PictureSet = Array<Surface, 0, PICTURE_COUNT - 1>;

struct Surfaces {
    // 0 the screen, 1 the back screen, 2 the background layer; 125 x 150, white.
    Array<Surface, 0, 2> Picture1;
    // The frame around the screen, 129 x 154, dark grey.
    Surface Picture3;
    // The paused screen, and the tint of every frame; 125 x 150, white.
    Surface Picture4;
    // Stored pictures stay empty until loaded; the run-time ones start with
    // their background colour.
    PictureSet Picture2;
    // The main window's own kept image, from which the panels copy their
    // background; C0C0C0 until the Load handler draws into it.
    Surface Form1Image;

    Surfaces();
};

}  // namespace vh

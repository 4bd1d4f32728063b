#pragma once
// The surfaces of the main window and the picture set, entries 0 to 43.
// Entry k is the picture of cell code k and entry k + 1 its mask.

#include <array>

#include "core/grid.h"
#include "render/surface.h"

namespace vh {

constexpr int PICTURE_COUNT = 44;

struct PictureSize {
    int w;
    int h;
};

// Width and height of pictures(k).
PictureSize pictureSize(int k);

constexpr int BACKGROUND_W = 162;
constexpr int BACKGROUND_H = 243;
constexpr int ICON_SIZE = 32;

// Names for the entries of the picture set that are not cell codes.
namespace pic {
constexpr int CURSOR = 0;
constexpr int BRACKETS = 11;
constexpr int INCOMING_STRIP = 12, PLATE_STRIP = 13;
constexpr int LARGE_SPARKLE = 14, SMALL_SPARKLE = 15;
constexpr int RED_DIGITS = 16, BLUE_DIGITS = 17, DIGIT_MASK = 18;
constexpr int GLYPH_W = 11, GLYPH_H = 16;  // one digit of the strips 16 to 18
constexpr int SCORE_PANEL = 19, PIECES_PANEL = 20, STRIP = 21, RECORDS = 36;
constexpr int START_UP = 22, START_DOWN = 23, START_MASK = 24;
constexpr int STOP_UP = 25, STOP_DOWN = 26;
constexpr int PAUSE_READY = 27, PAUSE_LIT = 28, PAUSE_OFF = 41;
constexpr int BUTTON_MASK = 29;
constexpr int NEXT_ROW = 30;
constexpr int SCORE_TITLE = 31, PIECES_TITLE = 32, TITLE_MASK = 33;
constexpr int RECORDS_UP = 34, RECORDS_DOWN = 35;
constexpr int GAP_STRIP = 37, CURTAIN_STRIP = 38;
constexpr int PAUSE_LABEL = 39, PAUSE_LABEL_MASK = 40;
constexpr int GAME_OVER_STRIP = 42, CAPPED_STRIP = 43;
}  // namespace pic

// The panels, the strip, the records button and the next row are drawn while
// the program runs; every other picture ships with it, drawn by the asset
// tool, which writes exactly these.
constexpr std::array<int, 5> kRunTimePictures = {pic::SCORE_PANEL, pic::PIECES_PANEL, pic::STRIP, pic::NEXT_ROW,
                                                 pic::RECORDS};
constexpr bool isStoredPicture(int k) {
    for (int r : kRunTimePictures)
        if (r == k) return false;
    return k >= 0 && k < PICTURE_COUNT;
}
constexpr auto kStoredPictures = [] {
    std::array<int, PICTURE_COUNT - kRunTimePictures.size()> stored{};
    std::size_t n = 0;
    for (int k = 0; k < PICTURE_COUNT; ++k)
        if (isStoredPicture(k)) stored[n++] = k;
    return stored;
}();

using PictureSet = Array<Surface, 0, PICTURE_COUNT - 1>;

struct Surfaces {
    // The board as the player sees it, 125 x 150, white at first.
    Surface screen;
    // Where every frame is composed before it is copied to the screen.
    Surface backScreen;
    // The cells as they lie, scrolled with the board during a rise; each
    // frame starts from it.
    Surface boardLayer;
    // The ring round the screen, 129 x 154, dark grey at first.
    Surface screenFrame;
    // The screen as it was when the pause began, given back on resume.
    Surface pauseSnapshot;
    // Black or white, laid over a frame by exclusive or: white inverts it.
    Surface tint;
    // Stored pictures stay empty until loaded; the run-time ones start with
    // their background colour.
    PictureSet pictures;
    // The main window's own image, from which the panels copy their
    // background; C0C0C0 until the idle look draws into it.
    Surface windowImage;

    Surfaces();
    // Every surface empty, for an owner that makes sized ones elsewhere and
    // moves them in before the first frame.
    struct Empty {};
    explicit Surfaces(Empty) {}
};

}  // namespace vh

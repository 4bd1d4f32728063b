// The program icon: the game as a little hand-held device. A light-grey
// case in a black outline with a white and dark-grey bevel; above, a board
// of 5 by 3 white cells between dark-grey lines, across which a link of
// pieces runs from the left side to the right side, cut out of the picture so
// that the desktop shows through it, with a few loose black pieces beside
// it; below, a green and a red lamp and a long slot.

#include <QImage>

#include "tools/art.h"
#include "tools/canvas.h"

namespace vh::art {
namespace {

// Drawn in magenta, which the icon does not otherwise use, and turned into
// transparency at the end.
constexpr Colour kSeeThrough = colour::Magenta;

// The board: lines at these x and y, cells of 4 by 4 pixels between them.
constexpr int kGridX0 = 3;
constexpr int kGridY0 = 4;
constexpr int kPitch = 5;

enum class Piece { Falling, Rising, Peak, Dip };

// A piece in cell (column, row), both from 0, drawn as a 1-pixel line that
// includes the corners where it meets the grid lines, like the game's cells.
void drawPiece(Surface& s, int column, int row, Piece piece, Colour c) {
    const int x = kGridX0 + column * kPitch, y = kGridY0 + row * kPitch;  // top-left corner
    auto put = [&](int i, int j) { s.setPixel(x + i, y + j, c); };
    switch (piece) {
    case Piece::Falling:
        for (int k = 0; k <= 5; ++k) put(k, k);
        break;
    case Piece::Rising:
        for (int k = 0; k <= 5; ++k) put(k, 5 - k);
        break;
    case Piece::Peak:  // the two bottom corners joined over an arch
        put(0, 5);
        for (int j = 2; j <= 4; ++j) {
            put(1, j);
            put(4, j);
        }
        put(2, 1);
        put(3, 1);
        put(5, 5);
        break;
    case Piece::Dip:  // the two top corners joined under a bowl
        put(0, 0);
        for (int j = 1; j <= 3; ++j) {
            put(1, j);
            put(4, j);
        }
        put(2, 4);
        put(3, 4);
        put(5, 0);
        break;
    }
}

Surface drawDevice() {
    constexpr int n = ICON_SIZE;
    Surface s(n, n, colour::LightGrey);

    // Case: outline, bevel, and the corner pixels cut away.
    outline(s, 0, 0, n, n, colour::Black);
    hline(s, 1, n - 2, 1, colour::White);
    vline(s, 1, 1, n - 2, colour::White);
    hline(s, 1, n - 2, n - 2, colour::DarkGrey);
    vline(s, n - 2, 1, n - 2, colour::DarkGrey);
    for (int x : {0, n - 1})
        for (int y : {0, n - 1}) s.setPixel(x, y, kSeeThrough);

    // The board of 5 by 3 white cells between dark-grey lines.
    fillRect(s, kGridX0, kGridY0, 5 * kPitch + 1, 3 * kPitch + 1, colour::DarkGrey);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            fillRect(s, kGridX0 + 1 + column * kPitch, kGridY0 + 1 + row * kPitch, kPitch - 1, kPitch - 1,
                     colour::White);

    // Loose pieces in black, none of them touching the link.
    drawPiece(s, 0, 0, Piece::Falling, colour::Black);
    drawPiece(s, 2, 0, Piece::Dip, colour::Black);
    drawPiece(s, 4, 0, Piece::Rising, colour::Black);
    drawPiece(s, 2, 2, Piece::Peak, colour::Black);

    // The link, from the left side to the right side.
    drawPiece(s, 0, 2, Piece::Rising, kSeeThrough);
    drawPiece(s, 1, 1, Piece::Rising, kSeeThrough);
    drawPiece(s, 2, 1, Piece::Dip, kSeeThrough);
    drawPiece(s, 3, 1, Piece::Falling, kSeeThrough);
    drawPiece(s, 4, 2, Piece::Falling, kSeeThrough);

    // Below the board: a green and a red lamp, each a 3 x 1 bar in a black
    // frame, and on the right a long slot sunk into the case.
    outline(s, 4, 24, 5, 3, colour::Black);
    hline(s, 5, 7, 25, colour::Green);
    outline(s, 10, 24, 5, 3, colour::Black);
    hline(s, 11, 13, 25, colour::Red);
    hline(s, 17, 27, 24, colour::DarkGrey);
    hline(s, 17, 27, 25, colour::Black);
    hline(s, 17, 27, 26, colour::White);
    return s;
}

}  // namespace

QImage drawIcon() {
    const Surface device = drawDevice();
    QImage icon(ICON_SIZE, ICON_SIZE, QImage::Format_ARGB32);
    for (int y = 0; y < ICON_SIZE; ++y)
        for (int x = 0; x < ICON_SIZE; ++x) {
            const Colour c = device.pixel(x, y);
            icon.setPixel(x, y, c == kSeeThrough ? 0u : (c | 0xFF000000u));
        }
    return icon;
}

}  // namespace vh::art

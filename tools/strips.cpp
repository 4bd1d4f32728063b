// The 125 x 15 strips of five plates: the incoming row, the plain plates and
// the two curtain strips. Plates start every 25 pixels, and every place on a
// plate is counted from the plate's start.

#include <initializer_list>

#include "tools/art.h"
#include "tools/canvas.h"

namespace vh::art {
namespace {

constexpr int kStripW = 125;
constexpr int kStripH = 15;
constexpr int kPlateW = 25;
constexpr int kPlates = 5;

Surface strip(Colour c) { return Surface(kStripW, kStripH, c); }

// Rivets on every plate: at each of xs in each of rows.
void rivets(Surface& s, std::initializer_list<int> xs, std::initializer_list<int> rows) {
    for (int p = 0; p < kPlates; ++p)
        for (int y : rows)
            for (int x : xs) rivet(s, p * kPlateW + x, y);
}

// A red triangle pointing up, apex (12, 6), base x 10 to 14 in row 8,
// with a white outline around it.
void upTriangle(Surface& s, int px) {
    for (int d = 0; d <= 2; ++d) {
        hline(s, px + 12 - d, px + 12 + d, 6 + d, colour::Red);
        s.setPixel(px + 11 - d, 6 + d, colour::White);
        s.setPixel(px + 13 + d, 6 + d, colour::White);
    }
    s.setPixel(px + 12, 5, colour::White);
    hline(s, px + 10, px + 14, 9, colour::White);
}

Surface incomingRow() {
    Surface s = strip(colour::LightGrey);
    for (int p = 0; p < kPlates; ++p) {
        vline(s, p * kPlateW + 23, 0, kStripH - 1, colour::DarkGrey);
        vline(s, p * kPlateW + 24, 0, kStripH - 1, colour::White);
    }
    outline(s, 0, 0, kStripW, kStripH, colour::Black);
    rivets(s, {2, 12, 22}, {2, 12});
    rivets(s, {2, 22}, {7});
    for (int p = 0; p < kPlates; ++p) upTriangle(s, p * kPlateW);
    return s;
}

// Raised plates: white top row and left column, dark-grey right column and
// bottom row.
Surface plainPlates() {
    Surface s = strip(colour::LightGrey);
    for (int p = 0; p < kPlates; ++p) {
        const int x = p * kPlateW;
        hline(s, x, x + kPlateW - 2, 0, colour::White);
        vline(s, x, 0, kStripH - 2, colour::White);
        hline(s, x, x + kPlateW - 1, kStripH - 1, colour::DarkGrey);
        vline(s, x + kPlateW - 1, 0, kStripH - 1, colour::DarkGrey);
    }
    rivets(s, {2, 7, 12, 17, 22}, {2, 12});
    rivets(s, {2, 22}, {7});
    return s;
}

// Flat plates, each framed in white, so that neighbours show a 2-pixel gap
// and the strip a white outline.
Surface curtainWithGaps() {
    Surface s = strip(colour::LightGrey);
    for (int p = 0; p < kPlates; ++p) outline(s, p * kPlateW, 0, kPlateW, kStripH, colour::White);
    rivets(s, {2, 7, 12, 17, 22}, {2, 7, 12});
    return s;
}

Surface continuousCurtain() {
    Surface s = strip(colour::LightGrey);
    rivets(s, {2, 7, 12, 17, 22}, {2, 7, 12});
    return s;
}

}  // namespace

void drawStrips(PictureSet& set) {
    set(12) = incomingRow();
    set(13) = plainPlates();
    set(37) = curtainWithGaps();
    set(38) = continuousCurtain();
}

}  // namespace vh::art

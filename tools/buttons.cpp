// The buttons of the control strip and the records button: raised and pressed
// faces with a lamp in a sunken slot (or a crown), and their corner masks.
//
// Every button is 19 pixels high. A raised button has a black outline with
// white corner pixels, a 3-pixel white bevel at the top and left and a
// 3-pixel dark-grey bevel at the bottom and right around a light-grey face.
// A pressed button is one pixel smaller, its last column and row are white,
// and its face sits in a dark-grey bevel with a thin white line along the top
// and left. In both the face spans x 4 to w - 5 and y 4 to 14, so the lamp
// and the crown stay in place when the button goes down.

#include <algorithm>

#include "tools/art.h"
#include "tools/canvas.h"

namespace vh::art {

namespace {

constexpr int kHeight = 19;
constexpr int kLampY = 8;  // the lamp bar is 3 rows high: y 8 to 10
constexpr int kLampH = 3;

void whiteCorners(Surface& s) {
    const int r = s.width() - 1, b = s.height() - 1;
    s.setPixel(0, 0, colour::White);
    s.setPixel(r, 0, colour::White);
    s.setPixel(0, b, colour::White);
    s.setPixel(r, b, colour::White);
}

Surface raisedButton(int w) {
    Surface s(w, kHeight, colour::LightGrey);
    outline(s, 0, 0, w, kHeight, colour::Black);
    // Inside the outline (x 1 to w - 2, y 1 to 17) the bevels meet along
    // the diagonals; the shadow takes the pixels on the diagonal.
    const int right = w - 2, bottom = kHeight - 2;
    for (int y = 1; y <= bottom; ++y) {
        for (int x = 1; x <= right; ++x) {
            const int lightSide = std::min(x - 1, y - 1);
            const int darkSide = std::min(right - x, bottom - y);
            if (std::min(lightSide, darkSide) >= 3) continue;
            s.setPixel(x, y, lightSide < darkSide ? colour::White : colour::DarkGrey);
        }
    }
    whiteCorners(s);
    return s;
}

Surface pressedButton(int w) {
    Surface s(w, kHeight, colour::White);
    const int ow = w - 1, oh = kHeight - 1;  // the outline, one pixel smaller
    fillRect(s, 1, 1, ow - 2, oh - 2, colour::LightGrey);
    outline(s, 0, 0, ow, oh, colour::Black);
    for (int i = 0; i < 2; ++i) outline(s, 1 + i, 1 + i, ow - 2 - 2 * i, oh - 2 - 2 * i, colour::DarkGrey);
    hline(s, 3, ow - 4, 3, colour::White);
    vline(s, 3, 3, oh - 4, colour::White);
    // Rounded like the raised button: the outline's own corners are white.
    s.setPixel(ow - 1, 0, colour::White);
    s.setPixel(0, oh - 1, colour::White);
    s.setPixel(ow - 1, oh - 1, colour::White);
    whiteCorners(s);
    return s;
}

// A lamp bar of the given colour with its corner pixels cut away, in a black
// socket one pixel wide, sunk into the face by a dark-grey edge at the top and
// left and a white edge at the bottom and right.
void lamp(Surface& s, int x, int w, Colour c) {
    const int y = kLampY, h = kLampH;
    const int l = x - 2, t = y - 2, r = x + w + 1, b = y + h + 1;
    hline(s, l, r, t, colour::DarkGrey);
    vline(s, l, t, b, colour::DarkGrey);
    hline(s, l + 1, r, b, colour::White);
    vline(s, r, t + 1, b, colour::White);
    fillRect(s, x - 1, y - 1, w + 2, h + 2, colour::Black);
    fillRect(s, x, y, w, h, c);
    s.setPixel(x, y, colour::Black);
    s.setPixel(x + w - 1, y, colour::Black);
    s.setPixel(x, y + h - 1, colour::Black);
    s.setPixel(x + w - 1, y + h - 1, colour::Black);
}

// The 15 x 9 crown of the records button, placed at x 5, y 5 of the face:
// K black, Y yellow, R red, O olive, '.' leaves the face.
constexpr const char* kCrown[] = {
    ".K.....K.....K.",
    "KYK...KYK...KYK",
    "KYK..KYRYK..KOK",
    "KYYK.KYYOK.KYOK",
    "KYYYKYYYYOKYYOK",
    ".KYYYYYYYYYYOK.",
    ".KOOOOOOOOOOOK.",
    "..KYRYYRYYRYK..",
    "..KKKKKKKKKKK..",
};

void crown(Surface& s) {
    constexpr int x0 = 5, y0 = 5;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; kCrown[row][col] != '\0'; ++col) {
            Colour c;
            switch (kCrown[row][col]) {
                case 'K': c = colour::Black; break;
                case 'Y': c = colour::Yellow; break;
                case 'R': c = colour::Red; break;
                case 'O': c = colour::Olive; break;
                default: continue;
            }
            s.setPixel(x0 + col, y0 + row, c);
        }
    }
}

// Black everywhere except the four corner pixels, which let the strip show.
Surface cornerMask(int w) {
    Surface m(w, kHeight, colour::Black);
    whiteCorners(m);
    return m;
}

}  // namespace

void drawButtons(PictureSet& set) {
    // Start: 75 wide, a 23-pixel lamp at x 26.
    constexpr int startW = 75, startLampX = 26, startLampW = 23;
    set(22) = raisedButton(startW);
    lamp(set(22), startLampX, startLampW, colour::DarkGreen);
    set(23) = pressedButton(startW);
    lamp(set(23), startLampX, startLampW, colour::Green);
    set(24) = cornerMask(startW);

    // Quit or stop, pause, records: 25 wide, a 9-pixel lamp at x 8.
    constexpr int smallW = 25, smallLampX = 8, smallLampW = 9;
    const struct {
        int index;
        bool pressed;
        Colour lampColour;
    } small[] = {
        {25, false, colour::DarkRed}, {26, true, colour::Red},   {27, false, colour::Olive},
        {28, true, colour::Yellow},   {41, false, colour::LightGrey},
    };
    for (const auto& b : small) {
        set(b.index) = b.pressed ? pressedButton(smallW) : raisedButton(smallW);
        lamp(set(b.index), smallLampX, smallLampW, b.lampColour);
    }
    set(34) = raisedButton(smallW);
    crown(set(34));
    set(35) = pressedButton(smallW);
    crown(set(35));
    set(29) = cornerMask(smallW);
}

}  // namespace vh::art

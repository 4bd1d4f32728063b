// The window's background: a printed circuit board in relief, grey on grey.
//
// The board is laid out by hand as a height map (0 the bare board, 1 copper
// traces, pads and pins, 2 chip bodies, -1 drill holes) and then embossed
// with the light from the top left: a pixel that stands above its upper or
// left neighbour is lit white, one that lies below them is shaded dark grey,
// everything else keeps the board's light grey. Nearly all of the picture is
// light grey, like the window around it.
//
// The parts sit where the window shows its background: the margins beside
// the board frame, the bands above and below it and the gaps between the
// panel titles. The places of the two number panels stay bare, because the
// panels copy the background under their digits.

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/art.h"
#include "tools/canvas.h"

namespace vh::art {
namespace {

struct Rect {
    int x, y, w, h;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// Places in window pixels that must stay bare: the score panel, the pieces
// panel, each with a pixel of margin.
constexpr Rect kQuiet[] = {
    {67, 7, 79, 18},
    {100, 31, 46, 18},
};

// The board frame and the control strip cover the background entirely; the
// layout leaves them bare too, so that nothing peeks out at their edges.
constexpr Rect kCovered[] = {
    {15, 56, 129, 154},
    {17, 217, 125, 19},
};

class Board {
public:
    Board() : level_(static_cast<std::size_t>(BACKGROUND_W * BACKGROUND_H), 0) {}

    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= BACKGROUND_W || y >= BACKGROUND_H) return 0;
        return level_[static_cast<std::size_t>(y * BACKGROUND_W + x)];
    }
    void set(int x, int y, int level) {
        if (x < 0 || y < 0 || x >= BACKGROUND_W || y >= BACKGROUND_H) return;
        level_[static_cast<std::size_t>(y * BACKGROUND_W + x)] = level;
    }
    void fill(int x, int y, int w, int h, int level) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) set(i, j, level);
    }

    // A copper trace one pixel wide through the given corners; each leg runs
    // straight or at 45 degrees.
    void trace(std::initializer_list<std::pair<int, int>> corners) {
        auto it = corners.begin();
        auto [x, y] = *it;
        set(x, y, 1);
        for (++it; it != corners.end(); ++it) {
            const auto [tx, ty] = *it;
            while (x != tx || y != ty) {
                x += (tx > x) - (tx < x);
                y += (ty > y) - (ty < y);
                set(x, y, 1);
            }
        }
    }

    // A plated through hole: a 3 x 3 copper ring around a drill hole.
    void via(int cx, int cy) {
        fill(cx - 1, cy - 1, 3, 3, 1);
        set(cx, cy, -1);
    }

    // A larger round pad with a hole, as for a mounting screw or a test point.
    void pad(int cx, int cy) {
        fill(cx - 2, cy - 1, 5, 3, 1);
        fill(cx - 1, cy - 2, 3, 5, 1);
        set(cx, cy, -1);
    }

    // A chip standing upright: a body `w` wide and `h` tall with `pins` pins
    // 2 pixels tall on 4-pixel pitch along both long sides, each `pinLen` long.
    void uprightChip(int x, int y, int w, int h, int pins, int pinLen = 2) {
        const int first = y + (h - (pins * 4 - 2)) / 2;
        for (int i = 0; i < pins; ++i) {
            fill(x - pinLen, first + 4 * i, pinLen, 2, 1);
            fill(x + w, first + 4 * i, pinLen, 2, 1);
        }
        fill(x, y, w, h, 2);
        set(x + 2, y + 2, 1);  // the dimple that marks pin 1
    }

    // A chip lying on its side: pins along the top and bottom edges.
    void lyingChip(int x, int y, int w, int h, int pins, int pinLen = 2) {
        const int first = x + (w - (pins * 4 - 2)) / 2;
        for (int i = 0; i < pins; ++i) {
            fill(first + 4 * i, y - pinLen, 2, pinLen, 1);
            fill(first + 4 * i, y + h, 2, pinLen, 1);
        }
        fill(x, y, w, h, 2);
        set(x + 2, y + h - 3, 1);
    }

    // A small two-ended part (a resistor or a capacitor): a short raised
    // block, lying or standing.
    void smallPart(int x, int y, bool lying) {
        if (lying)
            fill(x, y, 6, 3, 2);
        else
            fill(x, y, 3, 6, 2);
    }

    // A crystal: a long rounded can on two pads.
    void crystal(int x, int y, int w, int h) {
        fill(x + 1, y, w - 2, h, 2);
        fill(x, y + 1, w, h - 2, 2);
    }

    void clear(const Rect& r) { fill(r.x, r.y, r.w, r.h, 0); }

private:
    std::vector<int> level_;
};

void layOut(Board& b) {
    // Top band, above the titles and panels: two long traces with vias.
    b.trace({{0, 3}, {30, 3}, {33, 0}});
    b.trace({{0, 5}, {36, 5}, {38, 3}, {92, 3}, {95, 0}});
    b.via(40, 5);
    b.trace({{44, 5}, {63, 5}});
    b.via(65, 5);
    b.trace({{100, 0}, {100, 2}, {104, 5}, {140, 5}});
    b.via(142, 5);
    b.trace({{110, 2}, {150, 2}, {153, 5}, {153, 14}});
    b.via(153, 16);
    b.via(120, 2);

    // Top left corner and the left edge of the first title.
    b.pad(7, 15);
    b.trace({{7, 18}, {7, 24}, {10, 27}, {40, 27}});
    b.trace({{3, 13}, {3, 25}, {8, 30}, {8, 45}});
    b.via(8, 47);
    b.trace({{12, 9}, {12, 22}});
    b.via(12, 24 - 1);

    // The band between the two rows of titles.
    b.via(42, 27);
    b.trace({{44, 27}, {58, 27}, {60, 25}, {100, 25}});
    b.via(102, 25);
    b.trace({{66, 29}, {146, 29}, {148, 27}, {148, 20}});
    b.via(64, 29);
    b.trace({{104, 26}, {107, 26}});
    b.smallPart(108, 25, true);
    b.trace({{114, 26}, {124, 26}});
    b.smallPart(125, 25, true);
    b.trace({{131, 26}, {137, 26}});
    b.via(139, 26);

    // Right top corner, beside the panels.
    b.uprightChip(151, 33, 5, 14, 3);
    b.trace({{158, 0}, {158, 10}});
    b.via(158, 12);
    b.trace({{148, 38}, {147, 38}});

    // Between the records button and the second title.
    b.via(44, 36);
    b.trace({{44, 38}, {44, 44}});
    b.via(44, 46);

    // The band above the board frame.
    b.trace({{0, 51}, {20, 51}});
    b.lyingChip(22, 49, 18, 5, 4);
    b.trace({{40, 51}, {54, 51}});
    b.via(56, 51);
    b.trace({{58, 51}, {60, 51}});
    b.smallPart(61, 50, true);
    b.trace({{67, 51}, {80, 51}, {83, 54}, {96, 54}});
    b.via(98, 54);
    b.via(84, 49);
    b.trace({{86, 49}, {120, 49}, {122, 51}, {126, 51}});
    b.smallPart(127, 50, true);
    b.trace({{133, 51}, {150, 51}, {153, 54}, {153, 60}});

    // Left margin: a long chip, a small one, a crystal and their traces.
    b.pad(7, 60);
    b.trace({{1, 52}, {1, 70}});
    b.uprightChip(5, 72, 6, 38, 9);
    b.trace({{2, 110}, {2, 116}, {4, 118}, {4, 124}});
    b.trace({{13, 110}, {13, 118}});
    b.via(4, 126);
    b.via(13, 120);
    b.crystal(5, 131, 6, 12);
    b.trace({{8, 143}, {8, 147}});
    b.uprightChip(5, 151, 6, 18, 4);
    b.trace({{2, 169}, {2, 180}, {6, 184}, {6, 190}});
    b.via(6, 192);
    b.trace({{13, 169}, {13, 199}});
    b.smallPart(2, 196, false);
    b.via(13, 201);
    b.trace({{8, 205}, {8, 212}, {12, 216}});

    // Right margin, the same kind of parts in another order.
    b.trace({{156, 60}, {156, 66}});
    b.smallPart(146, 64, false);
    b.uprightChip(150, 76, 6, 30, 7);
    b.trace({{147, 106}, {147, 112}, {150, 115}, {150, 122}});
    b.trace({{158, 106}, {158, 140}});
    b.via(150, 124);
    b.pad(153, 131);
    b.smallPart(147, 137, false);
    b.crystal(150, 150, 6, 12);
    b.trace({{153, 162}, {153, 168}});
    b.uprightChip(150, 172, 6, 22, 5);
    b.trace({{147, 194}, {147, 204}});
    b.via(147, 206);
    b.trace({{158, 142}, {158, 170}});
    b.via(158, 142 - 2);
    b.trace({{158, 196}, {158, 212}, {155, 215}});

    // Between the frame and the control strip, and below the strip.
    b.trace({{0, 213}, {14, 213}});
    b.trace({{8, 205}, {8, 213}});
    b.via(16, 213);
    b.trace({{18, 213}, {58, 213}});
    b.via(60, 213);
    b.via(64, 211);
    b.trace({{66, 211}, {110, 211}});
    b.via(112, 211);
    b.via(116, 213);
    b.trace({{118, 213}, {150, 213}});
    b.trace({{2, 220}, {2, 238}, {5, 241}, {42, 241}});
    b.via(44, 241);
    b.trace({{46, 241}, {48, 239}, {98, 239}});
    b.via(100, 239);
    b.trace({{102, 239}, {104, 241}, {150, 241}, {153, 238}, {153, 221}});
    b.pad(153, 218);
    b.trace({{11, 218}, {11, 230}});
    b.via(11, 232);
    b.smallPart(5, 223, false);
    b.via(146, 220);
    b.trace({{146, 222}, {146, 236}});
}

Surface emboss(const Board& b) {
    Surface s(BACKGROUND_W, BACKGROUND_H, colour::LightGrey);
    for (int y = 0; y < BACKGROUND_H; ++y)
        for (int x = 0; x < BACKGROUND_W; ++x) {
            const int here = b.at(x, y), up = b.at(x, y - 1), left = b.at(x - 1, y);
            const bool above = here > up || here > left;
            const bool below = here < up || here < left;
            if (above && !below)
                s.setPixel(x, y, colour::White);
            else if (below && !above)
                s.setPixel(x, y, colour::DarkGrey);
        }
    return s;
}

}  // namespace

Surface drawBackground() {
    Board b;
    layOut(b);
    for (const Rect& r : kQuiet) b.clear(r);
    for (const Rect& r : kCovered) b.clear(r);
    return emboss(b);
}

}  // namespace vh::art

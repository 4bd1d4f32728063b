// The five frames of a swap: the value now in the upper cell rises from the
// lower cell along the left, the value now in the lower cell sinks along the
// right; both lifted in corner brackets until the last frame.

#include <array>

#include "render/painter.h"

namespace vh {

namespace {

struct Offset {
    int dx;
    int dy;
};

struct SwapFrameOrigins {
    Offset up;    // the value now in row SWAP_ROW
    Offset down;  // the value now in row SWAP_ROW + 1
};

// Origins of the two values' 25 x 15 cells, from (SWAP_X, SWAP_Y), frames 1 to 5.
constexpr std::array<SwapFrameOrigins, 5> kSwapFrames = {{
    {{-3, 12}, {2, 2}},
    {{-5, 9}, {4, 5}},
    {{-5, 6}, {4, 8}},
    {{-3, 3}, {2, 11}},
    {{0, 0}, {0, 15}},
}};

}  // namespace

void Painter::drawSwapFrame() {
    // No frame before the first step of a swap nor after its last.
    const Game& g = game_;
    if (g.SWAP_FRAME_NO < 1 || g.SWAP_FRAME_NO > 5) return;
    const SwapFrameOrigins& f = kSwapFrames[static_cast<std::size_t>(g.SWAP_FRAME_NO - 1)];
    const bool brackets = g.SWAP_FRAME_NO <= 4;

    // A floating value moves; a linked cell without one shows nothing moving
    // (the link blink draws the cell itself); otherwise the board's value.
    auto shown = [&g](int r) -> Code {
        if (g.OVER(r, g.SWAP_COL) != CELL_NONE) return g.OVER(r, g.SWAP_COL);
        if (g.LINK(r, g.SWAP_COL) != CELL_NONE) return CELL_NONE;
        return g.BOARD(r, g.SWAP_COL);
    };
    auto draw = [&](Code v, Offset o) {
        const int ox = g.SWAP_X + o.dx, oy = g.SWAP_Y + o.dy;
        if (v != CELL_NONE)
            MaskedDraw(backScreen, ox + 1, oy + 1, CELL_W - 2, CELL_H - 2, pictures(v), pictures(v + 1), 1, 1);
        if (brackets) AndDraw(backScreen, ox, oy, CELL_W, CELL_H, pictures(pic::BRACKETS));
    };
    // The down-moving value last, so its line lies over the other's.
    draw(shown(g.SWAP_ROW), f.up);
    draw(shown(g.SWAP_ROW + 1), f.down);
}

}  // namespace vh

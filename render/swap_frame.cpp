// The five frames of a swap: the value now in the upper cell rises from the
// lower cell along the left, the value now in the lower cell sinks along the
// right; both lifted in corner brackets until the last frame.

#include <array>

#include "render/board_place.h"
#include "render/painter.h"

namespace vh {

namespace {

struct Offset {
    int dx;
    int dy;
};

struct SwapFrameOrigins {
    Offset up;    // the value now in row swap.row
    Offset down;  // the value now in row swap.row + 1
};

// Origins of the two values' 25 x 15 cells, from the swap's place, frames 1 to 5.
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
    const GameState& g = shown_;
    if (g.swap.frame < 1 || g.swap.frame > 5) return;
    const SwapFrameOrigins& f = kSwapFrames[static_cast<std::size_t>(g.swap.frame - 1)];
    const bool brackets = g.swap.frame <= 4;

    // A floating value moves; a linked cell without one shows nothing moving
    // (the link blink draws the cell itself); otherwise the board's value.
    auto shown = [&g](int r) -> Code {
        if (g.floating(r, g.swap.col) != CELL_NONE) return g.floating(r, g.swap.col);
        if (g.link.cells(r, g.swap.col) != CELL_NONE) return CELL_NONE;
        return g.board(r, g.swap.col);
    };
    auto draw = [&](Code v, Offset o) {
        const BoardPlace at = swapPlace(g);
        const int ox = at.x + o.dx, oy = at.y + o.dy;
        if (v != CELL_NONE)
            drawMasked(backScreen, ox + 1, oy + 1, CELL_W - 2, CELL_H - 2, pictures(v), pictures(v + 1), 1, 1);
        if (brackets) drawAnd(backScreen, ox, oy, CELL_W, CELL_H, pictures(pic::BRACKETS));
    };
    // The down-moving value last, so its line lies over the other's.
    draw(shown(g.swap.row), f.up);
    draw(shown(g.swap.row + 1), f.down);
}

}  // namespace vh

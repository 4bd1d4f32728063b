// Digit glyphs and numbers, for the floating labels and the panels.

#include "core/decimal.h"
#include "score/game_view.h"

namespace vh {

using namespace pic;

GameView::GameView(Game& game, Screen& screen, Surfaces surfaces)
    : Painter(game, screen, std::move(surfaces)), attached_(game) {
    game.attach(this);
    game.listen(*this);
}

GameView::~GameView() {
    attached_.unlisten(*this);
    attached_.attach(nullptr);
}

// Digit d is the GLYPH_W-wide column at x = GLYPH_W * d of the strip, drawn through the digit
// mask.
void GameView::drawDigit(Surface& surface, int x, int y, int d, const Surface& strip) {
    drawMasked(surface, x, y, GLYPH_W, GLYPH_H, strip, pictures(DIGIT_MASK), GLYPH_W * d, 0);
}

// Each character of the decimal text lands one GLYPH_W further right: 305 at x draws 3 at x, 0 at
// x+GLYPH_W, 5 at x+2*GLYPH_W.
void GameView::drawNumber(Surface& surface, int x, int y, long long n, const Surface& strip) {
    const std::string text = decimalText(n);
    for (std::size_t k = 0; k < text.size(); ++k)
        drawDigit(surface, x + GLYPH_W * static_cast<int>(k), y, text[k] - '0', strip);
}

}  // namespace vh

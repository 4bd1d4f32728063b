// Digit glyphs and numbers, and the points and count labels that float over
// the board while a link blinks and during the hold after its clear.

#include "core/decimal.h"
#include "render/painter.h"

namespace vh {

using namespace pic;

void Painter::drawDigit(Surface& surface, int x, int y, int d, const Surface& strip) {
    drawMasked(surface, x, y, GLYPH_W, GLYPH_H, strip, pictures(DIGIT_MASK), GLYPH_W * d, 0);
}

void Painter::drawNumber(Surface& surface, int x, int y, long long n, const Surface& strip) {
    const std::string text = decimalText(n);
    for (std::size_t k = 0; k < text.size(); ++k)
        drawDigit(surface, x + GLYPH_W * static_cast<int>(k), y, text[k] - '0', strip);
}

void Painter::drawLabels() {
    const GameState& g = shown_;
    long long count = 0;
    bool withCount = true;
    if (g.labels.phase == LabelPhase::Blink) {  // the link blinks
        if (g.link.clearTick == 0) return;
        count = g.link.length;
    } else {  // the hold after the clear; the bonus stands alone
        count = g.labels.linked;
        withCount = g.score.points != rules_.allClearBonus;
    }
    drawNumber(backScreen, g.labels.pointsX, g.labels.pointsY, g.score.points, pictures(RED_DIGITS));
    if (withCount)
        drawNumber(backScreen, g.labels.countX, g.labels.countY, count,
                   pictures(g.score.newLongest ? RED_DIGITS : BLUE_DIGITS));
}

}  // namespace vh

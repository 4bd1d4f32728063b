// Digit glyphs and numbers, for the floating labels and the panels.

#include "core/module1.h"
#include "score/decimal.h"

namespace vh {

using namespace pic;


void Module1::DRAW_DIGIT(Surface& surface, int x, int y, int d, const Surface& strip) {
    MaskedDraw(surface, x, y, GLYPH_W, GLYPH_H, strip, Picture2(DIGIT_MASK), GLYPH_W * d, 0);
}

void Module1::DRAW_NUMBER(Surface& surface, int x, int y, long long n, const Surface& strip) {
    const std::string text = decimalText(n);
    for (std::size_t k = 0; k < text.size(); ++k)
        DRAW_DIGIT(surface, x + GLYPH_W * static_cast<int>(k), y, text[k] - '0', strip);
}

}  // namespace vh

// The score panel and the pieces panel: this game in blue, the records in
// red, and the pieces panel alternating once a second with the longest link.

#include <algorithm>

#include "core/decimal.h"
#include "render/layout.h"
#include "score/game_view.h"

namespace vh {

using namespace pic;

namespace {

constexpr int SCORE_PLACES = 7;
constexpr int PIECES_PLACES = 4;

struct Place {
    int x;
    int y;
};

// Where a panel sits on the window.
Place panelPlace(int panel) {
    if (panel == SCORE_PANEL) return {layout::SCORE_PANEL_X, layout::SCORE_PANEL_Y};
    return {layout::PIECES_PANEL_X, layout::PIECES_PANEL_Y};
}

// This game's values in blue, the records in red.
int digitsOf(bool records) { return records ? RED_DIGITS : BLUE_DIGITS; }

}  // namespace

void GameView::drawPanelValue(int panel, int p, long long n, const Surface& strip) {
    Surface& s = pictures(panel);
    const Place at = panelPlace(panel);
    const int w = GLYPH_W * p;
    blit(s, 0, 0, w, GLYPH_H, windowImage, at.x, at.y, Rop::Copy);
    for (int i = 0; i < p; ++i) drawDigit(s, GLYPH_W * i, 0, 0, strip);
    // Flush right over the zeros; digits beyond the panel's places would lie
    // left of it, so a longer number shows its last p digits.
    const std::string t = decimalText(n);
    const int shown = std::min(static_cast<int>(t.size()), p);
    for (int i = 1; i <= shown; ++i) {
        const int x = w - GLYPH_W * i;
        blit(s, x, 0, GLYPH_W, GLYPH_H, windowImage, at.x + x, at.y, Rop::Copy);
        drawDigit(s, x, 0, t[t.size() - static_cast<std::size_t>(i)] - '0', strip);
    }
    screen_.show(s);
}

void GameView::drawPanels(bool records, long long score, long long pieces) {
    drawPanelValue(SCORE_PANEL, SCORE_PLACES, score, pictures(digitsOf(records)));
    drawPanelValue(PIECES_PANEL, PIECES_PLACES, pieces, pictures(digitsOf(records)));
}

void GameView::happened(const GameEvent& e) {
    if (std::holds_alternative<event::Opened>(e)) {
        drawPanels(false, 0, 0);  // no game played yet
    } else if (const auto* shown = std::get_if<event::PanelsShown>(&e)) {
        drawPanels(shown->records, shown->score, shown->pieces);
    } else if (const auto* half = std::get_if<event::PanelAlternated>(&e)) {
        drawPanelValue(PIECES_PANEL, PIECES_PLACES, half->value, pictures(digitsOf(half->records)));
    }
}

}  // namespace vh

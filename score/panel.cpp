// The score panel and the pieces panel: this game in blue, the records in
// red, and the pieces panel alternating once a second with the longest link.

#include <algorithm>

#include "core/game.h"
#include "render/layout.h"
#include "score/decimal.h"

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

}  // namespace

void Game::drawPanelValue(int panel, int p, long long n, const Surface& strip) {
    Surface& s = pictures(panel);
    const Place at = panelPlace(panel);
    const int w = GLYPH_W * p;
    BitBlt(s, 0, 0, w, GLYPH_H, windowImage, at.x, at.y, Rop::SRCCOPY);
    for (int i = 0; i < p; ++i) drawDigit(s, GLYPH_W * i, 0, 0, strip);
    // Flush right over the zeros; digits beyond the panel's places would lie
    // left of it, so a longer number shows its last p digits.
    const std::string t = decimalText(n);
    const int shown = std::min(static_cast<int>(t.size()), p);
    for (int i = 1; i <= shown; ++i) {
        const int x = w - GLYPH_W * i;
        BitBlt(s, x, 0, GLYPH_W, GLYPH_H, windowImage, at.x + x, at.y, Rop::SRCCOPY);
        drawDigit(s, x, 0, t[t.size() - static_cast<std::size_t>(i)] - '0', strip);
    }
    platform.show(s);
}

void Game::drawZeroPanels() {
    drawPanelValue(SCORE_PANEL, SCORE_PLACES, 0, pictures(BLUE_DIGITS));
    drawPanelValue(PIECES_PANEL, PIECES_PLACES, 0, pictures(BLUE_DIGITS));
}

void Game::drawPanels() {
    long long score = 0, pieces = 0;
    int digits = BLUE_DIGITS;
    if (SHOW_RECORDS == 0) {
        if (PLAYING == 1) {
            DISP_SCORE = TOTAL_SCORE;
            DISP_PANELS = PANELS;
            DISP_MAX = GAME_MAX;
            // A new high score takes all three records from this game.
            if (DISP_SCORE > recordNumber(RECORD(1))) {
                storeRecords(RECORD, DISP_SCORE, DISP_PANELS, DISP_MAX);
            }
        }
        score = DISP_SCORE;
        pieces = DISP_PANELS;
        PANEL_PHASE = 0;
        platform.setPanelTimer(false);
    } else {
        score = recordNumber(RECORD(1));
        pieces = recordNumber(RECORD(2));
        digits = RED_DIGITS;
        PANEL_PHASE = 0;
        platform.setPanelTimer(true);
    }
    drawPanelValue(SCORE_PANEL, SCORE_PLACES, score, pictures(digits));
    drawPanelValue(PIECES_PANEL, PIECES_PLACES, pieces, pictures(digits));
    // In this-game mode the second's period starts afresh with every redraw.
    platform.setPanelTimer(true);
}

void Game::panelTick() {
    EntryScope entry(*this, Input{Input::Kind::PanelTick});
    const bool records = SHOW_RECORDS != 0;
    long long n = 0;
    if (PANEL_PHASE == 0) {  // the longest link
        n = records ? recordNumber(RECORD(3)) : DISP_MAX;
        PANEL_PHASE = 1;
    } else {  // the pieces cleared
        n = records ? recordNumber(RECORD(2)) : DISP_PANELS;
        PANEL_PHASE = 0;
    }
    drawPanelValue(PIECES_PANEL, PIECES_PLACES, n, pictures(records ? RED_DIGITS : BLUE_DIGITS));
}

}  // namespace vh

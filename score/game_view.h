#pragma once
// The whole view of a game: the painter's board with the floating labels over
// it, and the two panels. Attached to its game for as long as it lives.

#include "render/painter.h"

namespace vh {

class GameView final : public Painter {
public:
    GameView(Game& game, Screen& screen, Surfaces surfaces = Surfaces());
    ~GameView() override;
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    void panels() override;
    void piecesPanelAlternated() override;

    // One 11 x 16 glyph of digit d from a digit strip (red or blue), masked
    // with the digit mask (score/digits.cpp); the decimal text of n from
    // (x, y) to the right.
    void drawDigit(Surface& surface, int x, int y, int d, const Surface& strip);
    void drawNumber(Surface& surface, int x, int y, long long n, const Surface& strip);
    // Number n flush right in a panel of p places, zeros to its left, over
    // the window's image (score/panel.cpp).
    void drawPanelValue(int panel, int p, long long n, const Surface& strip);

    // The floating labels on the back screen (score/labels.cpp).
    void drawLabels() override;

protected:
    void drawZeroPanels() override;

private:
    Game& attached_;
};

}  // namespace vh

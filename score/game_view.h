#pragma once
// The whole view of a game: the painter's board, with its floating labels,
// and the two panels, which the game tells what to show. Attached to its
// game for as long as it lives.

#include "core/game.h"
#include "render/painter.h"

namespace vh {

class GameView final : public Painter {
public:
    GameView(Game& game, Screen& screen, Surfaces surfaces = Surfaces());
    ~GameView() override;
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // The painter's idle look, with both panels at zero.
    void idle() override;
    void panels() override;
    void piecesPanelAlternated() override;

    // Number n flush right in a panel of p places, zeros to its left, over
    // the window's image (score/panel.cpp).
    void drawPanelValue(int panel, int p, long long n, const Surface& strip);
    void drawZeroPanels();

private:
    Game& attached_;
};

}  // namespace vh

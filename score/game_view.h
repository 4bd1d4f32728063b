#pragma once
// The whole view of a game: the painter's board, with its floating labels,
// drawn by the presenter from what the game tells, and the two panels, which
// show what the game tells them. Listens to its game for as long as it lives.

#include "core/game.h"
#include "render/painter.h"
#include "render/presenter.h"

namespace vh {

class GameView final : public Painter, private GameListener {
public:
    GameView(Game& game, Screen& screen, Surfaces surfaces = Surfaces());
    ~GameView() override;
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // Number n flush right in a panel of p places, zeros to its left, over
    // the window's image (score/panel.cpp).
    void drawPanelValue(int panel, int p, long long n, const Surface& strip);
    // Both panels: this game's values in blue, or the records in red.
    void drawPanels(bool records, long long score, long long pieces);

private:
    // The panels' part of what happened.
    void happened(const GameEvent& event) override;
    Game& game_;
    Presenter presenter_{*this};
};

}  // namespace vh

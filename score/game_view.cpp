// The whole view of a game, attached to it for as long as it lives.

#include "score/game_view.h"

namespace vh {

GameView::GameView(Game& game, Screen& screen, Surfaces surfaces)
    : Painter(game.state(), game.rules(), screen, std::move(surfaces)), attached_(game) {
    game.attach(this);
    game.listen(*this);
}

GameView::~GameView() {
    attached_.unlisten(*this);
    attached_.attach(nullptr);
}

void GameView::idle() {
    Painter::idle();
    drawZeroPanels();
}

}  // namespace vh

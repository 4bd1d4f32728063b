// The whole view of a game, listening to it for as long as it lives.

#include "score/game_view.h"

namespace vh {

GameView::GameView(Game& game, Screen& screen, Surfaces surfaces)
    : Painter(game.state(), game.rules(), screen, std::move(surfaces)), game_(game) {
    // The board first, then the panels, as the window before its first game draws them.
    game.listen(presenter_);
    game.listen(*this);
}

GameView::~GameView() {
    game_.unlisten(*this);
    game_.unlisten(presenter_);
}

}  // namespace vh

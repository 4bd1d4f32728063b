#pragma once
// A painter of a state given rather than of a game: frames of positions that
// play never reaches on its own (a piece left in the row over the top, a
// busy board with every layer at once), for the painter's own tests and
// benchmarks. It has no panels.

#include "core/game_state.h"
#include "core/rules.h"
#include "render/painter.h"

namespace vh {

// Held before the painter, so that both exist when it takes them.
struct StillScene {
    GameState shown;
    Rules rules;
};

class Still final : private StillScene, public Painter {
public:
    explicit Still(Screen& screen) : Painter(StillScene::shown, StillScene::rules, screen) {}
    using StillScene::shown;
};

}  // namespace vh

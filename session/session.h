#pragma once
// One game with all that shows it: the rules on a platform with the
// player's profile, and the painter with its panels drawing them on a
// screen. The window, the benchmarks and the tests that look at frames each
// hold one; the simulator, which looks at no frame, runs the rules alone.

#include "core/game.h"
#include "core/platform.h"
#include "render/screen.h"
#include "score/game_view.h"

namespace vh {

struct Session {
    // The surfaces in their sizes by default; a window that makes them on
    // another thread passes empty ones and moves the made ones in later.
    Session(Platform& platform, Screen& screen, Surfaces surfaces = Surfaces());
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The player's records and sound switch, which the game plays with from
    // the start; the window fills them from the settings file.
    Profile profile;
    Game game;
    // Attached to the game from the start: whatever the game does is drawn.
    GameView view;
};

}  // namespace vh

#pragma once
// The game module: the game state, the window's surfaces and the picture set,
// and the procedures of the game. Each procedure is defined in the file of
// the subsystem that owns it.

#include <string>

#include "core/game_state.h"
#include "core/platform.h"
#include "core/sound.h"
#include "render/picture_set.h"

namespace vh {

class Module1 : public GameState, public Surfaces {
public:
    explicit Module1(Platform& platform) : platform(platform) {}
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    Platform& platform;

    // --- Sound (core/sound.cpp) ---------------------------------------------
    // Every sound of the game goes through here; nothing plays while menu SE
    // is unchecked. Modes: se::ASYNC, se::SYNC, se::LOOP, se::STOP.
    void PLAY_SE(const std::string& path, int mode);

    // --- Main loop and timer slots (core/main_loop.cpp) ---------------------

    // --- Board frames, swap frames (render/) ---------------------------------

    // --- Digits, labels and panels (score/) ---------------------------------
};

}  // namespace vh

#pragma once
// Who watches the game's entry points: every input from outside and every
// pass of the main loop is announced before it acts, and again when it is
// over. A recorder keeps them so the game can be played again exactly.

#include <cstdint>

#include "core/platform.h"

namespace vh {

class Game;

// One input to the game, as an entry point receives it.
struct Input {
    enum class Kind : std::uint8_t {
        Pass,          // a pass of the main loop
        Act,           // a = the Action, b = how it was Held
        Strip,         // a = x on the control strip
        RecordsDown,
        RecordsUp,
        Menu,          // a = the Menu item clicked
        SoundSwitch,   // the sound switch clicked
        PanelTick,     // the once-a-second timer of the pieces panel
        AboutClosed,
    };
    Kind kind = Kind::Pass;
    int a = 0, b = 0;
    bool operator==(const Input&) const = default;
};

class GameObserver {
public:
    virtual ~GameObserver() = default;
    // Before the input acts. Inputs made from within another (a menu click
    // that starts a game) are not announced again.
    virtual void entering(Game& game, const Input& input) = 0;
    // After it; acted is false for a pass that fired no slot.
    virtual void left(Game& game, bool acted) = 0;
    // A new game starts, before anything of the old one is reset.
    virtual void gameStarting(Game& game) = 0;
};

}  // namespace vh

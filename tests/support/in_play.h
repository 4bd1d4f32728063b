#pragma once
// A game in the middle of play: started from the menu and played on to the
// moment its opening curtain has gone; sound on;
// the cursor walked with the arrows; and which slots are armed.

#include <vector>

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/action.h"
#include "core/virtual_platform.h"
#include "render/virtual_screen.h"
#include "sim/headless_run.h"

namespace vh::test {

inline void soundOn(Game& g) {
    g.profile().setSound(true);
}

// The start's own sounds and frames are forgotten, so that a test sees only
// what its own inputs bring.
inline void inPlay(Game& g, VirtualDesk& platform) {
    g.menuCommand(Menu::Start);
    sim::runUntil(g, [&g] { return g.inPlay(); }, 10000);
    platform.sounds.clear();
    platform.shown.clear();
}

// The cursor walked to a cell, one move at a time, from where it stands.
inline void walkCursorTo(Game& g, int col, int row) {
    for (int i = 0; i < COLS + ROWS; ++i) {
        if (g.state().cursor.col == col && g.state().cursor.row == row) return;
        g.act(g.state().cursor.col < col   ? Action::MoveRight
              : g.state().cursor.col > col ? Action::MoveLeft
              : g.state().cursor.row < row ? Action::MoveDown
                                   : Action::MoveUp);
    }
    ADD_FAILURE() << "the cursor did not reach column " << col << ", row " << row;
}

inline std::vector<int> armedSlots(const Game& g) {
    std::vector<int> v;
    for (int s = 1; s <= SLOTS; ++s)
        if (g.state().timers.on(s)) v.push_back(s);
    return v;
}

}  // namespace vh::test

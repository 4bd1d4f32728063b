#pragma once
// The player's actions' fixture, for their rules (on a PlayTest) and their
// look (on a BoardTest): a game in play with sound, and what a key leaves.

#include <gtest/gtest.h>

#include <vector>

#include "core/action.h"
#include "render/board_place.h"
#include "sim/headless_run.h"
#include "support/in_play.h"
#include "support/link_at_cursor.h"

namespace vh::test {

template <class Base>
class KeysOn : public Base {
protected:
    using Base::g;
    using Base::platform;
    using Base::view;

    KeysOn() {
        soundOn(g);
        inPlay(g, platform);
    }

public:
    // Stopped from the menu, the closing curtain run to its end: idle.
    void stoppedAndIdle() {
        g.menuCommand(Menu::Stop);
        sim::runUntil(g, [this] { return !g.inMainLoop(); }, 10000);
    }
    // The table cases set up their positions from outside the fixture.
    using Base::board;
    using Base::playOnUntil;
    // Space at the cursor, played on to the swap's fifth frame, whose search
    // finds the link the swap has made; its blink has not ticked yet.
    void swapIntoALink() { EXPECT_TRUE(test::swapIntoALink(g)); }

protected:
    int frames() const {
        int n = 0;
        for (const Surface* s : platform.shown) n += s == &view.screen ? 1 : 0;
        return n;
    }
    std::vector<int> cursor() const { return {g.state().cursor.col, g.state().cursor.row, cursorPlace(g.state()).x, cursorPlace(g.state()).y}; }
    // The five frames of the running swap, each its slot firing. Fired here
    // rather than on the clock, so that no other slot (a scroll, a link's
    // blink) draws or moves in between.
    void animate() {
        const int slot = g.state().timers.on(T_CARRY) ? T_CARRY : T_SWAP;
        for (int i = 0; i < 5; ++i) g.fireSlot(slot);
    }
    // The look's own (on a BoardTest): the fifth frame of a swap at the cursor: the two cells blanked under
    // the tint, and each value's line laid flat into its cell (none for a
    // linked cell with nothing floating over it).
    Surface lastSwapFrame(Code upper, Code lower) const {
        Surface e = boardWithCursor();
        const BoardPlace at = cursorPlace(g.state());
        for (int i = 0; i < 2; ++i) Base::put(e, this->pic(CELL_EMPTY), at.x, at.y + 15 * i);
        Base::andWith(e, this->pic(0), at.x, at.y, 25, 30);
        if (upper != CELL_NONE) this->lifted(e, upper, at.x, at.y);
        if (lower != CELL_NONE) this->lifted(e, lower, at.x, at.y + 15);
        return e;
    }
    // The board as board holds it, with the cursor's tint. While the board
    // scrolls up, its cells are drawn as high as it has gone, and the rows
    // below them show the top of the incoming strip.
    Surface boardWithCursor() const {
        Surface e(125, 150);
        const int up = scrollY(g.state());
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) Base::put(e, this->pic(g.state().board(r, c)), (c - 1) * 25, (r - 1) * 15 - up);
        if (up > 0) Base::put(e, this->pic(pic::INCOMING_STRIP), 0, 150 - up);
        Base::andWith(e, this->pic(0), cursorPlace(g.state()).x, cursorPlace(g.state()).y, 25, 30);
        return e;
    }
};

}  // namespace vh::test

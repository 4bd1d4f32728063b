#pragma once
// A game run headless against the virtual clock, and a simple player that
// looks for a swap that makes a link and walks the cursor there with the
// arrow keys. Links only the game library.

#include <cstdint>
#include <functional>

#include "core/keys.h"
#include "core/link_search.h"
#include "core/module1.h"
#include "core/virtual_platform.h"

namespace vh::test {

// Runs passes of the main loop, moving the clock to the next due slot in
// between, until `done` holds, the loop ends or `limitMs` of game time pass.
// `between` runs after every pass, as the player's moment to press keys.
inline bool runUntil(Module1& g, VirtualPlatform& platform, const std::function<bool()>& done,
                     std::uint32_t limitMs, const std::function<void()>& between = {}) {
    const std::uint32_t end = platform.now + limitMs;
    while (!done()) {
        if (!g.MAIN_PASS()) return done();
        if (between) between();
        const long long wait = g.MS_UNTIL_DUE();
        if (wait < 0) return done();
        platform.now += static_cast<std::uint32_t>(wait);
        if (static_cast<std::int32_t>(platform.now - end) > 0) return false;
    }
    return true;
}

// The upper cell of a cursor whose swap makes a link now, or failing that
// the first of two swaps that make one; false for none.
inline bool findLinkingSwap(const BoardCells& start, int& col, int& row) {
    BoardCells board = start;
    BoardGrid<Code> work, link;
    EndsGrid<Code> ends;
    auto linksAfter = [&](int depth, auto&& self) -> bool {
        for (int c = 1; c <= COLS; ++c)
            for (int r = 1; r <= ROWS - 1; ++r) {
                if (board(r, c) == board(r + 1, c)) continue;
                std::swap(board(r, c), board(r + 1, c));
                const bool links = FIND_LINKS(board, work, link, ends) > 0 || (depth > 1 && self(depth - 1, self));
                std::swap(board(r, c), board(r + 1, c));
                if (links) {
                    col = c;
                    row = r;
                    return true;
                }
            }
        return false;
    };
    return linksAfter(1, linksAfter) || linksAfter(2, linksAfter);
}

// One key press toward a linking swap, when the board is still; true when
// a key was pressed.
inline bool playTowardALink(Module1& g) {
    if (g.PLAYING != 1 || g.PAUSED == 1 || g.SWAPPING == 1 || g.LINK_PENDING == 1 || g.RISING == 1) return false;
    int col = 0, row = 0;
    if (!findLinkingSwap(g.BOARD, col, row)) return false;
    int key = key::SPACE;
    if (g.CUR_COL < col) key = key::RIGHT;
    else if (g.CUR_COL > col) key = key::LEFT;
    else if (g.CUR_ROW < row) key = key::DOWN;
    else if (g.CUR_ROW > row) key = key::UP;
    g.KEY_DOWN(key, key::NO_SHIFT);
    return true;
}

}  // namespace vh::test

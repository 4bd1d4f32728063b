#pragma once
// A board on which Space at a given cursor makes a link of a given length,
// and a found link played on to its clear.
//
// The cursor's upper cell holds a dip over the diagonal of its lower cell
// (a back one, a rising one in column 1), and the lower row is dips
// elsewhere: Space trades them, and the lower row links on its top edge
// (five pieces; the diagonal stays loose in the upper row). Each further
// piece is a peak beside the dip in the upper row, on the same edge; each
// further five a whole row, dips below the pair first, then peaks from the
// top down. With all eight other rows full, the peaks of the row above reach
// the diagonal too, which then links as well.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/action.h"
#include "core/virtual_platform.h"
#include "sim/headless_run.h"
#include "support/board_text.h"
#include "support/in_play.h"

namespace vh::test {

class LinkAtCursor {
public:
    // col 1 to 5, row 1 to 9; linked 5 to 44, or 50 with row 2 or lower.
    LinkAtCursor(int col, int row, int linked) {
        for (auto& line : text_) line = ".....";
        at(row, col) = 'v';
        // In column 1 a back diagonal would reach the left edge: a rising one stays loose there.
        for (int c = 1; c <= COLS; ++c) at(row + 1, c) = c != col ? 'v' : col == 1 ? '/' : '\\';
        int extra = linked - 5;
        std::vector<int> spare;
        for (int r = row + 2; r <= ROWS; ++r) spare.push_back(r);
        for (int r = 1; r < row; ++r) spare.push_back(r);
        std::size_t full = 0;
        for (; full < spare.size() && extra >= 5; ++full, extra -= 5)
            for (int c = 1; c <= COLS; ++c) at(spare[full], c) = spare[full] < row ? '^' : 'v';
        if (full == spare.size() && row > 1) extra -= 1;  // the diagonal links
        for (int c = 1; c <= COLS && extra > 0; ++c)
            if (c != col) at(row, c) = '^', --extra;
    }

    // All ten rows, for setBoard.
    const std::array<std::string, ROWS>& rows() const { return text_; }

private:
    char& at(int r, int c) { return text_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]; }
    std::array<std::string, ROWS> text_;
};

// Space at the cursor, played on until the swap's search has found its link.
inline bool swapIntoALink(Game& g) {
    g.act(Action::Swap);
    return sim::runUntil(g, [&g] { return g.state().link.pending; }, 10000);
}

// The found link played on through its blink until it has cleared and
// scored. Enter's hurry is left alone: it would bring the next rise at once.
inline bool playedToItsClear(Game& g) {
    const int clears = g.state().score.clears;
    return sim::runUntil(g, [&g, clears] { return g.state().score.clears != clears; }, 10000);
}

// The link of five that Space makes at the start's cursor, (3, 5): the board
// laid, the cursor walked there, Space, and the link found.
inline void swapIntoALinkAtTheStart(Game& g) {
    setBoard(g, LinkAtCursor(3, 5, 5).rows());
    walkCursorTo(g, 3, 5);
    ASSERT_TRUE(swapIntoALink(g));
}

}  // namespace vh::test

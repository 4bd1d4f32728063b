// The rise: the wait, the row shift and the lost game.

#include <gtest/gtest.h>

#include <vector>

#include "render/board_place.h"
#include "support/play_test.h"
#include "support/rising_play.h"

namespace vh::test {
namespace {

using Rising = RisingOn<PlayTest>;

TEST_F(Rising, TheRiseWaitsItsDelayAndNeverWhileALinkIsPending) {
    board({"vv.vv", "..v.."});
    walkCursorTo(g, 3, 9);
    g.act(Action::Swap);  // the dips of row 9 link
    playOnUntil([this] { return g.state().link.pending; });
    // The rise slot fires all through the link's blink and counts none of it.
    const int count = g.state().rise.count;
    playOnUntil([this] { return g.state().link.clearTick == g.rules().linkBlinkTicks; });
    EXPECT_EQ(g.state().rise.count, count);
    playOnUntil([this] { return armed() == std::vector<int>{T_RISE}; });  // cleared, and its labels gone

    // Then it counts its ticks up to the delay; the next one starts the rise...
    for (int i = g.state().rise.count; i < g.state().rise.delay; ++i) g.fireSlot(T_RISE);
    EXPECT_EQ(g.state().rise.count, g.state().rise.delay);
    EXPECT_EQ(armed(), std::vector<int>{T_RISE});
    // ...but not while a swap animates in the top row, which it would push out from under the swap.
    walkCursorTo(g, 3, 1);
    g.act(Action::Swap);
    g.fireSlot(T_RISE);
    EXPECT_EQ(armed(), (std::vector<int>{T_RISE, T_SWAP}));
    playOnUntil([this] { return !g.state().swap.active; });
    EXPECT_FALSE(g.state().rise.active) << "held to the swap's last frame";
    g.fireSlot(T_RISE);
    EXPECT_EQ(armed(), std::vector<int>{T_SCROLL});
    EXPECT_EQ((std::vector<int>{g.state().rise.active, g.state().rise.count}), (std::vector<int>{1, 0}));
}

TEST_F(Rising, TheRowShiftMovesBoardLinkAndCursorButNotTheFloatingPieces) {
    board({"vv.vv", "\\^v.."});
    linkFoundWhileTheBoardScrolls();
    walkCursorTo(g, 2, 9);
    g.act(Action::Swap);  // the peak from below floats over the link's dip at (9, 2)
    walkCursorTo(g, 2, 5);
    playOnUntil([this] { return !g.state().timers.on(T_SCROLL); });
    EXPECT_EQ(boardText(g.state().board), ".....|.....|.....|.....|.....|.....|.....|vvvvv|\\....|.....");
    for (int c = 1; c <= COLS; ++c) EXPECT_EQ(g.state().link.cells(8, c), PIECE_DIP);
    EXPECT_EQ(g.state().floating(9, 2), PIECE_PEAK);
    EXPECT_EQ((std::vector<int>{g.state().cursor.row, cursorPlace(g.state()).y, g.state().swap.row, swapPlace(g.state()).y}),
              (std::vector<int>{4, 45, 8, 105}));
    EXPECT_EQ((std::vector<int>{g.state().rise.scrolled, g.state().rise.buildLeft}), (std::vector<int>{0, 5}));
    // The link blinks on, and the floating swap still animates.
    EXPECT_EQ(armed(), (std::vector<int>{T_BUILD, T_SWAP, T_CLEAR}));
}

TEST_F(Rising, APiecePushedOverTheTopLosesTheGameAndLeavesCursorAndLink) {
    board({"..v..", ".....", ".....", ".....", ".....", ".....", ".....", ".....", "vv.vv", "..v.."});
    linkFoundWhileTheBoardScrolls();
    EXPECT_TRUE(sim::runUntil(g, [this] { return g.state().phase != Phase::Playing; }, 1000));
    EXPECT_EQ(g.state().phase, Phase::Closing);
    EXPECT_TRUE(g.state().curtain.closing);
    EXPECT_EQ(g.state().endMode, EndMode::Lost);
    EXPECT_EQ(g.state().cursor.row, 9);
    for (int c = 1; c <= COLS; ++c) EXPECT_EQ(g.state().link.cells(9, c), PIECE_DIP);
    EXPECT_EQ(armed(), std::vector<int>{T_CURTAIN});
}

}  // namespace
}  // namespace vh::test

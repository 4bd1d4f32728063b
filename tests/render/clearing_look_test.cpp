// What the player sees of a clear, on the real pictures: the blink's two
// looks, and the capped message a game ends with at the highest score.

#include <gtest/gtest.h>

#include <array>

#include "core/scoring.h"
#include "render/board_oracle.h"
#include "support/clearing_play.h"

namespace vh::test {
namespace {

using ClearingLook = ClearingOn<BoardTest>;

TEST_F(ClearingLook, ReachingTheCapEndsTheGameAsLostWithTheCappedMessage) {
    constexpr int kBoard = ORDINARY_RULES.linkPoints(5 * ROWS) + ORDINARY_RULES.allClearBonus;
    constexpr int kBoards = ORDINARY_RULES.scoreCap / kBoard;
    playWholeBoards(kBoards);
    ASSERT_EQ(g.state().score.total, kBoards * kBoard);
    // Nine rows of dips, a link of 45 that passes the cap, and a dip alone in
    // the top row that touches nothing, so no bonus follows.
    static constexpr std::array<const char*, ROWS> kPastTheCap = {"..v..", "vvvvv", "vvvvv", "vvvvv", "vvvvv",
                                                                  "vvvvv", "vvvvv", "vvvvv", "vvvvv", "vvvvv"};
    playAfterARise(kPastTheCap);
    ASSERT_EQ(g.state().link.length, 45);
    ASSERT_GT(g.state().score.total + g.state().score.points, ORDINARY_RULES.scoreCap);
    g.act(Action::Hurry);  // the link clears on its next tick
    ASSERT_TRUE(sim::runUntil(g, [this] { return g.state().phase != Phase::Playing; }, 10000));
    EXPECT_EQ(g.state().score.total, 0) << "the game ended and its score went to the records";
    EXPECT_EQ(g.profile().records(1).text(), "9999900   ");
    EXPECT_EQ(g.state().phase, Phase::Closing);
    EXPECT_EQ(g.state().board(1, 3), PIECE_DIP) << "the loose dip stayed";
    EXPECT_EQ((std::vector<int>{g.state().score.capped, g.state().score.clears}), (std::vector<int>{1, kBoards}))
        << "the capping clear is not counted";
    // The closing curtain ends on the capped message.
    sim::runUntil(g, [this] { return !g.inMainLoop(); }, 10000);
    ASSERT_FALSE(g.inMainLoop());
    Surface bottom(125, 15);
    blit(bottom, 0, 0, 125, 15, view.screen, 0, 135, Rop::Copy);
    EXPECT_TRUE(sameImage(bottom, pic(pic::CAPPED_STRIP)));
}

TEST_F(ClearingLook, TheBlinkShowsThePiecesOnOddTicksAndEmptyCellsOnEven) {
    board({"vvvvv"});
    g.fireSlot(T_CLEAR);  // tick 0
    Surface want(125, 150);
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) put(want, pic(CELL_EMPTY), (c - 1) * 25, (r - 1) * 15);
    andWith(want, pic(0), 50, 60, 25, 30);
    EXPECT_TRUE(sameImage(view.screen, want));
    g.fireSlot(T_CLEAR);  // tick 1: the dips, the large sparkle in column 1
    for (int c = 1; c <= COLS; ++c) andWith(want, pic(PIECE_DIP), (c - 1) * 25, 135, 25, 15);
    andWith(want, pic(pic::LARGE_SPARKLE), 0, 135, 25, 15);
    // The labels float over the board too; compare the bottom row only.
    for (int y = 135; y < 150; ++y)
        for (int x = 0; x < 125; ++x) EXPECT_EQ(view.screen.pixel(x, y), want.pixel(x, y)) << x << ", " << y;
}

}  // namespace
}  // namespace vh::test

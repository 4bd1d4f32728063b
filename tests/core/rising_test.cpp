// The rise: the wait, the scroll with the incoming strip, the row shift and
// the lost game, the new row sliding in and blinking, and its links.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/board_oracle.h"
#include "support/in_play.h"
#include "support/board_text.h"

namespace vh::test {
namespace {

class Rising : public BoardTest {
protected:
    Rising() {
        soundOn(g, platform);
        inPlay(g);
        g.rng.Seed(1);
        platform.now = 5000;
    }
    void board(std::initializer_list<const char*> rows) {
        setBoard(g.BOARD, rows);
        paintBackground();
    }
    std::vector<int> armed() const { return armedSlots(g); }
};

TEST_F(Rising, TheRiseWaitsItsDelayAndNeverWhileALinkIsPending) {
    g.arm(T_RISE);
    g.RISE_DELAY = 3;
    g.LINK_PENDING = 1;
    for (int i = 0; i < 10; ++i) g.riseTick();
    EXPECT_EQ(g.RISE_COUNT, 0);
    g.LINK_PENDING = 0;
    for (int i = 0; i < 3; ++i) g.riseTick();
    EXPECT_EQ(g.RISE_COUNT, 3);
    // A swap animating in the top row holds the rise back.
    g.SWAPPING = 1;
    g.SWAP_ROW = 1;
    g.riseTick();
    EXPECT_EQ(armed(), std::vector<int>{T_RISE});
    g.SWAPPING = 0;
    g.riseTick();
    EXPECT_EQ(armed(), std::vector<int>{T_SCROLL});
    EXPECT_EQ((std::vector<int>{g.RISING, g.RISE_COUNT}), (std::vector<int>{1, 0}));
}

TEST_F(Rising, TheScrollMovesTheBoardUpWithTheIncomingStripGrowingFromBelow) {
    board({"\\/^v\\", "v^/\\v"});
    g.CUR_ROW = 1;  // out of the way of the bottom rows, and it does not scroll
    g.CUR_Y = 0;
    const Surface layer = view.boardLayer;
    g.arm(T_SCROLL);
    for (int tick = 1; tick <= 4; ++tick) {
        g.scrollStep();
        const int y = 3 * tick;
        ASSERT_EQ(g.SCROLL_Y, y);
        Surface want = layer;
        BitBlt(want, 0, 0, 125, 150 - y, layer, 0, y, Rop::SRCCOPY);
        put(want, pic(pic::INCOMING_STRIP), 0, 150 - y);
        // Only the strip's top rows fit under the board so far.
        andWith(want, pic(0), 50, 0, 25, 30);
        EXPECT_TRUE(sameImage(view.screen, want)) << "tick " << tick;
        EXPECT_EQ(g.CUR_Y, 0);
    }
}

TEST_F(Rising, TheRowShiftMovesBoardLinkAndCursorButNotTheFloatingPieces) {
    board({"vvvvv", "\\...."});
    g.checkLinks();
    g.OVER(9, 2) = PIECE_PEAK;
    g.SWAP_ROW = 6;
    g.SWAP_Y = 75;
    g.arm(T_SCROLL);
    for (int i = 0; i < 5; ++i) g.scrollStep();
    EXPECT_EQ(boardText(g.BOARD), ".....|.....|.....|.....|.....|.....|.....|vvvvv|\\....|.....");
    for (int c = 1; c <= COLS; ++c) EXPECT_EQ(g.LINK(8, c), PIECE_DIP);
    EXPECT_EQ(g.OVER(9, 2), PIECE_PEAK);
    EXPECT_EQ((std::vector<int>{g.CUR_ROW, g.CUR_Y, g.SWAP_ROW, g.SWAP_Y}), (std::vector<int>{4, 45, 5, 60}));
    EXPECT_EQ((std::vector<int>{g.SCROLL_Y, g.BUILD_LEFT}), (std::vector<int>{0, 5}));
    EXPECT_EQ(armed(), (std::vector<int>{T_BUILD, T_CLEAR})) << "the link blinks on";
}

TEST_F(Rising, APiecePushedOverTheTopLosesTheGameAndLeavesCursorAndLink) {
    board({"..v..", ".....", ".....", ".....", ".....", ".....", ".....", ".....", "vvvvv", "....."});
    g.checkLinks();
    g.arm(T_SCROLL);
    for (int i = 0; i < 5; ++i) g.scrollStep();
    EXPECT_EQ((std::vector<int>{g.PLAYING, g.ENDING, g.CURTAIN_CLOSE}), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(g.END_MODE, EndMode::Lost);
    EXPECT_EQ(g.CUR_ROW, 5);
    for (int c = 1; c <= COLS; ++c) EXPECT_EQ(g.LINK(9, c), PIECE_DIP);
    EXPECT_EQ(armed(), std::vector<int>{T_CURTAIN});
}

TEST_F(Rising, TheNewRowIsBuiltSlidesInFromTheRightAndBlinks) {
    g.BUILD_LEFT = 5;
    g.arm(T_BUILD);
    for (int i = 0; i < 5; ++i) g.buildStep();
    ASSERT_EQ(armed(), std::vector<int>{T_SLIDE});
    int pieces = 0;
    for (int k = 1; k <= COLS; ++k) pieces += isPiece(g.NEXT_ROW(k)) ? 1 : 0;
    EXPECT_GT(pieces, 0);
    EXPECT_LT(pieces, 5);
    Surface strip(125, 15);
    for (int k = 1; k <= COLS; ++k) put(strip, pic(g.NEXT_ROW(k)), 25 * (k - 1), 0);
    EXPECT_TRUE(sameImage(view.pictures(pic::NEXT_ROW), strip));

    // One more cell from the right on every tick.
    for (int tick = 1; tick <= 5; ++tick) {
        g.slideStep();
        Surface want(125, 150);
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) put(want, pic(CELL_EMPTY), (c - 1) * 25, (r - 1) * 15);
        for (int x = 0; x < 25 * tick; ++x)
            for (int y = 0; y < 15; ++y) want.setPixel(125 - 25 * tick + x, 135 + y, strip.pixel(x, y));
        andWith(want, pic(0), 50, 60, 25, 30);
        EXPECT_TRUE(sameImage(view.screen, want)) << "tick " << tick;
    }
    for (int k = 1; k <= COLS; ++k) EXPECT_EQ(g.BOARD(10, k), g.NEXT_ROW(k));
    EXPECT_EQ(armed(), std::vector<int>{T_BLINK});
    EXPECT_EQ((std::vector<int>{g.BUILD_LEFT, g.RISING, g.SCROLLING}), (std::vector<int>{0, 0, 0}));

    // 29 frames, then the search.
    for (int i = 0; i < 28; ++i) g.rowBlinkStep();
    EXPECT_EQ(armed(), std::vector<int>{T_BLINK});
    g.rowBlinkStep();
    EXPECT_EQ(armed(), std::vector<int>{T_RISE});
    EXPECT_EQ(g.BLINK_FRAME, 0);
}

TEST_F(Rising, ALinkMadeByTheNewRowIsFoundAfterItsBlink) {
    board({"vvvv."});
    g.BOARD(10, 5) = PIECE_DIP;  // as the slide commits it
    g.BLINK_MASK.fill(1);
    g.BLINK_FRAME = 28;
    g.arm(T_BLINK);
    g.rowBlinkStep();
    EXPECT_EQ(g.LINKED, 5);
    EXPECT_EQ(g.CHECK_CAUSE, 1);
    EXPECT_EQ(g.POINTS_Y, 120) << "the labels of a new row sit above it";
    EXPECT_EQ(armed(), (std::vector<int>{T_RISE, T_CLEAR}));
}

// What the player sees of it: from the second frame of the link's blink, its
// points in red with their top at y 120, just above the new row, from the
// left edge, and the count under them. Stamping the labels where they belong
// onto the presented frame changes no pixel; a label a pixel off would.
TEST_F(Rising, TheNewRowsLinkShowsItsPointsOnScreenRightAboveTheRow) {
    board({"vvvv."});
    g.BOARD(10, 5) = PIECE_DIP;  // as the slide commits it
    g.BLINK_MASK.fill(1);
    g.BLINK_FRAME = 28;
    g.arm(T_BLINK);
    g.fireSlot(T_BLINK);
    g.fireSlot(T_CLEAR);  // the blink's tick 0 shows no labels
    g.fireSlot(T_CLEAR);
    ASSERT_FALSE(platform.shown.empty());
    EXPECT_EQ(platform.shown.back(), &view.screen);
    Surface labelled = view.screen;
    number(labelled, "500", 0, 120, 16);
    number(labelled, "5", 11, 136, 16);  // the game's longest link yet: red too
    EXPECT_TRUE(sameImage(view.screen, labelled));
}

}  // namespace
}  // namespace vh::test

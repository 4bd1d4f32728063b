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
        playingWithNoSlotArmed(g);
        g.rng.Seed(1);
        platform.now = 5000;
    }
    void board(std::initializer_list<const char*> rows) {
        setBoard(g.board, rows);
        paintBackground();
    }
    std::vector<int> armed() const { return armedSlots(g); }
};

TEST_F(Rising, TheRiseWaitsItsDelayAndNeverWhileALinkIsPending) {
    g.arm(T_RISE);
    g.rise.delay = 3;
    g.link.pending = true;
    for (int i = 0; i < 10; ++i) g.riseTick();
    EXPECT_EQ(g.rise.count, 0);
    g.link.pending = false;
    for (int i = 0; i < 3; ++i) g.riseTick();
    EXPECT_EQ(g.rise.count, 3);
    // A swap animating in the top row holds the rise back.
    g.swap.active = true;
    g.swap.row = 1;
    g.riseTick();
    EXPECT_EQ(armed(), std::vector<int>{T_RISE});
    g.swap.active = false;
    g.riseTick();
    EXPECT_EQ(armed(), std::vector<int>{T_SCROLL});
    EXPECT_EQ((std::vector<int>{g.rise.active, g.rise.count}), (std::vector<int>{1, 0}));
}

TEST_F(Rising, TheScrollMovesTheBoardUpWithTheIncomingStripGrowingFromBelow) {
    board({"\\/^v\\", "v^/\\v"});
    g.cursor.row = 1;  // out of the way of the bottom rows, and it does not scroll
    g.cursor.y = 0;
    const Surface layer = view.boardLayer;
    g.arm(T_SCROLL);
    for (int tick = 1; tick <= 4; ++tick) {
        g.scrollStep();
        const int y = 3 * tick;
        ASSERT_EQ(g.rise.scrollY, y);
        Surface want = layer;
        blit(want, 0, 0, 125, 150 - y, layer, 0, y, Rop::Copy);
        put(want, pic(pic::INCOMING_STRIP), 0, 150 - y);
        // Only the strip's top rows fit under the board so far.
        andWith(want, pic(0), 50, 0, 25, 30);
        EXPECT_TRUE(sameImage(view.screen, want)) << "tick " << tick;
        EXPECT_EQ(g.cursor.y, 0);
    }
}

TEST_F(Rising, TheRowShiftMovesBoardLinkAndCursorButNotTheFloatingPieces) {
    board({"vvvvv", "\\...."});
    g.checkLinks();
    g.floating(9, 2) = PIECE_PEAK;
    g.swap.row = 6;
    g.swap.y = 75;
    g.arm(T_SCROLL);
    for (int i = 0; i < 5; ++i) g.scrollStep();
    EXPECT_EQ(boardText(g.board), ".....|.....|.....|.....|.....|.....|.....|vvvvv|\\....|.....");
    for (int c = 1; c <= COLS; ++c) EXPECT_EQ(g.link.cells(8, c), PIECE_DIP);
    EXPECT_EQ(g.floating(9, 2), PIECE_PEAK);
    EXPECT_EQ((std::vector<int>{g.cursor.row, g.cursor.y, g.swap.row, g.swap.y}), (std::vector<int>{4, 45, 5, 60}));
    EXPECT_EQ((std::vector<int>{g.rise.scrollY, g.rise.buildLeft}), (std::vector<int>{0, 5}));
    EXPECT_EQ(armed(), (std::vector<int>{T_BUILD, T_CLEAR})) << "the link blinks on";
}

TEST_F(Rising, APiecePushedOverTheTopLosesTheGameAndLeavesCursorAndLink) {
    board({"..v..", ".....", ".....", ".....", ".....", ".....", ".....", ".....", "vvvvv", "....."});
    g.checkLinks();
    g.arm(T_SCROLL);
    for (int i = 0; i < 5; ++i) g.scrollStep();
    EXPECT_EQ(g.phase, Phase::Closing);
    EXPECT_TRUE(g.curtain.closing);
    EXPECT_EQ(g.endMode, EndMode::Lost);
    EXPECT_EQ(g.cursor.row, 5);
    for (int c = 1; c <= COLS; ++c) EXPECT_EQ(g.link.cells(9, c), PIECE_DIP);
    EXPECT_EQ(armed(), std::vector<int>{T_CURTAIN});
}

TEST_F(Rising, TheNewRowIsBuiltSlidesInFromTheRightAndBlinks) {
    g.rise.buildLeft = 5;
    g.arm(T_BUILD);
    for (int i = 0; i < 5; ++i) g.buildStep();
    ASSERT_EQ(armed(), std::vector<int>{T_SLIDE});
    int pieces = 0;
    for (int k = 1; k <= COLS; ++k) pieces += isPiece(g.rise.nextRow(k)) ? 1 : 0;
    EXPECT_GT(pieces, 0);
    EXPECT_LT(pieces, 5);
    Surface strip(125, 15);
    for (int k = 1; k <= COLS; ++k) put(strip, pic(g.rise.nextRow(k)), 25 * (k - 1), 0);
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
    for (int k = 1; k <= COLS; ++k) EXPECT_EQ(g.board(10, k), g.rise.nextRow(k));
    EXPECT_EQ(armed(), std::vector<int>{T_BLINK});
    EXPECT_EQ((std::vector<int>{g.rise.buildLeft, g.rise.active, g.rise.scrolling}), (std::vector<int>{0, 0, 0}));

    // 29 frames, then the search.
    for (int i = 0; i < 28; ++i) g.rowBlinkStep();
    EXPECT_EQ(armed(), std::vector<int>{T_BLINK});
    g.rowBlinkStep();
    EXPECT_EQ(armed(), std::vector<int>{T_RISE});
    EXPECT_EQ(g.rise.blinkFrame, 0);
}

TEST_F(Rising, ALinkMadeByTheNewRowIsFoundAfterItsBlink) {
    board({"vvvv."});
    g.board(10, 5) = PIECE_DIP;  // as the slide commits it
    g.rise.blinkMask.fill(1);
    g.rise.blinkFrame = 28;
    g.arm(T_BLINK);
    g.rowBlinkStep();
    EXPECT_EQ(g.link.length, 5);
    EXPECT_EQ(g.link.cause, LinkCause::NewRow);
    EXPECT_EQ(g.labels.pointsY, 120) << "the labels of a new row sit above it";
    EXPECT_EQ(armed(), (std::vector<int>{T_RISE, T_CLEAR}));
}

// What the player sees of it: from the second frame of the link's blink, its
// points in red with their top at y 120, just above the new row, from the
// left edge, and the count under them. Stamping the labels where they belong
// onto the presented frame changes no pixel; a label a pixel off would.
TEST_F(Rising, TheNewRowsLinkShowsItsPointsOnScreenRightAboveTheRow) {
    board({"vvvv."});
    g.board(10, 5) = PIECE_DIP;  // as the slide commits it
    g.rise.blinkMask.fill(1);
    g.rise.blinkFrame = 28;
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

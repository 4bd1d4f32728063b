// The rise: the wait, the scroll with the incoming strip, the row shift and
// the lost game, the new row sliding in and blinking, and its links.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "render/board_place.h"
#include "render/board_oracle.h"
#include "support/in_play.h"
#include "support/board_text.h"

namespace vh::test {
namespace {

class Rising : public BoardTest {
protected:
    Rising() {
        g.rng.Seed(1);  // the rows the rise builds are the same on every run
        inPlay(g, platform);
    }
    std::vector<int> armed() const { return armedSlots(g); }
    // Space at (3, 9) the moment the rise slot has counted up to its delay:
    // the rise starts on its next tick and the swap's five frames end while
    // the board scrolls, so its link is found before the row shift.
    void linkFoundWhileTheBoardScrolls() {
        walkCursorTo(g, 3, 9);
        bool pressed = false;
        EXPECT_TRUE(sim::runUntil(g, [this] { return g.state().link.pending; }, 60000, [this, &pressed] {
            if (pressed || g.state().rise.count != g.state().rise.delay) return;
            g.act(Action::Swap);
            pressed = true;
        }));
        EXPECT_GT(g.state().rise.scrolled, 0) << "the link came while the board scrolled";
    }
    // The new row blinks: the board is laid out over it, its bottom row five
    // dips, a link on its own.
    void aNewRowThatLinks() {
        playOnUntil([this] { return g.state().timers.on(T_BLINK); });
        board({"vvvvv"});
    }
};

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

TEST_F(Rising, TheScrollMovesTheBoardUpWithTheIncomingStripGrowingFromBelow) {
    board({"\\/^v\\", "v^/\\v"});
    walkCursorTo(g, 3, 1);  // out of the way of the bottom rows, and it does not scroll
    playOnUntil([this] { return g.state().rise.active; });
    ASSERT_EQ(armed(), std::vector<int>{T_SCROLL});
    const Surface layer = view.boardLayer;
    for (int tick = 1; tick <= 4; ++tick) {
        g.fireSlot(T_SCROLL);
        ASSERT_EQ(g.state().rise.scrolled, tick);
        const int y = 3 * tick;
        Surface want = layer;
        blit(want, 0, 0, 125, 150 - y, layer, 0, y, Rop::Copy);
        put(want, pic(pic::INCOMING_STRIP), 0, 150 - y);
        // Only the strip's top rows fit under the board so far.
        andWith(want, pic(0), 50, 0, 25, 30);
        EXPECT_TRUE(sameImage(view.screen, want)) << "tick " << tick;
        EXPECT_EQ(cursorPlace(g.state()).y, 0) << "the top-row cursor stays at the top";
    }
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

TEST_F(Rising, TheNewRowIsBuiltSlidesInFromTheRightAndBlinks) {
    playOnUntil([this] { return g.state().timers.on(T_BUILD); });
    for (int i = 0; i < 5; ++i) g.fireSlot(T_BUILD);
    ASSERT_EQ(armed(), std::vector<int>{T_SLIDE});
    int pieces = 0;
    for (int k = 1; k <= COLS; ++k) pieces += isPiece(g.state().rise.nextRow(k)) ? 1 : 0;
    EXPECT_GT(pieces, 0);
    EXPECT_LT(pieces, 5);
    Surface strip(125, 15);
    for (int k = 1; k <= COLS; ++k) put(strip, pic(g.state().rise.nextRow(k)), 25 * (k - 1), 0);
    EXPECT_TRUE(sameImage(view.pictures(pic::NEXT_ROW), strip));

    // One more cell from the right on every tick.
    for (int tick = 1; tick <= 5; ++tick) {
        g.fireSlot(T_SLIDE);
        Surface want(125, 150);
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) put(want, pic(CELL_EMPTY), (c - 1) * 25, (r - 1) * 15);
        put(want, pic(pic::INCOMING_STRIP), 0, 135);  // scrolled in whole, under the row
        for (int x = 0; x < 25 * tick; ++x)
            for (int y = 0; y < 15; ++y) want.setPixel(125 - 25 * tick + x, 135 + y, strip.pixel(x, y));
        andWith(want, pic(0), 50, 45, 25, 30);  // the cursor went up a row with the board
        EXPECT_TRUE(sameImage(view.screen, want)) << "tick " << tick;
    }
    for (int k = 1; k <= COLS; ++k) EXPECT_EQ(g.state().board(10, k), g.state().rise.nextRow(k));
    EXPECT_EQ(armed(), std::vector<int>{T_BLINK});
    EXPECT_EQ((std::vector<int>{g.state().rise.buildLeft, g.state().rise.active, g.state().rise.scrolling}), (std::vector<int>{0, 0, 0}));

    // 29 frames, then the search.
    for (int i = 0; i < 28; ++i) g.fireSlot(T_BLINK);
    EXPECT_EQ(armed(), std::vector<int>{T_BLINK});
    g.fireSlot(T_BLINK);
    EXPECT_EQ(armed(), std::vector<int>{T_RISE});
    EXPECT_EQ(g.state().rise.blinkFrame, 0);
}

TEST_F(Rising, ALinkMadeByTheNewRowIsFoundAfterItsBlink) {
    aNewRowThatLinks();
    playOnUntil([this] { return !g.state().timers.on(T_BLINK); });
    EXPECT_EQ(g.state().link.length, 5);
    EXPECT_EQ(g.state().link.cause, LinkCause::NewRow);
    EXPECT_EQ(view.labelPlaces.pointsY, 120) << "the labels of a new row sit above it";
    EXPECT_EQ(armed(), (std::vector<int>{T_RISE, T_CLEAR}));
}

// What the player sees of it: from the second frame of the link's blink, its
// points in red with their top at y 120, just above the new row, from the
// left edge, and the count under them. Stamping the labels where they belong
// onto the presented frame changes no pixel; a label a pixel off would.
TEST_F(Rising, TheNewRowsLinkShowsItsPointsOnScreenRightAboveTheRow) {
    aNewRowThatLinks();
    platform.shown.clear();
    // The blink's tick 0 shows no labels; its tick 1 does.
    playOnUntil([this] { return g.state().link.clearTick == 2; });
    ASSERT_FALSE(platform.shown.empty());
    EXPECT_EQ(platform.shown.back(), &view.screen);
    Surface labelled = view.screen;
    number(labelled, "500", 0, 120, 16);
    number(labelled, "5", 11, 136, 16);  // the game's longest link yet: red too
    EXPECT_TRUE(sameImage(view.screen, labelled));
}

}  // namespace
}  // namespace vh::test

// What the player sees of a rise: the scroll with the incoming strip, the new
// row sliding in and blinking, and the labels of the link it makes.

#include <gtest/gtest.h>

#include <vector>

#include "render/board_oracle.h"
#include "render/board_place.h"
#include "support/rising_play.h"

namespace vh::test {
namespace {

using RisingLook = RisingOn<BoardTest>;

TEST_F(RisingLook, TheScrollMovesTheBoardUpWithTheIncomingStripGrowingFromBelow) {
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

TEST_F(RisingLook, TheNewRowIsBuiltSlidesInFromTheRightAndBlinks) {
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

TEST_F(RisingLook, ALinkMadeByTheNewRowIsFoundAfterItsBlink) {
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
TEST_F(RisingLook, TheNewRowsLinkShowsItsPointsOnScreenRightAboveTheRow) {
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

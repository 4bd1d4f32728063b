// The frame steps on the real pictures: the link blink with its sweeping
// sparkle, floating pieces, the row blink, the cursor, the danger tint and
// a whole frame through to the screen.

#include <gtest/gtest.h>

#include <initializer_list>

#include "render/board_oracle.h"

namespace vh::test {
namespace {

struct Cell {
    int r, c;
    Code v;
};

int cellX(int c) { return (c - 1) * 25; }
int cellY(int r) { return (r - 1) * 15; }

// A link with no cell in column 4; the background under (6, 1) is the
// incoming-row strip, so that the odd ticks show what they are drawn over.
const Cell kLink[] = {{3, 1, 3}, {6, 1, 5}, {4, 2, 5}, {4, 3, 7}, {3, 5, 9}};

class LinkBlinkTest : public BoardTest {
protected:
    LinkBlinkTest() {
        for (const Cell& k : kLink) g.board(k.r, k.c) = g.link.cells(k.r, k.c) = k.v;
        g.board(8, 4) = PIECE_PEAK;  // not linked
        paintBackground();
        put(view.boardLayer, pic(12), 0, cellY(6));
    }

    // The link as a tick shows it over the background layer.
    Surface blinkedBackground(int tick, int scroll, int sweep, int sparkle) const {
        Surface e = view.boardLayer;
        for (const Cell& k : kLink) {
            const int x = cellX(k.c), y = cellY(k.r) - scroll;
            if (tick % 2 == 0) {
                put(e, pic(CELL_EMPTY), x, y);
            } else {
                andWith(e, pic(k.v), x, y, 25, 15);
                if (k.c == sweep) andWith(e, pic(sparkle), x, y, 25, 15);
            }
        }
        return e;
    }
};

TEST_F(LinkBlinkTest, EmptyOnEvenTicksPiecesWithTheSweepingSparkleOnOdd) {
    const struct {
        int tick, scroll, sweep, sparkle;
    } cases[] = {
        {0, 0, 1, 14},   {1, 0, 1, 14},   {2, 0, 1, 14},   {9, 0, 1, 15},   {11, 0, 2, 14},
        {17, 0, 2, 15},  {35, 0, 4, 14},  // no linked cell in column 4: no sparkle at all
        {45, 0, 5, 14},  {51, 0, 1, 14},  {149, 0, 5, 15}, {150, 0, 5, 14}, {1, 6, 1, 14},  // moves up with the scroll
    };
    for (const auto& k : cases) {
        g.link.clearTick = k.tick;
        g.rise.scrollY = k.scroll;
        view.composeBackground();
        view.drawLinkBlink();
        EXPECT_TRUE(sameImage(view.backScreen, blinkedBackground(k.tick, k.scroll, k.sweep, k.sparkle)))
            << "tick " << k.tick << " scroll " << k.scroll;
    }
}

TEST_F(LinkBlinkTest, FloatingPiecesLiftOverTheBlinkAndDoNotScroll) {
    g.floating(4, 2) = PIECE_DIP;
    g.floating(3, 1) = PIECE_PEAK;  // its lifted corner is clipped at the board's edges
    g.cursor.x = 100;
    g.cursor.y = 105;
    g.rise.scrollY = 3;
    for (int tick : {7, 8}) {
        g.link.clearTick = tick;
        view.composeBackground();
        view.drawLinkBlink();
        view.drawCursor();
        view.drawFloatingPieces();
        Surface e = blinkedBackground(tick, 3, 1, 15);
        andWith(e, pic(0), 100, 105, 25, 30);
        lifted(e, PIECE_PEAK, -3, cellY(3) - 3);
        brackets(e, -3, cellY(3) - 3);
        lifted(e, PIECE_DIP, cellX(2) - 3, cellY(4) - 3);
        brackets(e, cellX(2) - 3, cellY(4) - 3);
        EXPECT_TRUE(sameImage(view.backScreen, e)) << "tick " << tick;
    }
}

TEST_F(BoardTest, OverlayLeavesTheRunningSwapsCellsToTheSwapWhereverTheCursorIs) {
    g.board(4, 2) = PIECE_BACK;
    g.board(5, 2) = PIECE_SLASH;
    paintBackground();
    for (int r : {4, 5, 7}) g.link.cells(r, 2) = PIECE_PEAK;
    g.floating(4, 2) = PIECE_BACK;
    g.floating(5, 2) = PIECE_SLASH;
    g.floating(7, 2) = PIECE_DIP;
    g.swap.col = 2, g.swap.row = 4, g.swap.x = 25, g.swap.y = 45;
    g.cursor.x = 25, g.cursor.y = 90;  // moved on to rows 7 and 8

    for (int swapping : {1, 0}) {
        g.swap.active = swapping;
        view.composeBackground();
        view.drawFloatingPieces();
        Surface e = view.boardLayer;
        if (swapping == 1) {
            put(e, pic(CELL_EMPTY), 25, 45);
            put(e, pic(CELL_EMPTY), 25, 60);
        }
        for (int r : {4, 5, 7}) {
            if (swapping == 1 && r != 7) continue;
            lifted(e, g.floating(r, 2), 22, cellY(r) - 3);
            brackets(e, 22, cellY(r) - 3);
        }
        EXPECT_TRUE(sameImage(view.backScreen, e)) << "SWAPPING " << swapping;
    }
}

TEST_F(BoardTest, RowBlinkTurnsTheMaskedCellsOffAndTheWholeRowOnFromBoard) {
    const Code row10[] = {PIECE_BACK, PIECE_SLASH, PIECE_PEAK, PIECE_DIP, CELL_EMPTY};
    const int mask[] = {1, 0, 1, 1, 0};
    for (int c = 1; c <= 5; ++c) {
        g.board(10, c) = row10[c - 1];
        g.rise.blinkMask(c) = mask[c - 1];
    }
    paintBackground();
    put(view.boardLayer, pic(12), 0, 135);  // the layer differs from board in row 10
    g.rise.scrollY = 9;                       // which the row blink ignores

    enum Look { Off, On, AsLayer };
    const struct {
        int frame;
        Look look;
    } cases[] = {{0, Off}, {1, Off}, {2, On},  {3, On},       {4, Off},
                 {7, On},  {25, Off}, {26, On}, {27, AsLayer}, {28, AsLayer}};
    for (const auto& k : cases) {
        g.rise.blinkFrame = k.frame;
        view.composeBackground();
        view.drawRowBlink();
        Surface e = view.boardLayer;
        for (int c = 1; c <= 5; ++c) {
            if (k.look == Off && mask[c - 1] == 1) put(e, pic(CELL_EMPTY), cellX(c), 135);
            if (k.look == On) put(e, pic(row10[c - 1]), cellX(c), 135);
        }
        EXPECT_TRUE(sameImage(view.backScreen, e)) << "frame " << k.frame;
    }
}

TEST_F(BoardTest, CursorTintsItsTwoCellsOliveAndKeepsBlackLines) {
    g.board(5, 3) = PIECE_BACK;
    paintBackground();
    g.cursor.x = 50, g.cursor.y = 60;
    view.composeBackground();
    view.drawCursor();
    Surface e = view.boardLayer;
    andWith(e, pic(0), 50, 60, 25, 30);
    EXPECT_TRUE(sameImage(view.backScreen, e));
    EXPECT_EQ(view.backScreen.pixel(50 + 12, 60 + 7), colour::Black);  // the piece's line
    EXPECT_EQ(view.backScreen.pixel(50 + 2, 60 + 19), colour::Olive);  // (0 + 4) even
}

TEST_F(BoardTest, DangerTintInvertsOnlyForAPieceInRowOneOrTwoOfTheBoard) {
    const struct {
        const char* what;
        int boardRows[2];  // rows of board given a piece in column 3, -1 for none
        int overRow;
        bool inverted;
    } cases[] = {
        {"empty board", {-1, -1}, 0, false},
        {"piece in row 2", {2, -1}, 0, true},
        {"piece in row 1", {1, -1}, 0, true},
        {"pieces in rows 3 and 10", {3, 10}, 0, false},
        {"piece in the overflow row 0", {0, -1}, 0, false},
        {"piece floating over row 1", {-1, -1}, 1, false},
    };
    for (const auto& k : cases) {
        g.board.fill(CELL_EMPTY);
        g.floating.fill(CELL_NONE);
        for (int r : k.boardRows)
            if (r >= 0) g.board(r, 3) = PIECE_SLASH;
        if (k.overRow != 0) g.floating(k.overRow, 3) = PIECE_SLASH;
        paintBackground();
        view.composeBackground();
        Surface e = view.backScreen;
        view.tintDanger();
        if (k.inverted) invert(e);
        EXPECT_TRUE(sameImage(view.backScreen, e)) << k.what;
        EXPECT_TRUE(sameImage(view.tint, Surface(125, 150, k.inverted ? colour::White : colour::Black))) << k.what;
    }
}

TEST_F(LinkBlinkTest, WholeFrameIsInvertedLabelsIncludedAndReachesTheScreen) {
    g.board(2, 3) = PIECE_SLASH;  // danger
    paintBackground();
    put(view.boardLayer, pic(12), 0, cellY(6));
    g.floating(4, 2) = PIECE_DIP;
    g.cursor.x = 100, g.cursor.y = 105;
    g.link.clearTick = 5;
    g.link.length = 6, g.score.points = 1200, g.score.newLongest = false;
    g.labels.pointsX = 16, g.labels.pointsY = 45, g.labels.countX = 32, g.labels.countY = 61;

    Surface e = blinkedBackground(5, 0, 1, 14);
    andWith(e, pic(0), 100, 105, 25, 30);
    lifted(e, PIECE_DIP, 22, 42);
    brackets(e, 22, 42);
    number(e, "1200", 16, 45, 16);
    number(e, "6", 32, 61, 17);
    invert(e);

    view.frame(Frame::Move);
    EXPECT_TRUE(sameImage(view.backScreen, e));
    EXPECT_TRUE(sameImage(view.screen, e));
    ASSERT_FALSE(platform.shown.empty());
    EXPECT_EQ(platform.shown.back(), &view.screen);
    EXPECT_EQ(g.labels.pointsY, 45) << "drawing a frame does not move the labels";

    g.riseLabels();
    EXPECT_EQ(g.labels.pointsY, 44);
    EXPECT_EQ(g.labels.countY, 60);
}

}  // namespace
}  // namespace vh::test

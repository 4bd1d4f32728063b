// The frame steps on the real pictures: the link blink with its sweeping
// sparkle, floating pieces, the row blink, the cursor, the danger tint and
// a whole frame through to the screen.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/action.h"
#include "render/board_place.h"
#include "render/still.h"
#include "render/board_oracle.h"
#include "support/board_text.h"
#include "support/in_play.h"
#include "support/link_at_cursor.h"

namespace vh::test {
namespace {

int cellX(int c) { return (c - 1) * 25; }
int cellY(int r) { return (r - 1) * 15; }

// Frames of play over boards laid from text, each drawn as play draws it: by
// a step of the cursor, a swap's frame, a tick of a blink.
class PlayFrameTest : public BoardTest {
protected:
    PlayFrameTest() { inPlay(g, platform); }

    // Ten rows, row 1 first, with a piece in column 3 of each row listed.
    void layPiecesInColumn3(std::initializer_list<int> rows, Code v) {
        std::vector<std::string> text(ROWS, ".....");
        for (int r : rows) text[static_cast<std::size_t>(r - 1)][2] = sim::cellChar(v);
        board(text);
    }
    // The cursor walked to (col, row) with a step away first, so that its
    // last step draws a frame.
    void stepCursorTo(int col, int row) {
        walkCursorTo(g, col == 1 ? 2 : col - 1, row);
        walkCursorTo(g, col, row);
    }
    Surface blinkFrame(int tick, int sweep, int sparkle, int pointsY, int countY) const;
    // The board as board holds it, with the cursor's tint.
    Surface boardWithCursor() const {
        Surface e(125, 150);
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) put(e, pic(g.state().board(r, c)), cellX(c), cellY(r));
        andWith(e, pic(0), cursorPlace(g.state()).x, cursorPlace(g.state()).y, 25, 30);
        return e;
    }
};

TEST_F(PlayFrameTest, OverlayLeavesTheRunningSwapsCellsToTheSwapWhereverTheCursorIs) {
    // Rows 4, 5 and 7 of dips, row 7 completed by the first swap: one link.
    // Swaps at column 2 then float a dip over row 4, a slash over row 5 and a
    // back diagonal over row 7.
    setBoard(g, std::array<const char*, ROWS>{".....", ".....", ".v...", "vvvvv", "vvvvv", "./..v", "vvvv\\",
                                                    ".\\...", ".....", "....."});
    paintBackground();
    for (const auto& at : {std::array<int, 2>{5, 6}, {2, 3}, {2, 5}, {2, 7}}) {
        walkCursorTo(g, at[0], at[1]);
        g.act(Action::Swap);
        for (int i = 0; i < 5; ++i) g.fireSlot(T_SWAP);
    }
    ASSERT_EQ(g.state().link.length, 15);
    // The swap of the two floating pieces over rows 4 and 5, the cursor moved
    // on to rows 7 and 8 before its first frame.
    walkCursorTo(g, 2, 4);
    g.act(Action::Swap);
    walkCursorTo(g, 2, 7);
    ASSERT_TRUE(g.state().swap.active);
    ASSERT_EQ((std::vector<Code>{g.state().floating(4, 2), g.state().floating(5, 2), g.state().floating(7, 2)}),
              (std::vector<Code>{PIECE_SLASH, PIECE_DIP, PIECE_BACK}));

    for (int swapping : {1, 0}) {
        if (swapping == 0) {
            for (int i = 0; i < 5; ++i) g.fireSlot(T_SWAP);
            ASSERT_FALSE(g.state().swap.active);
            walkCursorTo(g, 2, 8);
            walkCursorTo(g, 2, 7);  // a frame of the cursor back in its place
        }
        Surface e = boardWithCursor();
        if (swapping == 1) {
            put(e, pic(CELL_EMPTY), 25, 45);
            put(e, pic(CELL_EMPTY), 25, 60);
        }
        for (int r : {4, 5, 7}) {
            if (swapping == 1 && r != 7) continue;
            lifted(e, g.state().floating(r, 2), 22, cellY(r) - 3);
            brackets(e, 22, cellY(r) - 3);
        }
        EXPECT_TRUE(sameImage(view.screen, e)) << "swapping " << swapping;
    }
}

TEST_F(PlayFrameTest, RowBlinkTurnsTheMaskedCellsOffAndTheWholeRowOnFromBoard) {
    // A rise over an empty board, played to the end of its slide.
    setBoard(g, std::array<const char*, 1>{"....."});
    g.act(Action::Hurry);
    ASSERT_TRUE(sim::runUntil(g, [this] { return g.state().timers.on(T_BLINK); }, 10000));
    ASSERT_EQ(g.state().rise.blinkFrame, 0);
    // With the clock held, the new row's cells in columns 2 and 5 swapped with
    // the empty row above: they leave the blink.
    for (int col : {2, 5}) {
        walkCursorTo(g, col, ROWS - 1);
        g.act(Action::Swap);
        for (int i = 0; i < 5; ++i) g.fireSlot(T_SWAP);
    }
    walkCursorTo(g, 3, 1);
    const int mask[] = {1, 0, 1, 1, 0};
    for (int c = 1; c <= 5; ++c) ASSERT_EQ(g.state().rise.blinkMask(c), mask[c - 1] == 1) << "column " << c;
    put(view.boardLayer, pic(12), 0, 135);  // the layer differs from board in row 10

    enum Look { Off, On, AsLayer };
    const struct {
        int frame;
        Look look;
    } cases[] = {{0, Off}, {1, Off}, {2, On},  {3, On},       {4, Off},
                 {7, On},  {25, Off}, {26, On}, {27, AsLayer}, {28, AsLayer}};
    int frame = 0;
    for (const auto& k : cases) {
        // Each tick of the blink draws the frame it finds, then counts on.
        for (; frame <= k.frame; ++frame) g.fireSlot(T_BLINK);
        Surface e = view.boardLayer;
        for (int c = 1; c <= 5; ++c) {
            if (k.look == Off && mask[c - 1] == 1) put(e, pic(CELL_EMPTY), cellX(c), 135);
            if (k.look == On) put(e, pic(g.state().board(ROWS, c)), cellX(c), 135);
        }
        andWith(e, pic(0), cursorPlace(g.state()).x, cursorPlace(g.state()).y, 25, 30);
        EXPECT_TRUE(sameImage(view.screen, e)) << "frame " << k.frame;
    }
    EXPECT_TRUE(g.state().timers.on(T_RISE)) << "the blink's last frame hands back to the rise";
}

// The link's tick over the background layer as it stands: empty cells on
// even ticks, the pieces drawn over what is there on odd ones with the
// sparkle on the sweep column; then the cursor, the floating pieces and the
// labels.
Surface PlayFrameTest::blinkFrame(int tick, int sweep, int sparkle, int pointsY, int countY) const {
    Surface e = view.boardLayer;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) {
            const Code v = g.state().link.cells(r, c);
            if (!isPiece(v)) continue;
            const int x = cellX(c), y = cellY(r) - scrollY(g.state());
            if (tick % 2 == 0) {
                put(e, pic(CELL_EMPTY), x, y);
            } else {
                andWith(e, pic(v), x, y, 25, 15);
                if (c == sweep) andWith(e, pic(sparkle), x, y, 25, 15);
            }
        }
    andWith(e, pic(0), cursorPlace(g.state()).x, cursorPlace(g.state()).y, 25, 30);
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c)
            if (g.state().floating(r, c) != CELL_NONE) {
                lifted(e, g.state().floating(r, c), cellX(c) - 3, cellY(r) - 3);
                brackets(e, cellX(c) - 3, cellY(r) - 3);
            }
    if (tick != 0) {
        number(e, std::to_string(g.state().score.points), view.labelPlaces.pointsX, pointsY, 16);
        number(e, std::to_string(g.state().link.length), view.labelPlaces.countX, countY, g.state().score.newLongest ? 16 : 17);
    }
    return e;
}

TEST_F(PlayFrameTest, LinkBlinkIsEmptyOnEvenTicksPiecesWithTheSweepingSparkleOnOdd) {
    setBoard(g, LinkAtCursor(3, 5, 5).rows());
    paintBackground();
    walkCursorTo(g, 3, 5);
    g.act(Action::Swap);
    for (int i = 0; i < 5; ++i) g.fireSlot(T_SWAP);
    ASSERT_EQ(g.state().link.length, 5);
    // Tick 0 is drawn by the blink's own step; the others by a step of the
    // cursor once the blink has reached them.
    ASSERT_TRUE(sim::runUntil(g, [this] { return g.state().link.clearTick == 1; }, 1000));
    EXPECT_TRUE(sameImage(view.screen, blinkFrame(0, 1, 14, 0, 0))) << "tick 0";
    const struct {
        int tick, sweep, sparkle;
    } cases[] = {
        {1, 1, 14}, {2, 1, 14}, {9, 1, 15}, {11, 2, 14}, {17, 2, 15}, {35, 4, 14},
        {45, 5, 14}, {51, 1, 14}, {149, 5, 15}, {150, 5, 14},
    };
    for (const auto& k : cases) {
        ASSERT_TRUE(sim::runUntil(g, [this, &k] { return g.state().link.clearTick == k.tick; }, 10000));
        g.act(g.state().cursor.col == 3 ? Action::MoveLeft : Action::MoveRight);
        EXPECT_TRUE(sameImage(view.screen, blinkFrame(k.tick, k.sweep, k.sparkle, view.labelPlaces.pointsY, view.labelPlaces.countY)))
            << "tick " << k.tick;
    }
}

TEST_F(PlayFrameTest, LinkBlinkMovesUpWithTheScroll) {
    g.act(Action::Hurry);  // the next rise starts now
    ASSERT_TRUE(sim::runUntil(g, [this] { return scrollY(g.state()) > 0; }, 1000));
    // The link made and its blink stepped with the clock held, so that the
    // board stays where its first scroll step left it. The layer is left as
    // the scroll drew it, so the pieces are drawn over other pieces and the strip.
    setBoard(g, LinkAtCursor(3, 5, 5).rows());
    walkCursorTo(g, 3, 5);
    g.act(Action::Swap);
    for (int i = 0; i < 5; ++i) g.fireSlot(T_SWAP);
    ASSERT_EQ(g.state().link.length, 5);
    g.fireSlot(T_CLEAR);  // tick 0
    const int pointsY = view.labelPlaces.pointsY, countY = view.labelPlaces.countY;
    g.fireSlot(T_CLEAR);  // tick 1, drawn before its labels rise
    ASSERT_GT(scrollY(g.state()), 0);
    EXPECT_TRUE(sameImage(view.screen, blinkFrame(1, 1, 14, pointsY, countY)));
}

TEST_F(PlayFrameTest, FloatingPiecesLiftOverTheBlinkAndDoNotScroll) {
    g.act(Action::Hurry);  // the next rise starts now
    ASSERT_TRUE(sim::runUntil(g, [this] { return scrollY(g.state()) > 0; }, 1000));
    // With the clock held at the first scroll step: row 4 of dips completed
    // by a swap, a back diagonal leaning onto it from the left edge, then a
    // peak swapped up over that diagonal (its lifted corner is clipped at the
    // board's edges) and a dip up over the dip of column 2.
    setBoard(g, std::array<const char*, ROWS>{".....", "^....", "\\...v", "vvvv\\", ".v...", ".....", ".....",
                                                    ".....", ".....", "....."});
    for (const auto& at : {std::array<int, 2>{5, 3}, {1, 2}, {2, 4}}) {
        walkCursorTo(g, at[0], at[1]);
        g.act(Action::Swap);
        for (int i = 0; i < 5; ++i) g.fireSlot(T_SWAP);
    }
    ASSERT_EQ(g.state().link.length, 6);
    ASSERT_EQ((std::vector<Code>{g.state().floating(3, 1), g.state().floating(4, 2)}), (std::vector<Code>{PIECE_PEAK, PIECE_DIP}));
    walkCursorTo(g, 5, 8);
    for (int i = 0; i < 7; ++i) g.fireSlot(T_CLEAR);
    for (int tick : {7, 8}) {
        const int pointsY = view.labelPlaces.pointsY, countY = view.labelPlaces.countY;
        g.fireSlot(T_CLEAR);  // drawn before its labels rise
        ASSERT_GT(scrollY(g.state()), 0);
        EXPECT_TRUE(sameImage(view.screen, blinkFrame(tick, 1, 15, pointsY, countY))) << "tick " << tick;
    }
}

TEST_F(PlayFrameTest, CursorTintsItsTwoCellsOliveAndKeepsBlackLines) {
    layPiecesInColumn3({5}, PIECE_BACK);
    stepCursorTo(3, 5);
    ASSERT_EQ(cursorPlace(g.state()), (BoardPlace{50, 60}));
    EXPECT_TRUE(sameImage(view.screen, boardWithCursor()));
    EXPECT_EQ(view.screen.pixel(50 + 12, 60 + 7), colour::Black);  // the piece's line
    EXPECT_EQ(view.screen.pixel(50 + 2, 60 + 19), colour::Olive);  // (0 + 4) even
}

TEST_F(PlayFrameTest, DangerTintInvertsOnlyForAPieceInRowOneOrTwoOfTheBoard) {
    const struct {
        const char* what;
        std::initializer_list<int> rows;  // rows of board given a piece in column 3
        bool inverted;
    } cases[] = {
        {"empty board", {}, false},
        {"piece in row 2", {2}, true},
        {"piece in row 1", {1}, true},
        {"pieces in rows 3 and 10", {3, 10}, false},
    };
    for (const auto& k : cases) {
        layPiecesInColumn3(k.rows, PIECE_SLASH);
        stepCursorTo(3, 5);
        Surface e = boardWithCursor();
        if (k.inverted) invert(e);
        EXPECT_TRUE(sameImage(view.screen, e)) << k.what;
        EXPECT_TRUE(sameImage(view.tint, Surface(125, 150, k.inverted ? colour::White : colour::Black))) << k.what;
    }
}

// No frame of play shows these: a piece reaches row 0 only in the pass that
// loses the game, and a piece floats only over a linked piece, which is itself
// in the board. So the cells are set by hand and the tint step drawn alone.
TEST_F(BoardTest, DangerTintIgnoresTheOverflowRowAndFloatingPieces) {
    const struct {
        const char* what;
        int boardRow, overRow;
    } cases[] = {{"piece in the overflow row 0", 0, 0}, {"piece floating over row 1", -1, 1}};
    for (const auto& k : cases) {
        Still still(platform);
        for (int p = 0; p < PICTURE_COUNT; ++p) still.pictures(p) = view.pictures(p);
        still.shown.board.fill(CELL_EMPTY);
        still.shown.floating.fill(CELL_NONE);
        if (k.boardRow >= 0) still.shown.board(k.boardRow, 3) = PIECE_SLASH;
        if (k.overRow != 0) still.shown.floating(k.overRow, 3) = PIECE_SLASH;
        still.boardLaid();
        still.composeBackground();
        const Surface e = still.backScreen;
        still.tintDanger();
        EXPECT_TRUE(sameImage(still.backScreen, e)) << k.what;
        EXPECT_TRUE(sameImage(still.tint, Surface(125, 150, colour::Black))) << k.what;
    }
}

TEST_F(PlayFrameTest, WholeFrameIsInvertedLabelsIncludedAndReachesTheScreen) {
    // Row 5 of dips but for a back diagonal that Space trades for the dip
    // above it; another back diagonal leans onto it from the left edge: a link
    // of six. A dip below row 5 goes up to float over it, and a slash in row 2
    // is the danger.
    setBoard(g, std::array<const char*, ROWS>{".....", "../..", ".....", "\\...v", "vvvv\\", ".v...", ".....",
                                                    ".....", ".....", "....."});
    paintBackground();
    for (const auto& at : {std::array<int, 2>{5, 4}, std::array<int, 2>{2, 5}}) {
        walkCursorTo(g, at[0], at[1]);
        g.act(Action::Swap);
        for (int i = 0; i < 5; ++i) g.fireSlot(T_SWAP);
    }
    ASSERT_EQ(g.state().link.length, 6);
    ASSERT_EQ(g.state().floating(5, 2), PIECE_DIP);
    walkCursorTo(g, 4, 8);
    ASSERT_TRUE(sim::runUntil(g, [this] { return g.state().link.clearTick == 5; }, 1000));
    const int pointsY = view.labelPlaces.pointsY, countY = view.labelPlaces.countY;
    g.act(Action::MoveRight);  // the frame of a move, the cursor at (100, 105)

    Surface e(125, 150);
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) put(e, pic(g.state().board(r, c)), cellX(c), cellY(r));
    // Tick 5 shows the pieces, the small sparkle on column 1.
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c)
            if (isPiece(g.state().link.cells(r, c))) {
                andWith(e, pic(g.state().link.cells(r, c)), cellX(c), cellY(r), 25, 15);
                if (c == 1) andWith(e, pic(14), cellX(c), cellY(r), 25, 15);
            }
    andWith(e, pic(0), 100, 105, 25, 30);
    lifted(e, PIECE_DIP, cellX(2) - 3, cellY(5) - 3);
    brackets(e, cellX(2) - 3, cellY(5) - 3);
    number(e, "1200", view.labelPlaces.pointsX, pointsY, 16);
    number(e, "6", view.labelPlaces.countX, countY, 16);  // red: the longest link of the game
    invert(e);

    EXPECT_TRUE(sameImage(view.backScreen, e));
    EXPECT_TRUE(sameImage(view.screen, e));
    ASSERT_FALSE(platform.shown.empty());
    EXPECT_EQ(platform.shown.back(), &view.screen);
    EXPECT_EQ(view.labelPlaces.pointsY, pointsY) << "drawing a frame does not move the labels";

    g.fireSlot(T_CLEAR);  // the blink's next tick, a fifth: the labels rise a pixel after its frame
    EXPECT_EQ(view.labelPlaces.pointsY, pointsY - 1);
    EXPECT_EQ(view.labelPlaces.countY, countY - 1);
}

}  // namespace
}  // namespace vh::test

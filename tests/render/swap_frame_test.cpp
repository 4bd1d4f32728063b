// The five frames of a swap on the real pictures: where each value and its
// brackets land, which value is shown for a linked or floating cell, and
// clipping at the board's edges.

#include <gtest/gtest.h>

#include "render/board_oracle.h"

namespace vh::test {
namespace {

struct Offset {
    int dx, dy;
};
struct FramePlaces {
    int frame;
    Offset up, down;  // origins of the values now in rows SWAP_ROW and SWAP_ROW + 1
    bool brackets;
    bool drawn;
};

const FramePlaces kFrames[] = {
    {0, {}, {}, false, false},
    {1, {-3, 12}, {2, 2}, true, true},
    {2, {-5, 9}, {4, 5}, true, true},
    {3, {-5, 6}, {4, 8}, true, true},
    {4, {-3, 3}, {2, 11}, true, true},
    {5, {0, 0}, {0, 15}, false, true},
    {6, {}, {}, false, false},
};

class SwapFrameTest : public BoardTest {
protected:
    // A swap at (row, col) whose cells now hold up and down, next to pieces
    // that the brackets fall on.
    void startSwap(int row, int col, Code up, Code down) {
        g.BOARD.fill(CELL_EMPTY);
        g.BOARD(row, col) = up;
        g.BOARD(row + 1, col) = down;
        g.BOARD(row, col == 5 ? 4 : col + 1) = PIECE_BACK;
        g.BOARD(row + 1, col == 1 ? 2 : col - 1) = PIECE_PEAK;
        paintBackground();
        g.SWAPPING = 1;
        g.SWAP_ROW = row, g.SWAP_COL = col;
        g.SWAP_X = (col - 1) * 25, g.SWAP_Y = (row - 1) * 15;
    }

    // Shown values are the visible ones, 0 for nothing.
    Surface expectedFrame(const FramePlaces& f, Code shownUp, Code shownDown) const {
        Surface e = view.boardLayer;
        put(e, pic(CELL_EMPTY), g.SWAP_X, g.SWAP_Y);
        put(e, pic(CELL_EMPTY), g.SWAP_X, g.SWAP_Y + 15);
        if (!f.drawn) return e;
        const struct {
            Code v;
            Offset o;
        } moving[] = {{shownUp, f.up}, {shownDown, f.down}};  // the down-moving one last
        for (const auto& m : moving) {
            const int x = g.SWAP_X + m.o.dx, y = g.SWAP_Y + m.o.dy;
            if (m.v != CELL_NONE) lifted(e, m.v, x, y);
            if (f.brackets) brackets(e, x, y);
        }
        return e;
    }

    void drawFrame(int frame) {
        g.SWAP_FRAME_NO = frame;
        view.composeBackground();
        view.drawSwapFrame();
    }
};

TEST_F(SwapFrameTest, EveryFrameAtItsPlacesClippedAtTheEdges) {
    const struct {
        int row, col;
    } places[] = {{4, 1}, {9, 5}, {1, 3}};  // left edge, bottom right, top row
    for (const auto& at : places) {
        startSwap(at.row, at.col, PIECE_SLASH, PIECE_DIP);
        for (const FramePlaces& f : kFrames) {
            drawFrame(f.frame);
            EXPECT_TRUE(sameImage(view.backScreen, expectedFrame(f, PIECE_SLASH, PIECE_DIP)))
                << "frame " << f.frame << " at row " << at.row << " column " << at.col;
        }
    }
}

TEST_F(SwapFrameTest, ShownValueIsTheFloatingOneNothingForALinkedCellElseTheBoards) {
    const struct {
        const char* what;
        Code up, down;                 // BOARD
        Code linkUp, linkDown;         // LINK
        Code overUp, overDown;         // OVER
        Code shownUp, shownDown;       // visible, 0 for nothing
    } cases[] = {
        {"board values", PIECE_SLASH, PIECE_DIP, 0, 0, 0, 0, PIECE_SLASH, PIECE_DIP},
        {"piece and empty cell", CELL_EMPTY, PIECE_BACK, 0, 0, 0, 0, 0, PIECE_BACK},
        {"two empty cells", CELL_EMPTY, CELL_EMPTY, 0, 0, 0, 0, 0, 0},
        {"linked, nothing floating", PIECE_SLASH, PIECE_DIP, PIECE_SLASH, 0, 0, 0, 0, PIECE_DIP},
        {"linked, a piece floating", PIECE_SLASH, PIECE_DIP, 0, PIECE_DIP, 0, PIECE_BACK, PIECE_SLASH, PIECE_BACK},
        {"both linked and floating", PIECE_SLASH, PIECE_DIP, PIECE_SLASH, PIECE_DIP, PIECE_PEAK, PIECE_BACK,
         PIECE_PEAK, PIECE_BACK},
    };
    for (const auto& k : cases) {
        startSwap(6, 3, k.up, k.down);
        g.LINK(6, 3) = k.linkUp, g.LINK(7, 3) = k.linkDown;
        g.OVER(6, 3) = k.overUp, g.OVER(7, 3) = k.overDown;
        for (int frame : {2, 5}) {  // overlapping with brackets; flat in the cells
            drawFrame(frame);
            EXPECT_TRUE(sameImage(view.backScreen, expectedFrame(kFrames[frame], k.shownUp, k.shownDown)))
                << k.what << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace vh::test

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
    Offset up, down;  // origins of the values now in rows swap.row and swap.row + 1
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
        g.board.fill(CELL_EMPTY);
        g.board(row, col) = up;
        g.board(row + 1, col) = down;
        g.board(row, col == 5 ? 4 : col + 1) = PIECE_BACK;
        g.board(row + 1, col == 1 ? 2 : col - 1) = PIECE_PEAK;
        paintBackground();
        g.swap.active = true;
        g.swap.row = row, g.swap.col = col;
        g.swap.x = (col - 1) * 25, g.swap.y = (row - 1) * 15;
    }

    // Shown values are the visible ones, 0 for nothing.
    Surface expectedFrame(const FramePlaces& f, Code shownUp, Code shownDown) const {
        Surface e = view.boardLayer;
        put(e, pic(CELL_EMPTY), g.swap.x, g.swap.y);
        put(e, pic(CELL_EMPTY), g.swap.x, g.swap.y + 15);
        if (!f.drawn) return e;
        const struct {
            Code v;
            Offset o;
        } moving[] = {{shownUp, f.up}, {shownDown, f.down}};  // the down-moving one last
        for (const auto& m : moving) {
            const int x = g.swap.x + m.o.dx, y = g.swap.y + m.o.dy;
            if (m.v != CELL_NONE) lifted(e, m.v, x, y);
            if (f.brackets) brackets(e, x, y);
        }
        return e;
    }

    void drawFrame(int frame) {
        g.swap.frame = frame;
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
        Code up, down;                 // board
        Code linkUp, linkDown;         // link.cells
        Code overUp, overDown;         // floating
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
        g.link.cells(6, 3) = k.linkUp, g.link.cells(7, 3) = k.linkDown;
        g.floating(6, 3) = k.overUp, g.floating(7, 3) = k.overDown;
        for (int frame : {2, 5}) {  // overlapping with brackets; flat in the cells
            drawFrame(frame);
            EXPECT_TRUE(sameImage(view.backScreen, expectedFrame(kFrames[frame], k.shownUp, k.shownDown)))
                << k.what << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace vh::test

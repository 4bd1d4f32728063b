// The five frames of a swap on the real pictures: where each value and its
// brackets land, which value is shown for a linked or floating cell, and
// clipping at the board's edges.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/action.h"
#include "render/board_oracle.h"
#include "support/board_text.h"
#include "support/in_play.h"

namespace vh::test {
namespace {

struct Offset {
    int dx, dy;
};
struct FramePlaces {
    int frame;
    Offset up, down;  // origins of the values now in the swap's upper and lower cells
    bool brackets;
    bool drawn;
};

// Frame 0 is the one Space draws as the swap begins; 1 to 5 come from its slot.
const FramePlaces kFrames[] = {
    {0, {}, {}, false, false},
    {1, {-3, 12}, {2, 2}, true, true},
    {2, {-5, 9}, {4, 5}, true, true},
    {3, {-5, 6}, {4, 8}, true, true},
    {4, {-3, 3}, {2, 11}, true, true},
    {5, {0, 0}, {0, 15}, false, true},
};

class SwapFrameTest : public BoardTest {
protected:
    SwapFrameTest() { inPlay(g, platform); }

    // The whole board laid from ten rows of text, drawn on the background layer.
    void lay(const std::vector<std::string>& rows) { board(rows); }
    // Space with the cursor walked to (col, row): the swap's first frame is drawn.
    void pressSpaceAt(int col, int row) {
        walkCursorTo(g, col, row);
        g.act(Action::Swap);
        ASSERT_TRUE(g.state().swap.active);
    }
    // The swap's frames to their end, each its slot firing; the last one searches for links.
    void swapAt(int col, int row) {
        pressSpaceAt(col, row);
        for (int i = 0; i < 5 && g.state().swap.active; ++i) g.fireSlot(T_SWAP);
        ASSERT_FALSE(g.state().swap.active);
    }

    // The frame of the swap at (row, col), the board holding the swapped
    // values already: the board, the swap's cells blanked, the cursor over
    // them, the shown values (0 for nothing) with their brackets, and the
    // danger tint while the top two rows hold a piece.
    Surface expectedFrame(const FramePlaces& f, int row, int col, Code shownUp, Code shownDown) const {
        Surface e(125, 150);
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) put(e, pic(g.state().board(r, c)), (c - 1) * 25, (r - 1) * 15);
        const int x0 = (col - 1) * 25, y0 = (row - 1) * 15;
        put(e, pic(CELL_EMPTY), x0, y0);
        put(e, pic(CELL_EMPTY), x0, y0 + 15);
        andWith(e, pic(0), x0, y0, 25, 30);
        if (f.drawn) {
            const struct {
                Code v;
                Offset o;
            } moving[] = {{shownUp, f.up}, {shownDown, f.down}};  // the down-moving one last
            for (const auto& m : moving) {
                const int x = x0 + m.o.dx, y = y0 + m.o.dy;
                if (m.v != CELL_NONE) lifted(e, m.v, x, y);
                if (f.brackets) brackets(e, x, y);
            }
        }
        bool danger = false;
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= COLS; ++c) danger = danger || isPiece(g.state().board(r, c));
        if (danger) invert(e);
        return e;
    }
};

TEST_F(SwapFrameTest, EveryFrameAtItsPlacesClippedAtTheEdges) {
    const struct {
        int row, col;
    } places[] = {{4, 1}, {9, 5}, {1, 3}};  // left edge, bottom right, top row
    for (const auto& at : places) {
        // A dip over a slash that Space trades, next to pieces that the
        // brackets fall on.
        std::vector<std::string> rows(ROWS, ".....");
        rows[at.row - 1][at.col - 1] = 'v';
        rows[at.row][at.col - 1] = '/';
        rows[at.row - 1][at.col == 5 ? 3 : at.col] = '\\';
        rows[at.row][at.col == 1 ? 1 : at.col - 2] = '^';
        lay(rows);
        pressSpaceAt(at.col, at.row);
        for (const FramePlaces& f : kFrames) {
            if (f.frame > 0) g.fireSlot(T_SWAP);
            EXPECT_TRUE(sameImage(view.screen, expectedFrame(f, at.row, at.col, PIECE_SLASH, PIECE_DIP)))
                << "frame " << f.frame << " at row " << at.row << " column " << at.col;
        }
        EXPECT_FALSE(g.state().swap.active) << "five frames";
    }
}

// Every case ends with Space at column 3, rows 6 and 7. A link is made first
// by a swap at column 5 that brings a back diagonal down into a row of dips,
// and swaps onto its cells leave pieces floating over them.
struct ShownCase {
    const char* name;
    std::vector<std::string> rows;                // rows 4 to 10
    std::vector<std::array<int, 2>> swapsBefore;  // the cursor's column and row
    Code shownUp, shownDown;                      // visible, 0 for nothing
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownValue : public SwapFrameTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownValue, IsTheFloatingOneNothingForALinkedCellElseTheBoards) {
    const ShownCase& k = GetParam();
    std::vector<std::string> rows(3, ".....");
    rows.insert(rows.end(), k.rows.begin(), k.rows.end());
    lay(rows);
    for (const auto& at : k.swapsBefore) swapAt(at[0], at[1]);
    pressSpaceAt(3, 6);
    for (int frame = 1; frame <= 5; ++frame) {
        g.fireSlot(T_SWAP);
        if (frame == 2 || frame == 5) {  // overlapping with brackets; flat in the cells
            EXPECT_TRUE(sameImage(view.screen, expectedFrame(kFrames[frame], 6, 3, k.shownUp, k.shownDown)))
                << "frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownValue,
    ::testing::Values(
        ShownCase{"BoardValues", {".....", ".....", "..v..", "../..", ".....", ".....", "....."}, {}, PIECE_SLASH,
                  PIECE_DIP},
        ShownCase{"PieceAndEmptyCell", {".....", ".....", "..\\..", ".....", ".....", ".....", "....."}, {}, 0,
                  PIECE_BACK},
        ShownCase{"TwoEmptyCells", {".....", ".....", ".....", ".....", ".....", ".....", "....."}, {}, 0, 0},
        // Row 6 linked; the dip below goes up to float over its cell and comes back down.
        ShownCase{"LinkedNothingFloating", {".....", "....v", "vvvv\\", "..v..", ".....", ".....", "....."},
                  {{5, 5}, {3, 6}}, 0, PIECE_DIP},
        // Row 7 linked; a slash floats over its cell, a back diagonal comes down into row 6.
        ShownCase{"LinkedAPieceFloating", {".....", "..\\..", "../.v", "vvvv\\", ".....", ".....", "....."},
                  {{5, 6}, {3, 6}, {3, 5}}, PIECE_SLASH, PIECE_BACK},
        // Rows 6 and 7 linked, dips and peaks; a back diagonal floats over
        // the upper cell, a peak over the lower.
        ShownCase{"BothLinkedAndFloating", {".....", "..\\.v", "vvvv\\", "^^^^^", "..^..", ".....", "....."},
                  {{5, 5}, {3, 5}, {3, 7}}, PIECE_PEAK, PIECE_BACK}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test

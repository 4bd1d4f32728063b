// Practice's hint agrees with the cell-by-cell link walks: a swap it shows
// makes a link, none nearer to the cursor does, and it says none only when
// no single swap makes one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <utility>

#include "core/hint.h"
#include "reference/link_search_literal.h"
#include "support/board_text.h"

namespace vh {
namespace {

int linkedLiterally(const BoardCells& board) {
    BoardGrid<Code> work, link;
    EndsGrid<Code> ends, workEnds;
    CornerList queue, visited;
    return findLinksLiteral(board, work, link, ends, workEnds, queue, visited);
}

TEST(SwapHint, AgreesWithTheLiteralWalksOnRandomBoards) {
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::uniform_int_distribution<int> piece(0, 3), col(1, COLS), row(1, ROWS - 1);
    static constexpr Code pieces[4] = {PIECE_BACK, PIECE_SLASH, PIECE_PEAK, PIECE_DIP};
    int shown = 0, none = 0;
    for (int i = 0; i < 3000; ++i) {
        GameState s;
        const double density = 0.3 + 0.5 * (i % 5) / 4.0;
        s.board.fill(CELL_EMPTY);
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c)
                if (u(random) < density) s.board(r, c) = pieces[piece(random)];
        if (linkedLiterally(s.board) > 0) continue;  // a hint is for a board without a link
        s.cursor = Cursor{col(random), row(random)};
        const BoardCells before = s.board;
        const std::optional<Cursor> hint = swapHint(s);
        ASSERT_EQ(test::boardText(s.board), test::boardText(before)) << "the hint leaves the board alone";
        // Every single swap, by the literal walks.
        int nearest = -1;
        for (int r = 1; r <= ROWS - 1; ++r)
            for (int c = 1; c <= COLS; ++c) {
                BoardCells b = s.board;
                std::swap(b(r, c), b(r + 1, c));
                const int d = std::abs(c - s.cursor.col) + std::abs(r - s.cursor.row);
                if (linkedLiterally(b) > 0 && (nearest < 0 || d < nearest)) nearest = d;
            }
        if (!hint) {
            EXPECT_EQ(nearest, -1) << "a swap links, yet none was shown\n" << test::boardText(s.board);
            ++none;
            continue;
        }
        ++shown;
        BoardCells b = s.board;
        std::swap(b(hint->row, hint->col), b(hint->row + 1, hint->col));
        EXPECT_GT(linkedLiterally(b), 0) << "the swap shown at " << hint->col << "," << hint->row << "\n" << test::boardText(s.board);
        EXPECT_EQ(std::abs(hint->col - s.cursor.col) + std::abs(hint->row - s.cursor.row), nearest) << "the nearest";
    }
    EXPECT_GT(shown, 200) << "boards that a swap links";
    EXPECT_GT(none, 200) << "boards that no swap links";
}

}  // namespace
}  // namespace vh

#pragma once
// Boards for tests, in the board's text form (sim/board_text.h): rows given
// one string each, one character a column.

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "sim/board_text.h"

namespace vh::test {

using sim::boardText;

inline Code codeOf(char ch) {
    if (const auto code = sim::cellCode(ch)) return *code;
    throw std::invalid_argument(std::string("not a cell: ") + ch);
}

// The rows given are the bottom rows of the board: `rows` lines end at row 10.
template <class Board, class Rows = std::initializer_list<const char*>>
void setBoard(Board& board, const Rows& rows) {
    board.fill(CELL_EMPTY);
    int r = ROWS - static_cast<int>(rows.size()) + 1;
    for (const auto& line : rows) {  // C strings or std::string
        for (int c = 1; c <= COLS; ++c) board(r, c) = codeOf(line[c - 1]);
        ++r;
    }
}

// The game goes on from such a board.
template <class Rows = std::initializer_list<const char*>>
void setBoard(Game& g, const Rows& rows) {
    BoardCells cells;
    setBoard(cells, rows);
    g.layBoard(cells);
}

}  // namespace vh::test

#pragma once
// Boards written as text, one line a row from row 1 down, one character a
// column: '.' empty, '\' falling diagonal, '/' rising diagonal, '^' peak,
// 'v' dip. Rows not given are empty.

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "core/game_state.h"

namespace vh::test {

inline Code codeOf(char ch) {
    switch (ch) {
        case '.': return CELL_EMPTY;
        case '\\': return PIECE_BACK;
        case '/': return PIECE_SLASH;
        case '^': return PIECE_PEAK;
        case 'v': return PIECE_DIP;
    }
    throw std::invalid_argument(std::string("not a cell: ") + ch);
}

inline char charOf(Code v) {
    switch (v) {
        case PIECE_BACK: return '\\';
        case PIECE_SLASH: return '/';
        case PIECE_PEAK: return '^';
        case PIECE_DIP: return 'v';
        default: return '.';
    }
}

// The rows given are the bottom rows of the board: `rows` lines end at row 10.
template <class Board, class Rows = std::initializer_list<const char*>>
void setBoard(Board& board, const Rows& rows) {
    board.fill(CELL_EMPTY);
    int r = ROWS - static_cast<int>(rows.size()) + 1;
    for (const char* line : rows) {
        for (int c = 1; c <= COLS; ++c) board(r, c) = codeOf(line[c - 1]);
        ++r;
    }
}

// Rows 1 to 10 of a grid of codes as text, pieces where the grid holds one.
template <class Grid>
std::string boardText(const Grid& g) {
    std::string s;
    for (int r = 1; r <= ROWS; ++r) {
        for (int c = 1; c <= COLS; ++c) s += charOf(g(r, c));
        s += '\n';
    }
    return s;
}

}  // namespace vh::test

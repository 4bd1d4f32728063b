#pragma once
// A board as one line of text: its rows top first, separated by '|', one
// character a cell: '.' empty, '\' falling diagonal, '/' rising diagonal,
// '^' peak, 'v' dip. The traces, the link solver and the tests write and
// read boards in this form.

#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/link_search.h"

namespace vh::sim {

constexpr char ROW_SEPARATOR = '|';

// '.' also where a link or floating grid holds no piece; '?' for a code
// that is no cell.
constexpr char cellChar(Code v) {
    switch (v) {
        case CELL_NONE:
        case CELL_EMPTY: return '.';
        case PIECE_BACK: return '\\';
        case PIECE_SLASH: return '/';
        case PIECE_PEAK: return '^';
        case PIECE_DIP: return 'v';
        default: return '?';
    }
}

constexpr std::optional<Code> cellCode(char ch) {
    switch (ch) {
        case '.': return CELL_EMPTY;
        case '\\': return PIECE_BACK;
        case '/': return PIECE_SLASH;
        case '^': return PIECE_PEAK;
        case 'v': return PIECE_DIP;
        default: return std::nullopt;
    }
}

// Rows `first` to 10 of a grid of codes (the board's row 0, above the top,
// shows in the traces).
template <class Grid>
std::string boardText(const Grid& g, int first = 1) {
    std::string s;
    for (int r = first; r <= ROWS; ++r) {
        for (int c = 1; c <= COLS; ++c) s += cellChar(g(r, c));
        if (r < ROWS) s += ROW_SEPARATOR;
    }
    return s;
}

// Reads rows 1 to 10 of a board from a line; row 0 is left empty. On a
// malformed line the board is untouched and the reason is returned.
std::optional<std::string> readBoard(std::string_view line, BoardCells& board);

}  // namespace vh::sim

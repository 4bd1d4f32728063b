/*
 * Checks the length first, then reads each row's cells, and the separator after every row but the
 * last, into a scratch board that is copied out only at the end.
 */
#include "sim/board_text.h"

namespace vh::sim {

std::optional<std::string> readBoard(std::string_view line, BoardCells& board) {
    constexpr std::size_t kLength = ROWS * COLS + ROWS - 1;
    if (line.size() != kLength)
        return "a board is " + std::to_string(ROWS) + " rows of " + std::to_string(COLS) + " cells separated by '" +
               ROW_SEPARATOR + "', " + std::to_string(kLength) + " characters; this line has " +
               std::to_string(line.size());
    BoardCells read;
    // The fill leaves row 0 empty in the copied board.
    read.fill(CELL_EMPTY);
    std::size_t at = 0;
    for (int r = 1; r <= ROWS; ++r) {
        for (int c = 1; c <= COLS; ++c, ++at) {
            const auto code = cellCode(line[at]);
            if (!code)
                return "row " + std::to_string(r) + ", column " + std::to_string(c) + ": '" + line[at] +
                       "' is not a cell (. \\ / ^ v)";
            read(r, c) = *code;
        }
        // The at++ here also steps past the separator for the next row; the length check above
        // keeps at within the line.
        if (r < ROWS && line[at++] != ROW_SEPARATOR)
            return "row " + std::to_string(r) + " is followed by '" + line[at - 1] + "', not '" + ROW_SEPARATOR + "'";
    }
    board = read;
    return std::nullopt;
}

}  // namespace vh::sim

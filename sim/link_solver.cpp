/*
 * Reads boards one a line, runs the link search on each and writes its linked pieces as board
 * text, or none; the first unreadable line ends the run.
 */
#include "sim/link_solver.h"

#include <istream>
#include <ostream>

#include "sim/board_text.h"

namespace vh::sim {

std::string linkedPieces(const BoardCells& board) {
    BoardGrid<Code> work, link;
    EndsGrid<Code> ends;
    if (findLinks(board, work, link, ends) == 0) return "none";
    return boardText(link);
}

int solveLinks(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    BoardCells board;
    for (long number = 1; std::getline(in, line); ++number) {
        if (const auto reason = readBoard(line, board)) {
            // Flushes first so answers already written come before the error when both streams
            // share a terminal.
            out.flush();
            err << "vornhaze-sim: line " << number << ": " << *reason << '\n';
            return 1;
        }
        out << linkedPieces(board) << '\n';
    }
    return 0;
}

}  // namespace vh::sim

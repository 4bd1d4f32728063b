// Link detection over any board: the fast search finds exactly what the
// literal path walks find.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/link_search.h"
#include "reference/link_search_literal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vh;
    if (size < 1) return 0;
    // The first byte chooses the cells: the five codes a board holds, or, on
    // odd bytes, any value at all, which must count as no piece.
    const bool anyValue = (data[0] & 1) != 0;
    static constexpr Code kCodes[] = {CELL_EMPTY, PIECE_BACK, PIECE_SLASH, PIECE_PEAK, PIECE_DIP};
    BoardCells board;
    board.fill(CELL_EMPTY);
    std::size_t i = 1;
    for (int r = 0; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c, ++i) {
            const std::uint8_t b = i < size ? data[i] : 0;
            board(r, c) = anyValue ? static_cast<Code>(static_cast<std::int8_t>(b)) : kCodes[b % 5];
        }

    BoardGrid<Code> work, link, workLiteral, linkLiteral;
    EndsGrid<Code> ends, endsLiteral, workEnds;
    CornerList queue, visited;
    const int fast = findLinks(board, work, link, ends);
    const int literal = findLinksLiteral(board, workLiteral, linkLiteral, endsLiteral, workEnds, queue, visited);

    bool same = fast == literal;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c)
            same = same && work(r, c) == workLiteral(r, c) && link(r, c) == linkLiteral(r, c) &&
                   ends(1, r, c) == endsLiteral(1, r, c) && ends(2, r, c) == endsLiteral(2, r, c) &&
                   (link(r, c) == CELL_NONE || isPiece(link(r, c)));
    if (!same) {
        std::fprintf(stderr, "link search: fast %d, literal %d on the board\n", fast, literal);
        for (int r = 0; r <= ROWS; ++r) {
            for (int c = 1; c <= COLS; ++c) std::fprintf(stderr, " %4d", board(r, c));
            std::fprintf(stderr, "\n");
        }
        std::abort();
    }
    return 0;
}

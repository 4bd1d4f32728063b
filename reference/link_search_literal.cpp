#include "reference/link_search_literal.h"

#include <array>

namespace vh {

// Written apart from the game's search, sharing none of its steps, so that
// each checks the other: the ends come from the pieces' shapes, an end is
// joined when any other piece of work has an end at the same corner, and
// every walk scans the whole board.
int findLinksLiteral(const BoardCells& board, BoardGrid<Code>& work, BoardGrid<Code>& link, EndsGrid<Code>& ends,
                       EndsGrid<Code>& workEnds, CornerList& queue, CornerList& visited) {
    // A piece's left and right end: \ top left to bottom right, / bottom
    // left to top right, ^ its two bottom corners, v its two top corners.
    auto endsOf = [](Code v, int r, int c) -> std::array<Code, 2> {
        if (v == PIECE_BACK) return {cornerId(r, c), cornerId(r + 1, c + 1)};
        if (v == PIECE_SLASH) return {cornerId(r + 1, c), cornerId(r, c + 1)};
        if (v == PIECE_PEAK) return {cornerId(r + 1, c), cornerId(r + 1, c + 1)};
        return {cornerId(r, c), cornerId(r, c + 1)};
    };
    auto touchesAnother = [&](Code corner, int r, int c) {
        for (int r2 = 1; r2 <= ROWS; ++r2)
            for (int c2 = 1; c2 <= COLS; ++c2) {
                if ((r2 == r && c2 == c) || !isPiece(work(r2, c2))) continue;
                const auto e = endsOf(work(r2, c2), r2, c2);
                if (e[0] == corner || e[1] == corner) return true;
            }
        return false;
    };

    // Four sweeps: down the columns from the top left, up them from the
    // bottom right, up them from the bottom left, down them from the top
    // right. A piece with a loose end leaves work at once.
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) work(r, c) = board(r, c);
    for (int sweep = 1; sweep <= 4; ++sweep)
        for (int i = 0; i < COLS; ++i)
            for (int j = 0; j < ROWS; ++j) {
                const int c = sweep == 1 || sweep == 3 ? 1 + i : COLS - i;
                const int r = sweep == 1 || sweep == 4 ? 1 + j : ROWS - j;
                const Code v = work(r, c);
                if (!isPiece(v)) continue;
                const auto e = endsOf(v, r, c);
                const bool leftJoined = c == 1 || touchesAnother(e[0], r, c);
                const bool rightJoined = c == COLS || touchesAnother(e[1], r, c);
                if (!leftJoined || !rightJoined) work(r, c) = CELL_EMPTY;
            }
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) {
            const bool stays = isPiece(work(r, c));
            const auto e = endsOf(work(r, c), r, c);
            link(r, c) = stays ? work(r, c) : CELL_NONE;
            ends(1, r, c) = stays ? e[0] : 0;
            ends(2, r, c) = stays ? e[1] : 0;
        }

    // Every corner a walk from start reaches through the pieces of ends,
    // the one at (fromR, fromC) taken out; which edges it touched.
    auto walk = [&](Code start, int fromR, int fromC) {
        workEnds = ends;
        visited.fill(0);
        queue.fill(0);
        int queued = 1, seen = 0;
        queue(1) = start;
        workEnds(1, fromR, fromC) = 0;
        workEnds(2, fromR, fromC) = 0;
        while (queued > 0) {
            const Code p = queue(1);
            for (int c = 1; c <= COLS; ++c)
                for (int r = 1; r <= ROWS; ++r) {
                    const Code a = workEnds(1, r, c), b = workEnds(2, r, c);
                    if (a == 0) continue;
                    if (b == p)
                        queue(++queued) = a;
                    else if (a == p)
                        queue(++queued) = b;
                    else
                        continue;
                    workEnds(1, r, c) = 0;
                    workEnds(2, r, c) = 0;
                }
            visited(++seen) = p;
            for (int i = 1; i < queued; ++i) queue(i) = queue(i + 1);
            queue(queued--) = 0;
        }
        std::array<bool, 2> edges{};  // left, right
        for (int i = 1; i <= seen; ++i) {
            edges[0] = edges[0] || onLeftEdge(visited(i));
            edges[1] = edges[1] || onRightEdge(visited(i));
        }
        return edges;
    };

    // Twice over the pieces, down each column from the left: a piece stays
    // when the walk from one end touches one edge and the walk from the
    // other end the other edge; one that does not leaves at once.
    for (int round = 1; round <= 2; ++round)
        for (int c = 1; c <= COLS; ++c)
            for (int r = 1; r <= ROWS; ++r) {
                if (!isPiece(link(r, c))) continue;
                const auto fromLeft = walk(ends(1, r, c), r, c);
                const auto fromRight = walk(ends(2, r, c), r, c);
                if ((fromLeft[0] && fromRight[1]) || (fromLeft[1] && fromRight[0])) continue;
                link(r, c) = CELL_NONE;
                ends(1, r, c) = ends(2, r, c) = 0;
            }
    int linked = 0;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) linked += isPiece(link(r, c)) ? 1 : 0;
    return linked;
}

}  // namespace vh

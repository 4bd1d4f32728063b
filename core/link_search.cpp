// Link detection. Phase 1 takes away, in four sweeps, every piece with an end
// that touches nothing; phase 2 walks the corners from both ends of each
// remaining piece and keeps the pieces whose ends lead to opposite edges.

#include "core/link_search.h"

#include <array>
#include <cstdint>

namespace vh {

namespace {

// The corner of a cell at which a piece has an end.
enum class Corner { TopLeft, BottomLeft, TopRight, BottomRight };

Corner leftCorner(Code piece) { return piece == PIECE_BACK || piece == PIECE_DIP ? Corner::TopLeft : Corner::BottomLeft; }
Corner rightCorner(Code piece) { return piece == PIECE_BACK || piece == PIECE_PEAK ? Corner::BottomRight : Corner::TopRight; }

Code cornerOf(Corner k, int r, int c) {
    switch (k) {
        case Corner::TopLeft: return topLeft(r, c);
        case Corner::BottomLeft: return bottomLeft(r, c);
        case Corner::TopRight: return topRight(r, c);
        case Corner::BottomRight: return bottomRight(r, c);
    }
    return 0;
}

// The three other cells that share an end's corner, and the two codes that
// have an end there in that cell.
struct Neighbour {
    int dr, dc;
    Code a, b;
};
using Neighbours = std::array<Neighbour, 3>;

const Neighbours& neighboursAt(Corner k) {
    static const Neighbours topLeft = {{{0, -1, PIECE_SLASH, PIECE_DIP},     // left
                                        {-1, -1, PIECE_BACK, PIECE_PEAK},    // upper-left
                                        {-1, 0, PIECE_SLASH, PIECE_PEAK}}};  // upper
    static const Neighbours bottomLeft = {{{0, -1, PIECE_BACK, PIECE_PEAK},    // left
                                           {1, -1, PIECE_SLASH, PIECE_DIP},    // lower-left
                                           {1, 0, PIECE_BACK, PIECE_DIP}}};    // lower
    static const Neighbours bottomRight = {{{0, 1, PIECE_SLASH, PIECE_PEAK},   // right
                                            {1, 1, PIECE_BACK, PIECE_DIP},     // lower-right
                                            {1, 0, PIECE_SLASH, PIECE_DIP}}};  // lower
    static const Neighbours topRight = {{{0, 1, PIECE_BACK, PIECE_DIP},         // right
                                         {-1, 1, PIECE_SLASH, PIECE_PEAK},      // upper-right
                                         {-1, 0, PIECE_BACK, PIECE_PEAK}}};     // upper
    switch (k) {
        case Corner::TopLeft: return topLeft;
        case Corner::BottomLeft: return bottomLeft;
        case Corner::TopRight: return topRight;
        case Corner::BottomRight: return bottomRight;
    }
    return topLeft;
}

// An end is joined by its own edge (a left end in column 1, a right end in
// column 5) or by a piece of WORK with an end at the same corner. The top and
// bottom edges join nothing, and there are no cells outside rows 1 to 10.
bool joined(const BoardGrid<Code>& WORK, Corner k, bool leftSide, int r, int c) {
    if (leftSide ? c == 1 : c == COLS) return true;
    for (const Neighbour& n : neighboursAt(k)) {
        const int nr = r + n.dr, nc = c + n.dc;
        if (nr < 1 || nr > ROWS || nc < 1 || nc > COLS) continue;
        const Code v = WORK(nr, nc);
        if (v == n.a || v == n.b) return true;
    }
    return false;
}

void clearCell(BoardGrid<Code>& LINK, EndsGrid<Code>& ENDS, int r, int c) {
    LINK(r, c) = CELL_NONE;
    ENDS(1, r, c) = 0;
    ENDS(2, r, c) = 0;
}

// Preparation and the four sweeps. A piece with a loose end leaves WORK at
// once, so the cells visited after it already see it empty.
void removeLooseEnds(const BoardCells& BOARD, BoardGrid<Code>& WORK, BoardGrid<Code>& LINK, EndsGrid<Code>& ENDS) {
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) {
            WORK(r, c) = BOARD(r, c);
            clearCell(LINK, ENDS, r, c);
        }
    struct Sweep {
        int c0, c1, r0, r1;
    };
    static constexpr Sweep sweeps[4] = {{1, COLS, 1, ROWS}, {COLS, 1, ROWS, 1}, {1, COLS, ROWS, 1}, {COLS, 1, 1, ROWS}};
    for (const Sweep& s : sweeps) {
        const int dc = s.c0 < s.c1 ? 1 : -1, dr = s.r0 < s.r1 ? 1 : -1;
        for (int c = s.c0; c != s.c1 + dc; c += dc)
            for (int r = s.r0; r != s.r1 + dr; r += dr) {
                const Code v = WORK(r, c);
                if (!isPiece(v)) {
                    LINK(r, c) = CELL_NONE;
                    continue;
                }
                if (joined(WORK, leftCorner(v), true, r, c) && joined(WORK, rightCorner(v), false, r, c)) {
                    LINK(r, c) = v;
                    ENDS(1, r, c) = leftEnd(v, r, c);
                    ENDS(2, r, c) = rightEnd(v, r, c);
                } else {
                    WORK(r, c) = CELL_EMPTY;
                    clearCell(LINK, ENDS, r, c);
                }
            }
    }
}

// Which edges a walk reached.
struct Reach {
    bool left = false;
    bool right = false;
};

// A piece stays when one end leads to one edge and the other end to the other.
bool keeps(Reach fromLeft, Reach fromRight) {
    return (fromLeft.right && fromRight.left) || (fromLeft.left && fromRight.right);
}

// Phase 2: two rounds over the remaining pieces, columns outer and rows
// inner. A piece that fails leaves at once, so later walks no longer pass
// through it; a second round catches pieces that leaned on one that left
// after them. `walk(start, r, c)` tells which edges the corners reachable
// from `start` without the piece at (r, c) touch.
template <class Walk>
void keepCrossingPieces(BoardGrid<Code>& LINK, EndsGrid<Code>& ENDS, Walk&& walk) {
    for (int round = 1; round <= 2; ++round)
        for (int c = 1; c <= COLS; ++c)
            for (int r = 1; r <= ROWS; ++r) {
                if (!isPiece(LINK(r, c))) continue;
                const Reach fromLeft = walk(ENDS(1, r, c), r, c);
                const Reach fromRight = walk(ENDS(2, r, c), r, c);
                if (!keeps(fromLeft, fromRight)) clearCell(LINK, ENDS, r, c);
            }
}

int countLinked(const BoardGrid<Code>& LINK) {
    int n = 0;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) n += isPiece(LINK(r, c)) ? 1 : 0;
    return n;
}

// The corner lattice as 66 slots: lattice row p 1..11, column q 1..6.
constexpr int LATTICE_ROWS = ROWS + 1;
constexpr int CORNERS = LATTICE_ROWS * (COLS + 1);
constexpr int cornerSlot(Code id) { return (id / 100 - 1) * LATTICE_ROWS + (id % 100 - 1); }
constexpr int MAX_AT_CORNER = 4;  // four cells share a corner

}  // namespace

Code leftEnd(Code piece, int r, int c) { return cornerOf(leftCorner(piece), r, c); }
Code rightEnd(Code piece, int r, int c) { return cornerOf(rightCorner(piece), r, c); }

int FIND_LINKS(const BoardCells& BOARD, BoardGrid<Code>& WORK, BoardGrid<Code>& LINK, EndsGrid<Code>& ENDS) {
    removeLooseEnds(BOARD, WORK, LINK, ENDS);

    // The pieces meeting at each corner, listed once; a piece that leaves
    // is skipped through LINK. The walk reaches exactly the corners that the
    // cell-by-cell scan reaches: all of the start corner's component in the
    // graph whose edges are the remaining pieces but the walker itself.
    struct Piece {
        std::int8_t r, c;
    };
    std::array<std::array<Piece, MAX_AT_CORNER>, CORNERS> at{};
    std::array<std::uint8_t, CORNERS> count{};
    for (int c = 1; c <= COLS; ++c)
        for (int r = 1; r <= ROWS; ++r) {
            if (!isPiece(LINK(r, c))) continue;
            for (int e = 1; e <= 2; ++e) {
                const int k = cornerSlot(ENDS(e, r, c));
                at[k][count[k]++] = {static_cast<std::int8_t>(r), static_cast<std::int8_t>(c)};
            }
        }

    auto walk = [&](Code start, int fromR, int fromC) {
        std::array<bool, CORNERS> seen{};
        std::array<Code, CORNERS> queue{};
        int head = 0, tail = 0;
        queue[tail++] = start;
        seen[cornerSlot(start)] = true;
        Reach reach;
        while (head < tail) {
            const Code p = queue[head++];
            reach.left = reach.left || onLeftEdge(p);
            reach.right = reach.right || onRightEdge(p);
            const int k = cornerSlot(p);
            for (int i = 0; i < count[k]; ++i) {
                const Piece n = at[k][i];
                if ((n.r == fromR && n.c == fromC) || !isPiece(LINK(n.r, n.c))) continue;
                const Code other = ENDS(1, n.r, n.c) == p ? ENDS(2, n.r, n.c) : ENDS(1, n.r, n.c);
                const int o = cornerSlot(other);
                if (seen[o]) continue;
                seen[o] = true;
                queue[tail++] = other;
            }
        }
        return reach;
    };
    keepCrossingPieces(LINK, ENDS, walk);
    return countLinked(LINK);
}

int FIND_LINKS_LITERAL(const BoardCells& BOARD, BoardGrid<Code>& WORK, BoardGrid<Code>& LINK, EndsGrid<Code>& ENDS,
                       EndsGrid<Code>& WORK_ENDS, CornerList& QUEUE, CornerList& VISITED) {
    removeLooseEnds(BOARD, WORK, LINK, ENDS);

    auto walk = [&](Code start, int fromR, int fromC) {
        WORK_ENDS = ENDS;
        VISITED.fill(0);
        QUEUE.fill(0);
        int queued = 1, visited = 0;
        QUEUE(1) = start;
        WORK_ENDS(1, fromR, fromC) = 0;
        WORK_ENDS(2, fromR, fromC) = 0;
        while (queued > 0) {
            const Code p = QUEUE(1);
            for (int c = 1; c <= COLS; ++c)
                for (int r = 1; r <= ROWS; ++r) {
                    const Code a = WORK_ENDS(1, r, c), b = WORK_ENDS(2, r, c);
                    if (a == 0) continue;
                    if (b == p)
                        QUEUE(++queued) = a;
                    else if (a == p)
                        QUEUE(++queued) = b;
                    else
                        continue;
                    WORK_ENDS(1, r, c) = 0;
                    WORK_ENDS(2, r, c) = 0;
                }
            VISITED(++visited) = p;
            for (int i = 1; i < queued; ++i) QUEUE(i) = QUEUE(i + 1);
            QUEUE(queued--) = 0;
        }
        Reach reach;
        for (int i = 1; i <= visited; ++i) {
            reach.left = reach.left || onLeftEdge(VISITED(i));
            reach.right = reach.right || onRightEdge(VISITED(i));
        }
        return reach;
    };
    keepCrossingPieces(LINK, ENDS, walk);
    return countLinked(LINK);
}

}  // namespace vh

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
// column 5) or by a piece of work with an end at the same corner. The top and
// bottom edges join nothing, and there are no cells outside rows 1 to 10.
bool joined(const BoardGrid<Code>& work, Corner k, bool leftSide, int r, int c) {
    if (leftSide ? c == 1 : c == COLS) return true;
    for (const Neighbour& n : neighboursAt(k)) {
        const int nr = r + n.dr, nc = c + n.dc;
        if (nr < 1 || nr > ROWS || nc < 1 || nc > COLS) continue;
        const Code v = work(nr, nc);
        if (v == n.a || v == n.b) return true;
    }
    return false;
}

void clearCell(BoardGrid<Code>& link, EndsGrid<Code>& ends, int r, int c) {
    link(r, c) = CELL_NONE;
    ends(1, r, c) = 0;
    ends(2, r, c) = 0;
}

// Preparation and the four sweeps. A piece with a loose end leaves work at
// once, so the cells visited after it already see it empty.
void removeLooseEnds(const BoardCells& board, BoardGrid<Code>& work, BoardGrid<Code>& link, EndsGrid<Code>& ends) {
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) {
            work(r, c) = board(r, c);
            clearCell(link, ends, r, c);
        }
    struct Sweep {
        int c0, c1, r0, r1;
    };
    static constexpr Sweep sweeps[4] = {{1, COLS, 1, ROWS}, {COLS, 1, ROWS, 1}, {1, COLS, ROWS, 1}, {COLS, 1, 1, ROWS}};
    for (const Sweep& s : sweeps) {
        const int dc = s.c0 < s.c1 ? 1 : -1, dr = s.r0 < s.r1 ? 1 : -1;
        for (int c = s.c0; c != s.c1 + dc; c += dc)
            for (int r = s.r0; r != s.r1 + dr; r += dr) {
                const Code v = work(r, c);
                if (!isPiece(v)) {
                    link(r, c) = CELL_NONE;
                    continue;
                }
                if (joined(work, leftCorner(v), true, r, c) && joined(work, rightCorner(v), false, r, c)) {
                    link(r, c) = v;
                    ends(1, r, c) = leftEnd(v, r, c);
                    ends(2, r, c) = rightEnd(v, r, c);
                } else {
                    work(r, c) = CELL_EMPTY;
                    clearCell(link, ends, r, c);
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
// after them. `keep(r, c)` walks from both ends of the piece at (r, c);
// `left(r, c)` hears of a piece that leaves.
template <class Keep, class Left>
void keepCrossingPieces(BoardGrid<Code>& link, EndsGrid<Code>& ends, Keep&& keep, Left&& left) {
    for (int round = 1; round <= 2; ++round)
        for (int c = 1; c <= COLS; ++c)
            for (int r = 1; r <= ROWS; ++r) {
                if (!isPiece(link(r, c)) || keep(r, c)) continue;
                clearCell(link, ends, r, c);
                left(r, c);
            }
}

int countLinked(const BoardGrid<Code>& link) {
    int n = 0;
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) n += isPiece(link(r, c)) ? 1 : 0;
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

namespace {

// The pieces that passed the sweeps as a graph on the corner lattice: each
// piece an edge between its two end corners. A walk from an end reaches
// exactly the corners of that end's component once the walker itself is
// taken out, whatever order the cell-by-cell scan takes them in.
class CornerGraph {
public:
    CornerGraph(const BoardGrid<Code>& link, const EndsGrid<Code>& ends) {
        for (int c = 1; c <= COLS; ++c)
            for (int r = 1; r <= ROWS; ++r) {
                if (!isPiece(link(r, c))) continue;
                const int e = edges_++;
                index_(r, c) = e;
                end_[e] = {static_cast<std::uint8_t>(cornerSlot(ends(1, r, c))),
                           static_cast<std::uint8_t>(cornerSlot(ends(2, r, c)))};
                alive_[e] = true;
                for (std::uint8_t k : end_[e]) at_[k][count_[k]++] = static_cast<std::uint8_t>(e);
            }
    }

    void remove(int r, int c) {
        alive_[index_(r, c)] = false;
        labelled_ = false;
    }

    // Both walks of the piece at (r, c), as the keep rule judges them.
    bool keeps(int r, int c) {
        const int e = index_(r, c);
        if (!labelled_) label();
        // Neither walk leaves the piece's own component.
        const Reach whole = reach_[component_[end_[e][0]]];
        if (!whole.left || !whole.right) return false;
        // When the piece's ends are joined without it, both walks cover the
        // whole component, which touches both edges.
        Reach fromLeft;
        if (walk(end_[e][0], e, end_[e][1], fromLeft)) return true;
        Reach fromRight;
        walk(end_[e][1], e, end_[e][0], fromRight);
        return ::vh::keeps(fromLeft, fromRight);
    }

private:
    // A walk from corner `from` without edge `skip`: true as soon as it
    // reaches `stop`, otherwise false with the edges it touched in `reach`.
    bool walk(int from, int skip, int stop, Reach& reach) {
        ++generation_;
        int head = 0, tail = 0;
        queue_[tail++] = static_cast<std::uint8_t>(from);
        seen_[from] = generation_;
        while (head < tail) {
            const int k = queue_[head++];
            if (k == stop) return true;
            touch(k, reach);
            for (int i = 0; i < count_[k]; ++i) {
                const int e = at_[k][i];
                if (e == skip || !alive_[e]) continue;
                const int other = end_[e][0] == k ? end_[e][1] : end_[e][0];
                if (seen_[other] == generation_) continue;
                seen_[other] = generation_;
                queue_[tail++] = static_cast<std::uint8_t>(other);
            }
        }
        return false;
    }

    // The components of the remaining pieces and the edges each touches.
    void label() {
        component_.fill(kNone);
        int next = 0;
        for (int k = 0; k < CORNERS; ++k) {
            if (component_[k] != kNone) continue;
            int head = 0, tail = 0;
            queue_[tail++] = static_cast<std::uint8_t>(k);
            component_[k] = static_cast<std::uint8_t>(next);
            Reach reach;
            while (head < tail) {
                const int j = queue_[head++];
                touch(j, reach);
                for (int i = 0; i < count_[j]; ++i) {
                    const int e = at_[j][i];
                    if (!alive_[e]) continue;
                    const int other = end_[e][0] == j ? end_[e][1] : end_[e][0];
                    if (component_[other] != kNone) continue;
                    component_[other] = static_cast<std::uint8_t>(next);
                    queue_[tail++] = static_cast<std::uint8_t>(other);
                }
            }
            reach_[next++] = reach;
        }
        labelled_ = true;
    }

    // Slots of the left edge come first, those of the right edge last.
    static void touch(int k, Reach& reach) {
        reach.left = reach.left || k < LATTICE_ROWS;
        reach.right = reach.right || k >= CORNERS - LATTICE_ROWS;
    }

    static constexpr std::uint8_t kNone = 0xFF;
    static constexpr int MAX_PIECES = ROWS * COLS;
    Grid<int, 1, ROWS, 1, COLS> index_;
    int edges_ = 0;
    std::array<std::array<std::uint8_t, 2>, MAX_PIECES> end_{};
    std::array<bool, MAX_PIECES> alive_{};
    std::array<std::array<std::uint8_t, MAX_AT_CORNER>, CORNERS> at_{};
    std::array<std::uint8_t, CORNERS> count_{};
    std::array<std::uint8_t, CORNERS> queue_{};
    std::array<unsigned, CORNERS> seen_{};
    unsigned generation_ = 0;
    std::array<std::uint8_t, CORNERS> component_{};
    std::array<Reach, CORNERS> reach_{};
    bool labelled_ = false;
};

}  // namespace

int findLinks(const BoardCells& board, BoardGrid<Code>& work, BoardGrid<Code>& link, EndsGrid<Code>& ends) {
    removeLooseEnds(board, work, link, ends);
    CornerGraph graph(link, ends);
    keepCrossingPieces(
        link, ends, [&](int r, int c) { return graph.keeps(r, c); }, [&](int r, int c) { graph.remove(r, c); });
    return countLinked(link);
}

}  // namespace vh

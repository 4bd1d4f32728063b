// Link detection on an empty board, a random full board and the worst board
// found (a search over full boards for the slowest one: 38 of its pieces
// survive and are linked, through loops and bridges), the search beside its
// literal cell-by-cell reference; and checkLinks with its effects.

#include <benchmark/benchmark.h>

#include <random>

#include "core/link_search.h"
#include "reference/link_search_literal.h"
#include "core/game.h"
#include "core/virtual_platform.h"
#include "support/board_text.h"

namespace {

using namespace vh;

enum Board { Empty, RandomFull, Worst };

BoardCells board(Board kind) {
    BoardCells b;
    b.fill(CELL_EMPTY);
    if (kind == Worst) {
        test::setBoard(b, {"^\\\\v^", "\\\\v/v", "^//v^", "/v^\\\\", "^//^/", "^/v\\/", "^v\\vv", "/\\^\\/", "\\^\\v^",
                           "v\\v/v"});
        return b;
    }
    std::mt19937 random(1);
    static constexpr Code pieces[4] = {PIECE_BACK, PIECE_SLASH, PIECE_PEAK, PIECE_DIP};
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c)
            if (kind == RandomFull) b(r, c) = pieces[random() % 4];
    return b;
}

void BM_FindLinks(benchmark::State& state) {
    const BoardCells b = board(static_cast<Board>(state.range(0)));
    BoardGrid<Code> work, link;
    EndsGrid<Code> ends;
    for (auto _ : state) benchmark::DoNotOptimize(findLinks(b, work, link, ends));
}
BENCHMARK(BM_FindLinks)->ArgName("board")->DenseRange(Empty, Worst);

void BM_FindLinksLiteral(benchmark::State& state) {
    const BoardCells b = board(static_cast<Board>(state.range(0)));
    BoardGrid<Code> work, link;
    EndsGrid<Code> ends, workEnds;
    CornerList queue, visited;
    for (auto _ : state) benchmark::DoNotOptimize(findLinksLiteral(b, work, link, ends, workEnds, queue, visited));
}
BENCHMARK(BM_FindLinksLiteral)->ArgName("board")->DenseRange(Empty, Worst);

// The whole procedure on the worst board, labels and timers included.
void BM_CheckLinksWorst(benchmark::State& state) {
    VirtualPlatform platform;
    Game g(platform);
    g.layBoard(board(Worst));
    for (auto _ : state) {
        g.checkLinks();
        benchmark::DoNotOptimize(g.state().link.length);
    }
}
BENCHMARK(BM_CheckLinksWorst);

}  // namespace

BENCHMARK_MAIN();

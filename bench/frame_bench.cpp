// One full board frame as the link blink draws it, against the floor of its
// two whole-board copies; and a redraw of both score panels.

#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/virtual_platform.h"
#include "score/game_view.h"
#include "ui/picture_loader.h"

namespace {

using namespace vh;

// A busy board: pieces in rows 3 to 10, a 20-piece link blinking on an odd
// tick with its sparkle, two pieces floating over it, a swap in its second
// frame and both labels.
struct BusyGame {
    VirtualPlatform platform;  // nothing is shown
    Game g{platform};
    GameView view{g, platform};

    BusyGame() {
        platform.keepShown = false;
        loadPictureSet(view.pictures);
        const Code pieces[] = {PIECE_BACK, PIECE_SLASH, PIECE_PEAK, PIECE_DIP};
        g.BOARD.fill(CELL_EMPTY);
        for (int r = 3; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) g.BOARD(r, c) = pieces[(r + c) % 4];
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c)
                BitBlt(view.boardLayer, cellX(c), cellY(r), CELL_W, CELL_H, view.pictures(g.BOARD(r, c)), 0, 0,
                       Rop::SRCCOPY);
        for (int r = 5; r <= 8; ++r)
            for (int c = 1; c <= COLS; ++c) g.LINK(r, c) = g.BOARD(r, c);
        g.OVER(5, 2) = PIECE_DIP;
        g.OVER(7, 4) = PIECE_BACK;
        g.CLEAR_TICK = 13;
        g.CUR_COL = 3, g.CUR_ROW = 9, g.CUR_X = 50, g.CUR_Y = 120;
        g.SWAPPING = 1, g.SWAP_FRAME_NO = 2;
        g.SWAP_COL = 1, g.SWAP_ROW = 3, g.SWAP_X = 0, g.SWAP_Y = 30;
        g.LINKED = 20, g.POINTS = 32000, g.NEW_MAX = 1;
        g.POINTS_X = 32, g.POINTS_Y = 60, g.COUNT_X = 48, g.COUNT_Y = 76;
        g.FLOAT_PHASE = 0;
    }
};

void BM_FullFrame(benchmark::State& state) {
    BusyGame game;
    for (auto _ : state) {
        game.view.frame(Frame::Move);
        benchmark::DoNotOptimize(game.view.screen.bits());
    }
}
BENCHMARK(BM_FullFrame);

// The floor of any frame: background layer to back screen, back screen to screen.
void BM_TwoBoardCopies(benchmark::State& state) {
    BusyGame game;
    GameView& v = game.view;
    for (auto _ : state) {
        BitBlt(v.backScreen, 0, 0, BOARD_W, BOARD_H, v.boardLayer, 0, 0, Rop::SRCCOPY);
        BitBlt(v.screen, 0, 0, BOARD_W, BOARD_H, v.backScreen, 0, 0, Rop::SRCCOPY);
        benchmark::DoNotOptimize(v.screen.bits());
    }
}
BENCHMARK(BM_TwoBoardCopies);

void BM_DrawPanel(benchmark::State& state) {
    BusyGame game;
    Game& g = game.g;
    g.PLAYING = 1;
    g.TOTAL_SCORE = 1234500, g.PANELS = 321, g.GAME_MAX = 20;
    g.RECORD(1).store("9999900");
    for (auto _ : state) {
        g.showPanels();
        benchmark::DoNotOptimize(game.view.pictures(pic::SCORE_PANEL).bits());
    }
}
BENCHMARK(BM_DrawPanel);

}  // namespace

BENCHMARK_MAIN();

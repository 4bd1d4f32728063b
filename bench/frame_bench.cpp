// One full board frame as the link blink draws it, against the floor of its
// two whole-board copies; and a redraw of both score panels.

#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/records.h"
#include "render/still.h"
#include "render/virtual_screen.h"
#include "session/session.h"
#include "ui/picture_loader.h"

namespace {

using namespace vh;

// A busy board: pieces in rows 3 to 10, a 20-piece link blinking on an odd
// tick with its sparkle, two pieces floating over it, a swap in its second
// frame and both labels.
struct BusyBoard {
    VirtualScreen screen;  // nothing is shown
    Still view{screen};

    BusyBoard() {
        screen.keepShown = false;
        loadPictureSet(view.pictures);
        GameState& g = view.shown;
        const Code pieces[] = {PIECE_BACK, PIECE_SLASH, PIECE_PEAK, PIECE_DIP};
        g.board.fill(CELL_EMPTY);
        for (int r = 3; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) g.board(r, c) = pieces[(r + c) % 4];
        view.boardLaid();
        for (int r = 5; r <= 8; ++r)
            for (int c = 1; c <= COLS; ++c) g.link.cells(r, c) = g.board(r, c);
        g.floating(5, 2) = PIECE_DIP;
        g.floating(7, 4) = PIECE_BACK;
        g.link.clearTick = 13;
        g.cursor.col = 3, g.cursor.row = 9;
        g.swap.active = true, g.swap.frame = 2;
        g.swap.col = 1, g.swap.row = 3;
        g.link.length = 20, g.score.points = 32000, g.score.newLongest = true;
        view.labelPlaces = {.pointsX = 32, .pointsY = 60, .countX = 48, .countY = 76};
        g.labels.phase = LabelPhase::Blink;
    }
};

void BM_FullFrame(benchmark::State& state) {
    BusyBoard busy;
    for (auto _ : state) {
        busy.view.frame(Frame::Move);
        benchmark::DoNotOptimize(busy.view.screen.bits());
    }
}
BENCHMARK(BM_FullFrame);

// The floor of any frame: background layer to back screen, back screen to screen.
void BM_TwoBoardCopies(benchmark::State& state) {
    BusyBoard busy;
    Still& v = busy.view;
    for (auto _ : state) {
        blit(v.backScreen, 0, 0, BOARD_W, BOARD_H, v.boardLayer, 0, 0, Rop::Copy);
        blit(v.screen, 0, 0, BOARD_W, BOARD_H, v.backScreen, 0, 0, Rop::Copy);
        benchmark::DoNotOptimize(v.screen.bits());
    }
}
BENCHMARK(BM_TwoBoardCopies);

// Both panels with seven-figure records in them.
void BM_DrawPanel(benchmark::State& state) {
    VirtualDesk platform;
    platform.keepShown = false;
    Session session{platform, platform};
    loadPictureSet(session.view.pictures);
    for (auto _ : state) {
        session.view.drawPanels(true, 1234500, 321);
        benchmark::DoNotOptimize(session.view.pictures(pic::SCORE_PANEL).bits());
    }
}
BENCHMARK(BM_DrawPanel);

}  // namespace

BENCHMARK_MAIN();

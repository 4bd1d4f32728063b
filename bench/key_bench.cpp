// A key press to the presented frame, in process: the key event goes into
// the real window, the game moves the cursor, composes the frame, copies it
// to the screen surface and the view repaints, all before sendEvent returns.
// At the player's zoom 1 and 4: at 4 the view paints every game pixel as a
// 4 x 4 block.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ui/main_window.h"
#include "ui/picture_loader.h"
#include "ui/sound_module.h"
#include "ui/zoom.h"

namespace {

void BM_KeyToPresentedFrame(benchmark::State& state) {
    vh::MainWindow window;
    window.zoom().choose(static_cast<int>(state.range(0)));
    vh::Game& g = window.game();
    vh::loadPictureSet(window.gameView().pictures);
    g.phase = vh::Phase::Playing;
    g.cursor.col = 3, g.cursor.row = 5, g.cursor.x = 50, g.cursor.y = 60;
    window.show();
    QApplication::processEvents();
    bool right = true;
    for (auto _ : state) {
        // Back and forth between columns 3 and 4: every press moves and redraws.
        QKeyEvent press(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
        right = !right;
    }
    if (g.cursor.col < 3 || g.cursor.col > 4) state.SkipWithError("the cursor did not move as pressed");
}
BENCHMARK(BM_KeyToPresentedFrame)->ArgName("zoom")->Arg(1)->Arg(4);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window's sound player: its thread ends here, or is let go.
    if (!vh::SoundModule::shutDown(std::chrono::milliseconds(200))) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}

// A key press to the presented frame, in process: the key event goes into
// the real window, the game moves the cursor, composes the frame, copies it
// to the screen surface and the view repaints, all before sendEvent returns.
// At the player's zoom 1 and 4: at 4 the view paints every game pixel as a
// 4 x 4 block.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ui/main_window.h"
#include "ui/sound_module.h"
#include "ui/zoom.h"

namespace {

void BM_KeyToPresentedFrame(benchmark::State& state) {
    vh::MainWindow window;
    window.zoom().setForThisRun(static_cast<int>(state.range(0)));
    if (!window.load()) {
        state.SkipWithError("another copy of the game holds the settings");
        return;
    }
    window.show();
    // A game started as the player starts one, past its opening curtain.
    window.action(vh::Menu::Start)->trigger();
    QElapsedTimer opening;
    opening.start();
    while (!window.game().inPlay() && opening.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!window.game().inPlay()) {
        state.SkipWithError("the opening curtain did not open");
        return;
    }
    const int column = window.game().state().cursor.col;
    bool right = column < vh::COLS;
    for (auto _ : state) {
        // To and fro between two columns: every press moves and redraws.
        QKeyEvent press(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
        right = !right;
    }
    if (std::abs(window.game().state().cursor.col - column) > 1) state.SkipWithError("the cursor did not move as pressed");
    window.action(vh::Menu::Stop)->trigger();
}
BENCHMARK(BM_KeyToPresentedFrame)->ArgName("zoom")->Arg(1)->Arg(4);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Its own settings and lock, and no sound files: the window, not the audio.
    QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());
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

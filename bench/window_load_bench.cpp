// The processor a game costs in the real window at a zoom: the window as the
// program makes it (pictures, menus, views), a game started from its menu,
// the player pressing a key twice a second (the cursor to and fro, Enter
// every third second), every frame painted into the window at the zoom.
// Prints processor time per second of wall time.
//
//   window_load_bench ZOOM [seconds, default 20]

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/main_window.h"
#include "ui/zoom.h"

namespace {

double processSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    // Its own settings and lock, and no sound files: the window, not the audio.
    QTemporaryDir scratch;
    // A screen of 3840 x 2160, on which every zoom fits.
    {
        QFile screens(scratch.filePath("screens.json"));
        if (!screens.open(QIODevice::WriteOnly)) return 1;
        screens.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 3840, "height": 2160,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + scratch.filePath("screens.json")).toUtf8());
    qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());
    QApplication app(argc, argv);
    const int zoom = argc > 1 ? std::atoi(argv[1]) : 4;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;

    vh::MainWindow window;
    window.zoom().setForThisRun(zoom);
    if (!window.load()) return 1;
    window.action(vh::Menu::Sound)->trigger();  // sound off
    window.show();
    window.action(vh::Menu::Start)->trigger();

    int presses = 0;
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        static constexpr Qt::Key order[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left,
                                            Qt::Key_Right, Qt::Key_Left, Qt::Key_Return};
        QKeyEvent press(QEvent::KeyPress, order[presses++ % 6], Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
    });
    keys.start(500);

    const double cpu0 = processSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    app.exec();
    const double load = (processSeconds() - cpu0) / (static_cast<double>(wall.elapsed()) / 1000.0);
    std::printf("zoom %d, %d s, a game running with a key pressed twice a second: %.4f of a core\n",
                window.zoom().factor(), seconds, load);
    return 0;
}

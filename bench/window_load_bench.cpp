// The processor a game costs in the real window at a zoom: the window as the
// program makes it (pictures, menus, views), a game started from its menu,
// the player pressing a key twice a second (the cursor to and fro, Enter
// every third second), every frame painted into the window at the zoom.
// The gamepads are read as the program reads them once its pad module has
// loaded; with "pad", one of SDL's virtual pads is plugged in and gives the
// presses instead of the keys (a pad without a device file to wake on, read
// at the steady pace: the dearest kind); with "waking-pad", the virtual pad
// wakes the window through a pipe written at each change, as a real pad's
// device file does. Prints processor time per second of wall time.
//
//   window_load_bench ZOOM [seconds, default 20] [pad | waking-pad]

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

#include <SDL.h>

#include <cstring>

#include <fcntl.h>
#include <unistd.h>
#include <memory>

#include "ui/main_window.h"
#include "ui/pad_reader.h"
#include "ui/pads.h"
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
    const bool waking = argc > 3 && std::strcmp(argv[3], "waking-pad") == 0;
    const bool pad = waking || (argc > 3 && std::strcmp(argv[3], "pad") == 0);

    vh::MainWindow window;
    window.zoom().setForThisRun(zoom);
    if (!window.load()) return 1;
    window.action(vh::Menu::Sound)->trigger();  // sound off
    window.show();
    window.action(vh::Menu::Start)->trigger();
    auto reader = std::make_unique<vh::PadReader>();
    if (!reader->started()) return 1;
    int wake[2] = {-1, -1};
    if (waking) {
        if (::pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) return 1;
        reader->wakeVirtualPadsBy(wake[0]);
    }
    // What a real pad's device file does at every change.
    auto woken = [&wake] {
        if (wake[1] >= 0) (void)!::write(wake[1], "", 1);
    };
    window.pads().use(std::move(reader));
    SDL_Joystick* joystick = nullptr;
    if (pad) {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        const int index = SDL_JoystickAttachVirtualEx(&d);
        joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (!joystick) return 1;
    }

    int presses = 0;
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        static constexpr Qt::Key order[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left,
                                            Qt::Key_Right, Qt::Key_Left, Qt::Key_Return};
        static constexpr SDL_GameControllerButton buttons[] = {
            SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
            SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_B};
        const int n = presses++ % 6;
        if (joystick) {
            // Held a tenth of a second, shorter than a repeat's wait.
            SDL_JoystickSetVirtualButton(joystick, buttons[n], 1);
            woken();
            QTimer::singleShot(100, [joystick, woken, b = buttons[n]] {
                SDL_JoystickSetVirtualButton(joystick, b, 0);
                woken();
            });
            return;
        }
        QKeyEvent press(QEvent::KeyPress, order[n], Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
    });
    keys.start(500);

    const double cpu0 = processSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    app.exec();
    const double load = (processSeconds() - cpu0) / (static_cast<double>(wall.elapsed()) / 1000.0);
    std::printf("zoom %d, %d s, a game running with a %s pressed twice a second: %.4f of a core\n",
                window.zoom().factor(), seconds, waking ? "waking pad's button" : pad ? "pad's button" : "key", load);
    return 0;
}

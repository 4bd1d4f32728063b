// The window on today's screens, as the player sees it on an X server of the
// test's own size: the zoom the screen chooses, every pixel a sharp block at
// 2x and 3x, a click at 3x in its zone, and the desktop's shortcuts.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <optional>
#include <string>

#include "render/layout.h"
#include "support/game_copy.h"
#include "support/x_session.h"
#include "settings/settings.h"
#include "ui/picture_loader.h"

namespace vh {
namespace {

namespace L = layout;
using xsession::run;

class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(gamecopy::place(dir_.path(), VORNHAZE_PROGRAM));
        loadPictureSet(pictures_);
    }
    void TearDown() override {
        for (QProcess* p : {&game_, &server_})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
    }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    // An X server of the given size, which the tools and the game then use.
    void startServer(const QString& size) {
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"});
        ASSERT_TRUE(server_.waitForStarted());
        QByteArray number;
        while (!number.contains('\n') && server_.waitForReadyRead(10000)) number += server_.readAllStandardOutput();
        ASSERT_FALSE(number.trimmed().isEmpty()) << "Xvfb gave no display";
        qputenv("DISPLAY", ":" + number.trimmed());
    }
    // The game with its sounds left out, in a folder of its own; its window.
    QString startGame(const QStringList& args = {}) {
        game_.setProcessEnvironment(gamecopy::environment(dir_.path()));
        game_.start(path("game/vornhaze"), args);
        EXPECT_TRUE(game_.waitForStarted());
        return xsession::waitForGameWindow();
    }
    struct Geometry {
        int x = 0, y = 0, w = 0, h = 0;
    };
    static Geometry geometry(const QString& window) {
        Geometry g;
        for (const QString& line : run("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
            const auto kv = line.split('=');
            if (kv.size() != 2) continue;
            if (kv[0] == "X") g.x = kv[1].toInt();
            if (kv[0] == "Y") g.y = kv[1].toInt();
            if (kv[0] == "WIDTH") g.w = kv[1].toInt();
            if (kv[0] == "HEIGHT") g.h = kv[1].toInt();
        }
        return g;
    }
    // The zoom the window shows, from its width.
    static int zoomOf(const QString& window) { return geometry(window).w / L::CLIENT_W; }
    // The client area, under the menu bar, at the window's zoom.
    QImage shootClient(const QString& window) {
        QThread::msleep(400);  // let the last paint reach the server
        const Geometry g = geometry(window);
        const int n = g.w / L::CLIENT_W;
        run("import", {"-window", "root", path("shot.png")});
        return QImage(path("shot.png")).copy(g.x, g.y + g.h - L::CLIENT_H * n, L::CLIENT_W * n, L::CLIENT_H * n);
    }
    // Waits until the window shows the zoom.
    static bool waitForZoom(const QString& window, int n) {
        for (int i = 0; i < 50; ++i, QThread::msleep(100))
            if (zoomOf(window) == n) return true;
        return false;
    }
    void key(const QString& window, const QString& name) {
        run("xdotool", {"windowfocus", "--sync", window});
        run("xdotool", {"key", "--clearmodifiers", name});
    }
    // How many pixels of the zoomed shot are not the 1x shot's pixel grown
    // into an n x n block.
    static int blockMismatches(const QImage& one, const QImage& big, int n) {
        int wrong = 0;
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x) wrong += big.pixel(x, y) != one.pixel(x / n, y / n);
        return wrong;
    }
    // The strip's zone at x shows picture k where its mask is black, at zoom n.
    bool stripShows(const QImage& client, int n, int k, int mask, int x, int w) const {
        for (int y = 0; y < 19 * n; ++y)
            for (int i = 0; i < w * n; ++i)
                if (pictures_(mask).pixel(i / n, y / n) == colour::Black &&
                    (client.pixel((L::STRIP_X + x) * n + i, L::STRIP_Y * n + y) & Surface::kRgbMask) !=
                        pictures_(k).pixel(i / n, y / n))
                    return false;
        return true;
    }
    bool pauseShows(const QString& window, int k) {
        return stripShows(shootClient(window), zoomOf(window), k, pic::BUTTON_MASK, 100, 25);
    }

    QTemporaryDir dir_;
    QProcess server_, game_;
    PictureSet pictures_;
};

TEST_F(DesktopWindow, TheScreenChoosesTheZoomWhenThePlayerHasNot) {
    for (const auto& [size, zoom] : {std::pair{"1024x768", 2}, {"1920x1080", 2}, {"2560x1440", 3}}) {
        SCOPED_TRACE(size);
        startServer(size);
        const QString window = startGame();
        ASSERT_FALSE(window.isEmpty()) << "no window appeared";
        const Geometry g = geometry(window);
        EXPECT_EQ(g.w, L::CLIENT_W * zoom);
        EXPECT_GT(g.h, L::CLIENT_H * zoom);  // and the menu bar
        EXPECT_LT(g.h, L::CLIENT_H * zoom + 60);
        game_.terminate();
        ASSERT_TRUE(game_.waitForFinished(10000));
        server_.terminate();
        server_.waitForFinished();
    }
}

TEST_F(DesktopWindow, AtTwoAndThreeTimesEveryPixelIsASharpBlockAndAClickFindsItsZone) {
    startServer("1920x1080");
    const QString window = startGame();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    ASSERT_EQ(zoomOf(window), 2);
    const QImage two = shootClient(window);
    two.save(path("two.png"));
    key(window, "ctrl+minus");
    ASSERT_TRUE(waitForZoom(window, 1)) << "Ctrl+Minus";
    const QImage one = shootClient(window);
    EXPECT_EQ(blockMismatches(one, two, 2), 0);
    key(window, "ctrl+plus");
    key(window, "ctrl+plus");
    ASSERT_TRUE(waitForZoom(window, 3)) << "Ctrl+Plus twice";
    const QImage three = shootClient(window);
    EXPECT_EQ(blockMismatches(one, three, 3), 0);
    if (HasFailure()) {
        one.save("/tmp/desktop_window_one.png");
        two.save("/tmp/desktop_window_two.png");
        three.save("/tmp/desktop_window_three.png");
    }

    // The start button, where at 1x the quit button would be.
    const Geometry g = geometry(window);
    run("xdotool", {"mousemove", QString::number(g.x + (L::STRIP_X + 30) * 3),
                    QString::number(g.y + g.h - L::CLIENT_H * 3 + (L::STRIP_Y + 9) * 3), "click", "1"});
    EXPECT_TRUE(stripShows(shootClient(window), 3, pic::START_DOWN, pic::START_MASK, 25, 75)) << "a game runs";
    EXPECT_EQ(game_.state(), QProcess::Running);
}

TEST_F(DesktopWindow, F2PPauseAndCtrlQActAsTheirMenuItemsAndOnlyWhenThoseAreEnabled) {
    startServer("1024x768");
    const QString window = startGame();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    key(window, "p");  // no game: pausing is disabled
    EXPECT_TRUE(pauseShows(window, pic::PAUSE_OFF));
    key(window, "F2");
    EXPECT_TRUE(stripShows(shootClient(window), zoomOf(window), pic::START_DOWN, pic::START_MASK, 25, 75))
        << "F2 starts a game";
    bool ready = false;
    for (int i = 0; i < 30 && !ready; ++i) ready = pauseShows(window, pic::PAUSE_READY);
    ASSERT_TRUE(ready) << "the opening curtain ends";
    key(window, "p");
    EXPECT_TRUE(pauseShows(window, pic::PAUSE_LIT)) << "P pauses";
    key(window, "Pause");
    EXPECT_TRUE(pauseShows(window, pic::PAUSE_READY)) << "Pause resumes";
    key(window, "ctrl+q");
    ASSERT_TRUE(game_.waitForFinished(10000)) << "Ctrl+Q quits";
    EXPECT_EQ(game_.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(path("game/Vornhaze.ini"))) << "and saves";
}

// F1 opens "How to play" in the game's language, beside the game, with the
// game paused while it is read.
TEST_F(DesktopWindow, F1OpensHowToPlayInTheGamesLanguageAndTheGameWaits) {
    startServer("1366x768");
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"ja", "Vornhaze の遊び方"}, {"en", "How to play Vornhaze"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QString window = startGame({"--lang", c.language});
        ASSERT_FALSE(window.isEmpty()) << "no window appeared";
        key(window, "F2");
        bool ready = false;
        for (int i = 0; i < 30 && !ready; ++i) ready = pauseShows(window, pic::PAUSE_READY);
        ASSERT_TRUE(ready) << "the opening curtain ends";
        key(window, "F1");
        // The game's other window, found by the process (a name search would
        // take its pattern in the machine's locale, which may not be UTF-8).
        QString help;
        for (int i = 0; i < 150 && help.isEmpty(); ++i, QThread::msleep(100))
            for (const QString& w : run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(game_.processId())})
                                        .split('\n', Qt::SkipEmptyParts))
                if (w != window) help = w;
        ASSERT_FALSE(help.isEmpty()) << "no help window";
        EXPECT_EQ(run("xdotool", {"getwindowname", help}), QString::fromUtf8(c.title));
        EXPECT_TRUE(pauseShows(window, pic::PAUSE_LIT)) << "the game waits while the help is read";
        const Geometry game = geometry(window), shown = geometry(help);
        EXPECT_GE(shown.x, game.x + game.w) << "beside the game, where the screen has room";
        key(window, "ctrl+q");
        ASSERT_TRUE(game_.waitForFinished(10000));
    }
}

TEST_F(DesktopWindow, AChosenZoomIsKeptAndOneGivenOnTheCommandLineIsForThatRunOnly) {
    startServer("1920x1080");  // the screen alone would choose 2
    const std::string ini = path("game/Vornhaze.ini").toStdString();
    auto writeIni = [&](const char* text) {
        QFile f(QString::fromStdString(ini));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    auto keptZoom = [&] { return settings::read(ini).value(settings::kZoom); };
    auto close = [this] {
        game_.terminate();
        ASSERT_TRUE(game_.waitForFinished(10000));
        EXPECT_EQ(game_.exitCode(), 0);
    };
    struct Case {
        const char* file;
        QStringList args;
        int shown;
        const char* keys;  // pressed before closing, or nullptr
        std::optional<std::string> kept;
    } const cases[] = {
        {"[STATUS]\nSE=1\nZOOM=3\n", {}, 3, nullptr, "3"},
        {"[STATUS]\nSE=1\nZOOM=3\n", {"--zoom", "2"}, 2, nullptr, "3"},
        {"[STATUS]\nSE=1\nZOOM=7\n", {}, 2, nullptr, "7"},  // out of range: not chosen, left as it was
        {"[STATUS]\nSE=1\nZOOM=7\n", {}, 2, "ctrl+plus", "3"},
        {"[STATUS]\nSE=1\n", {"--zoom=4"}, 4, "ctrl+minus", "3"},  // the player's choice is kept
        {"[STATUS]\nSE=1\n", {}, 2, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + c.args.join(' ').toStdString());
        writeIni(c.file);
        const QString window = startGame(c.args);
        ASSERT_FALSE(window.isEmpty()) << "no window appeared";
        EXPECT_TRUE(waitForZoom(window, c.shown));
        if (c.keys) {
            key(window, c.keys);
            EXPECT_TRUE(waitForZoom(window, c.shown + (QString(c.keys).contains("plus") ? 1 : -1)));
        }
        close();
        EXPECT_EQ(keptZoom(), c.kept);
    }

    // A bad value: one line naming the values, status 2, no window, the file untouched.
    writeIni("[STATUS]\nSE=0\nZOOM=3\n");
    QProcess bad;
    bad.start(path("game/vornhaze"), {"--zoom", "5"});
    ASSERT_TRUE(bad.waitForFinished(10000));
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_EQ(bad.readAllStandardError().toStdString(),
              "vornhaze: --zoom takes a whole number from 1 to 4, not \"5\"; see vornhaze --help\n");
    EXPECT_TRUE(xsession::gameWindows().isEmpty());
    EXPECT_EQ(settings::read(ini).text, "[STATUS]\nSE=0\nZOOM=3\n");
}

// On a 768-line screen a saved 4 times, or one asked for, would run off the
// screen: the window opens at the largest factor that fits, wholly on the
// screen and centred; Ctrl+Plus grows it about its centre up to the largest
// that fits and no further; the factor in force chosen again changes nothing.
TEST_F(DesktopWindow, OnASmallScreenTheZoomFitsAndKeepsItsCentre) {
    startServer("1366x768");
    {
        QFile f(path("game/Vornhaze.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[STATUS]\nSE=1\nZOOM=4\n");
    }
    auto onScreen = [](const Geometry& g) { return g.x >= 0 && g.y >= 0 && g.x + g.w <= 1366 && g.y + g.h <= 768; };
    auto centre = [](const Geometry& g) { return QPoint(g.x + g.w / 2, g.y + g.h / 2); };
    QString window = startGame();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    // Before it shows, the window allows for a usual title bar: 3 times would
    // then not fit 768 lines.
    ASSERT_TRUE(waitForZoom(window, 2));
    const Geometry two = geometry(window);
    EXPECT_TRUE(onScreen(two));
    EXPECT_LE((centre(two) - QPoint(683, 384)).manhattanLength(), 2) << "centred";
    // Shown without a frame here, 3 times fits, 4 never does.
    key(window, "ctrl+plus");
    ASSERT_TRUE(waitForZoom(window, 3));
    key(window, "ctrl+plus");
    QThread::msleep(500);
    const Geometry three = geometry(window);
    EXPECT_EQ(three.w / L::CLIENT_W, 3) << "Ctrl+Plus stops at the largest that fits";
    EXPECT_TRUE(onScreen(three));
    EXPECT_LE((centre(three) - centre(two)).manhattanLength(), 2) << "it grew about its centre";
    const QImage before = shootClient(window);
    xsession::chooseMenu(window, "o", "z");
    run("xdotool", {"key", "3"});  // the ticked factor
    QThread::msleep(500);
    EXPECT_EQ(geometry(window).y, three.y);
    EXPECT_EQ(geometry(window).h, three.h);
    EXPECT_EQ(shootClient(window), before) << "the picture stayed where it was";
    game_.terminate();
    ASSERT_TRUE(game_.waitForFinished(10000));

    // Asked for on the command line: lowered, and said in one line.
    window = startGame({"--zoom", "4"});
    ASSERT_FALSE(window.isEmpty());
    EXPECT_TRUE(waitForZoom(window, 2));
    game_.terminate();
    ASSERT_TRUE(game_.waitForFinished(10000));
    EXPECT_EQ(game_.readAllStandardError().toStdString(),
              "vornhaze: --zoom 4 does not fit this screen; the window opens at zoom 2\n");
}

// F11: the game on the whole screen at the largest factor that fits under
// the menu bar, centred on a dark ground, every pixel a sharp block; the
// menu's item gives the window back at its zoom; the choice holds at the
// next start.
TEST_F(DesktopWindow, F11PutsTheGameCentredOnTheWholeScreenAndTheChoiceIsKept) {
    startServer("1280x1024");
    const std::string ini = path("game/Vornhaze.ini").toStdString();
    QString window = startGame();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    key(window, "ctrl+minus");
    ASSERT_TRUE(waitForZoom(window, 1));
    const QImage one = shootClient(window);
    const int menuBar = geometry(window).h - L::CLIENT_H;

    // Under a 1024-line screen's menu bar 4 times fits (968 lines), 5 does not.
    constexpr int n = 4;
    const int x0 = (1280 - L::CLIENT_W * n) / 2, y0 = menuBar + (1024 - menuBar - L::CLIENT_H * n) / 2;
    auto shootScreen = [this] {
        QThread::msleep(400);
        run("import", {"-window", "root", path("screen.png")});
        return QImage(path("screen.png"));
    };
    auto ground = [](const QImage& shot, int x, int y) { return (shot.pixel(x, y) & 0xffffff) == 0x101018; };
    key(window, "F11");
    QImage whole;
    for (int i = 0; i < 20 && geometry(window).w != 1280; ++i) QThread::msleep(100);
    whole = shootScreen();
    const Geometry full = geometry(window);
    EXPECT_EQ(full.w, 1280);
    EXPECT_EQ(full.h, 1024);
    EXPECT_EQ(blockMismatches(one, whole.copy(x0, y0, L::CLIENT_W * n, L::CLIENT_H * n), n), 0) << "the game at 4 times";
    for (const QPoint p : {QPoint(0, menuBar), QPoint(1279, 1023), QPoint(x0 - 1, y0), QPoint(x0 + L::CLIENT_W * n, y0),
                           QPoint(x0, y0 - 1), QPoint(x0, y0 + L::CLIENT_H * n)})
        EXPECT_TRUE(ground(whole, p.x(), p.y())) << "the dark ground at " << p.x() << ", " << p.y();
    EXPECT_FALSE(ground(whole, 1279, 0)) << "the menu bar at the top";
    game_.terminate();
    ASSERT_TRUE(game_.waitForFinished(10000));
    EXPECT_EQ(settings::read(ini).value(settings::kFullScreen), "1");

    // It opens on the whole screen again; its menu item gives the window back.
    window = startGame();
    ASSERT_FALSE(window.isEmpty());
    for (int i = 0; i < 20 && geometry(window).w != 1280; ++i) QThread::msleep(100);
    EXPECT_EQ(geometry(window).w, 1280) << "kept";
    xsession::chooseMenu(window, "o", "f");
    EXPECT_TRUE(waitForZoom(window, 1)) << "the window at the zoom the player chose";
    EXPECT_EQ(shootClient(window), one);
    game_.terminate();
    ASSERT_TRUE(game_.waitForFinished(10000));
    EXPECT_EQ(settings::read(ini).value(settings::kFullScreen), "0");
}

}  // namespace
}  // namespace vh

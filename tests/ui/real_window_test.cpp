// The program in a real window on an X server (the test runs under xvfb-run):
// what the player sees after start, a second start, and closing by the menu.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include "render/layout.h"
#include "support/x_session.h"
#include "ui/picture_loader.h"

namespace vh {
namespace {

namespace L = layout;

using xsession::run;

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run me under xvfb-run";
        ASSERT_TRUE(dir_.isValid());
        // A folder of its own for the program, so its settings file is this test's.
        QDir(dir_.path()).mkpath("game/WAVE");
        QDir(dir_.path()).mkpath("run");
        QFile::setPermissions(path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(QFile::copy(VORNHAZE_PROGRAM, path("game/vornhaze")));
        QFile::setPermissions(path("game/vornhaze"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("XDG_RUNTIME_DIR", path("run"));
        env_.insert("XDG_CONFIG_HOME", path("config"));
        env_.insert("QT_QPA_PLATFORM", "xcb");
        env_.insert("ASAN_OPTIONS", "detect_leaks=0");
        loadPictureSet(pictures_);
    }
    void TearDown() override {
        if (game_.state() != QProcess::NotRunning) {
            game_.kill();
            game_.waitForFinished();
        }
    }

    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    void startGame(QProcess& p) {
        p.setProcessEnvironment(env_);
        p.start(path("game/vornhaze"), {});
        ASSERT_TRUE(p.waitForStarted());
    }
    static QStringList windows() { return xsession::gameWindows(); }
    static QString waitForWindow() { return xsession::waitForGameWindow(); }
    // Where the client area begins on the screen.
    QPoint clientOrigin(const QString& window) const {
        int x = 0, y = 0, h = 0;
        for (const QString& line : run("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
            const auto kv = line.split('=');
            if (kv.size() != 2) continue;
            if (kv[0] == "X") x = kv[1].toInt();
            if (kv[0] == "Y") y = kv[1].toInt();
            if (kv[0] == "HEIGHT") h = kv[1].toInt();
        }
        return {x, y + h - L::CLIENT_H};  // the menu bar sits above the client area
    }
    // The client area in a screenshot of the whole screen.
    QImage shootClient(const QString& window) {
        QThread::msleep(300);  // let the last paint reach the server
        const QString shot = path("shot.png");
        run("import", {"-window", "root", shot});
        const QPoint o = clientOrigin(window);
        return QImage(shot).copy(o.x(), o.y(), L::CLIENT_W, L::CLIENT_H);
    }
    void clickStrip(const QString& window, int x) {
        const QPoint o = clientOrigin(window);
        run("xdotool", {"mousemove", QString::number(o.x() + L::STRIP_X + x), QString::number(o.y() + L::STRIP_Y + 9),
                        "click", "1"});
    }
    // How many pixels of the board differ from what expected(x, y) says.
    static int boardMismatches(const QImage& client, const std::function<Colour(int, int)>& expected) {
        int wrong = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 125; ++x)
                wrong += (client.pixel(L::FRAME_X + 2 + x, L::FRAME_Y + 2 + y) & Surface::kRgbMask) != expected(x, y);
        return wrong;
    }

    QTemporaryDir dir_;
    QProcessEnvironment env_;
    QProcess game_;
    PictureSet pictures_;
};

TEST_F(RealWindow, ShowsTheIdleLookRefusesASecondStartAndSavesOnClose) {
    startGame(game_);
    const QString window = waitForWindow();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared; the program said: "
                                    << (game_.waitForFinished(100), game_.readAllStandardError().toStdString());

    const QImage client = shootClient(window);
    auto at = [&client](int x, int y) { return client.pixel(x, y) & Surface::kRgbMask; };
    const int fx = L::FRAME_X, fy = L::FRAME_Y;
    EXPECT_EQ(at(fx, fy), colour::Black);
    EXPECT_EQ(at(fx + 1, fy + 16), colour::LightCyan);
    EXPECT_EQ(at(fx + 26, fy + 1), colour::LightCyan);
    int plates = 0, digits = 0, strip = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 125; ++x) plates += at(fx + 2 + x, fy + 2 + y) == pictures_(13).pixel(x, y % 15);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 77; ++x)
            if (pictures_(18).pixel(x % 11, y) == colour::Black)
                digits += at(L::SCORE_PANEL_X + x, L::SCORE_PANEL_Y + y) == pictures_(17).pixel(x % 11, y) ? 1 : -1000;
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 75; ++x)
            if (pictures_(24).pixel(x, y) == colour::Black)
                strip += at(L::STRIP_X + 25 + x, L::STRIP_Y + y) == pictures_(22).pixel(x, y) ? 1 : -1000;
    EXPECT_EQ(plates, 125 * 150) << "the board is covered with plates";
    EXPECT_GT(digits, 0) << "the score panel reads 0000000 in blue";
    EXPECT_GT(strip, 0) << "the start button is up";

    // A second start ends at once, shows nothing and writes nothing.
    QProcess second;
    startGame(second);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(windows().size(), 1);
    EXPECT_FALSE(QFile::exists(path("game/Vornhaze.ini")));

    // Game menu by its access key, then quit by its own.
    xsession::chooseMenu(window, "g", "x");
    ASSERT_TRUE(game_.waitForFinished(10000)) << "the window did not close";
    EXPECT_EQ(game_.exitCode(), 0);
    QFile ini(path("game/Vornhaze.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), "[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n");
    EXPECT_FALSE(QFile::exists(path("config"))) << "a copy with WAVE/ beside it keeps its settings there";
}

TEST_F(RealWindow, PlaysThroughStartPauseAndStop) {
    startGame(game_);
    const QString window = waitForWindow();
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    const Surface& empty = pictures_(1);
    const Surface& cursor = pictures_(0);

    clickStrip(window, 50);  // start
    QThread::msleep(1500);   // the opening curtain takes ten strips of 100 ms
    EXPECT_EQ(boardMismatches(shootClient(window),
                              [&](int x, int y) {
                                  const Colour cell = empty.pixel(x % 25, y % 15);
                                  // The cursor covers rows 5 and 6 of column 3.
                                  if (x >= 50 && x < 75 && y >= 60 && y < 90) return cell & cursor.pixel(x - 50, y - 60);
                                  return cell;
                              }),
              0)
        << "the empty board with the cursor after the curtain";

    clickStrip(window, 110);  // pause
    EXPECT_EQ(boardMismatches(shootClient(window),
                              [&](int x, int y) {
                                  const bool label = x >= 38 && x < 88 && y >= 68 && y < 83 &&
                                                     pictures_(40).pixel(x - 38, y - 68) == colour::Black;
                                  return label ? pictures_(39).pixel(x - 38, y - 68) : empty.pixel(x % 25, y % 15);
                              }),
              0)
        << "empty cells and the pause label";

    clickStrip(window, 5);  // stop
    QThread::msleep(1600);  // the closing curtain takes eleven steps of 100 ms
    EXPECT_EQ(boardMismatches(shootClient(window), [&](int x, int y) { return pictures_(13).pixel(x, y % 15); }), 0)
        << "plates over the board after a stop";
}

TEST_F(RealWindow, WhenTheSystemAsksItToEndItClosesAndSaves) {
    startGame(game_);
    ASSERT_FALSE(waitForWindow().isEmpty());
    game_.terminate();  // SIGTERM, as at shutdown
    ASSERT_TRUE(game_.waitForFinished(10000));
    EXPECT_EQ(game_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game_.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(path("game/Vornhaze.ini")));
}

TEST(NoDisplay, SaysSoInOneLineAndFails) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p.setProcessEnvironment(env);
    p.start(VORNHAZE_PROGRAM, {});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "no crash";
    EXPECT_NE(p.exitCode(), 0);
    const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    EXPECT_EQ(err.count('\n'), 0) << err.toStdString();
    EXPECT_TRUE(err.contains("display")) << err.toStdString();
}

}  // namespace
}  // namespace vh

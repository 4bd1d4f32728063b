// The game on a real Wayland compositor (Weston's headless backend), through
// Qt's Wayland platform: it starts, shows its window, says nothing on
// stderr, and on SIGTERM ends at once with its settings saved.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "support/game_copy.h"

#include <cstdio>

#include <unistd.h>

#include "ui/picture_loader.h"

namespace vh {
namespace {

class Wayland : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(gamecopy::place(dir_.path(), VORNHAZE_PROGRAM));
        QDir(dir_.path()).mkpath("shots");
        env_ = gamecopy::environment(dir_.path());
        env_.remove("DISPLAY");
        env_.insert("WAYLAND_DISPLAY", socket_);
        // The screenshooter answers only when the compositor runs with --debug.
        weston_.setProcessEnvironment(env_);
        weston_.start("weston", {"--backend=headless-backend.so", "--socket=" + socket_, "--idle-time=0", "--use-pixman",
                                 "--width=1024", "--height=768", "--shell=desktop-shell.so", "--debug"});
        ASSERT_TRUE(weston_.waitForStarted());
        for (int i = 0; i < 100 && !QFile::exists(path("run/" + socket_)); ++i) QThread::msleep(100);
        ASSERT_TRUE(QFile::exists(path("run/" + socket_))) << "Weston did not start: " << weston_.readAll().toStdString();
    }
    void TearDown() override {
        for (QProcess* p : {&game_, &weston_})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000)) {
                    p->kill();
                    p->waitForFinished();
                }
            }
    }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    // The compositor's whole output as a picture.
    QImage screenshot() {
        QDir shots(path("shots"));
        for (const QString& f : shots.entryList(QDir::Files)) shots.remove(f);
        QProcess shooter;
        shooter.setProcessEnvironment(env_);
        shooter.setWorkingDirectory(path("shots"));
        shooter.start("weston-screenshooter", {});
        shooter.waitForFinished(10000);
        const QStringList files = shots.entryList({"*.png"}, QDir::Files);
        return files.isEmpty() ? QImage() : QImage(shots.filePath(files.first()));
    }
    // Somewhere on the screen stands the board covered with its plates.
    bool showsIdleBoard(const QImage& screen) const {
        const Surface& plates = pictures_(pic::PLATE_STRIP);
        for (int y = 0; y + 150 <= screen.height(); ++y)
            for (int x = 0; x + 125 <= screen.width(); ++x) {
                bool same = true;
                for (int j = 0; j < 150 && same; ++j)
                    for (int i = 0; i < 125 && same; ++i)
                        same = (screen.pixel(x + i, y + j) & Surface::kRgbMask) == plates.pixel(i, j % 15);
                if (same) return true;
            }
        return false;
    }

    QTemporaryDir dir_;
    const QString socket_ = QStringLiteral("vornhaze-test-%1").arg(::getpid());
    QProcessEnvironment env_;
    QProcess weston_, game_;
    PictureSet pictures_;
};

TEST_F(Wayland, ShowsItsWindowSaysNothingAndEndsAtOnceOnSigtermWithItsSettingsSaved) {
    loadPictureSet(pictures_);
    QProcessEnvironment env = env_;
    env.insert("QT_QPA_PLATFORM", "wayland");
    game_.setProcessEnvironment(env);
    game_.start(path("game/vornhaze"), {"--zoom", "1"});  // the board as the game's own pixels
    ASSERT_TRUE(game_.waitForStarted());
    bool shown = false;
    for (int i = 0; i < 40 && !shown && game_.state() == QProcess::Running; ++i) {
        QThread::msleep(250);
        shown = showsIdleBoard(screenshot());
    }
    EXPECT_TRUE(shown) << "the idle board never showed on the compositor's screen";
    ASSERT_EQ(game_.state(), QProcess::Running) << game_.readAllStandardError().toStdString();

    QElapsedTimer clock;
    clock.start();
    game_.terminate();  // SIGTERM
    ASSERT_TRUE(game_.waitForFinished(10000));
    const qint64 ms = clock.elapsed();
    std::printf("SIGTERM to exit on Wayland: %lld ms\n", static_cast<long long>(ms));
    // Room for a loaded machine; a wait on anything takes far longer.
    EXPECT_LT(ms, 2000);
    EXPECT_EQ(game_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game_.exitCode(), 0);
    EXPECT_EQ(game_.readAllStandardError().toStdString(), "") << "nothing on stderr";
    EXPECT_TRUE(QFile::exists(path("game/Vornhaze.ini"))) << "the settings were saved";
}

}  // namespace
}  // namespace vh

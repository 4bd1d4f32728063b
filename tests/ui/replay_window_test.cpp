// Replays in a real window on an X server (the test runs under xvfb-run): a
// game played to its loss is kept and verifies headless; watched again it
// ends on the same score panel and board and leaves the settings file as it
// was; a moment opens paused on that moment's board; a game played on from a
// moment is kept as a continuation that verifies; a replay that cannot be
// watched is refused before anything opens.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <optional>

#include "render/virtual_screen.h"
#include "render/layout.h"
#include "replay/player.h"
#include "replay/replay_text.h"
#include "session/session.h"
#include "support/game_copy.h"
#include "support/x_session.h"
#include "ui/picture_loader.h"
#include "ui/single_instance.h"

namespace vh {
namespace {

namespace L = layout;
using xsession::run;

// One copy of the game for the whole suite: the game played first is what
// the other tests watch.
class ReplayWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        pictures_ = new PictureSet;
        loadPictureSet(*pictures_);
        if (!gamecopy::place(dir_->path(), VORNHAZE_PROGRAM)) return;
        QDir(dir_->path()).mkpath("game/WAVE");  // a portable copy: replays/ beside it
        QFile ini(path("game/Vornhaze.ini"));
        if (ini.open(QIODevice::WriteOnly)) ini.write("[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n");
    }
    static void TearDownTestSuite() {
        delete dir_;
        delete pictures_;
    }
    void SetUp() override { ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run me under xvfb-run"; }
    void TearDown() override {
        if (game_.state() != QProcess::NotRunning) {
            game_.kill();
            game_.waitForFinished();
        }
    }

    static QString path(const QString& name) { return QDir(dir_->path()).filePath(name); }
    // The game's time four times as fast: these look at pictures and keys,
    // and a game lost and watched need not take its own minute.
    static QProcessEnvironment environment() {
        QProcessEnvironment env = gamecopy::environment(dir_->path());
        env.insert("VORNHAZE_CLOCK_RATE", "4");
        return env;
    }
    QString start(const QStringList& args) {
        game_.setProcessEnvironment(environment());
        game_.start(path("game/vornhaze"), args);
        if (!game_.waitForStarted()) return {};
        const QString window = xsession::waitForGameWindow();
        if (!window.isEmpty()) run("xdotool", {"windowfocus", "--sync", window});
        return window;
    }
    void quit() {
        run("xdotool", {"key", "ctrl+q"});
        ASSERT_TRUE(game_.waitForFinished(10000)) << "the window did not close";
        ASSERT_EQ(game_.exitCode(), 0) << game_.readAllStandardError().toStdString();
    }
    static QByteArray settings() {
        QFile ini(path("game/Vornhaze.ini"));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }
    // The dated replays kept, oldest first.
    static QStringList kept() {
        QStringList files = QDir(path("game/replays")).entryList({"*.vhr"}, QDir::Files, QDir::Name);
        files.removeAll("record.vhr");
        for (QString& f : files) f = path("game/replays/" + f);
        return files;
    }
    // vornhaze-sim --verify: its status and its line.
    static std::pair<int, QString> verify(const QString& file) {
        QProcess sim;
        sim.start(VORNHAZE_SIM, {"--verify", file});
        sim.waitForFinished(60000);
        return {sim.exitCode(), QString::fromUtf8(sim.readAllStandardOutput() + sim.readAllStandardError()).trimmed()};
    }

    static QPoint clientOrigin(const QString& window) { return xsession::clientOrigin(window); }
    QImage shoot(const QString& window) {
        QThread::msleep(300);  // let the last paint reach the server
        const QString shot = path("shot.png");
        run("import", {"-window", "root", shot});
        const QPoint o = clientOrigin(window);
        return QImage(shot).copy(o.x(), o.y(), L::CLIENT_W, L::CLIENT_H).convertToFormat(QImage::Format_RGB32);
    }
    static QImage board(const QImage& client) { return client.copy(L::FRAME_X + 2, L::FRAME_Y + 2, 125, 150); }
    static QImage scorePanel(const QImage& client) { return client.copy(L::SCORE_PANEL_X, L::SCORE_PANEL_Y, 77, 16); }
    static bool showsGameOver(const QImage& client) {
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 125; ++x)
                if ((client.pixel(L::FRAME_X + 2 + x, L::FRAME_Y + 2 + 135 + y) & Surface::kRgbMask) !=
                    (*pictures_)(pic::GAME_OVER_STRIP).pixel(x, y))
                    return false;
        return true;
    }
    // Waits for the lost game's last strip, pressing keys meanwhile.
    bool waitForGameOver(const QString& window, const QStringList& keys, int seconds) {
        for (QElapsedTimer t; !t.isValid() || t.elapsed() < seconds * 1000;) {
            if (!t.isValid()) t.start();
            if (!keys.isEmpty()) run("xdotool", QStringList{"key", "--delay", "80"} + keys);
            QThread::msleep(500);
            if (showsGameOver(shoot(window))) return true;
        }
        return false;
    }
    static QString seconds(std::uint32_t ms) { return QString::asprintf("%u.%03u", ms / 1000, ms % 1000); }

    // The game a scripted player played first, and its last look.
    static QString played_;
    static QImage lastLook_;

    // Plays a game once for the suite: a few moves, then Enter hurries the
    // rows until they win.
    void playOnce() {
        if (!played_.isEmpty()) return;
        const QString window = start({});
        ASSERT_FALSE(window.isEmpty()) << "no window appeared";
        run("xdotool", {"key", "F2"});
        QThread::msleep(1300);  // the opening curtain
        run("xdotool", {"key", "--delay", "150", "Right", "space", "Down", "Down", "space", "Left", "shift+Up", "Return"});
        ASSERT_TRUE(waitForGameOver(window, {"Return", "Return", "Return", "Return"}, 120)) << "the game was never lost";
        QThread::msleep(1500);
        lastLook_ = shoot(window);
        quit();
        const QStringList files = kept();
        ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
        played_ = files.front();
    }

    static QTemporaryDir* dir_;
    static PictureSet* pictures_;
    QProcess game_;
};

QTemporaryDir* ReplayWindow::dir_ = nullptr;
PictureSet* ReplayWindow::pictures_ = nullptr;
QString ReplayWindow::played_;
QImage ReplayWindow::lastLook_;

TEST_F(ReplayWindow, AGameLostInTheWindowIsKeptAndVerifiesHeadless) {
    playOnce();
    ASSERT_FALSE(played_.isEmpty());
    const auto [status, said] = verify(played_);
    EXPECT_EQ(status, 0) << said.toStdString();
    EXPECT_TRUE(said.contains("ok")) << said.toStdString();
    const replay::ReadResult read = replay::readReplayFile(played_.toStdString());
    ASSERT_TRUE(read.replay.outcome);
    EXPECT_EQ(read.replay.outcome->ending, replay::Ending::Lost);
}

TEST_F(ReplayWindow, WatchedItEndsAsPlayedWithoutThePlayersKeysAndTouchesNoSettings) {
    playOnce();
    ASSERT_FALSE(played_.isEmpty());
    const QByteArray before = settings();
    const QString window = start({"--replay", played_});
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    // Keys of the game, which the watched game must not take.
    ASSERT_TRUE(waitForGameOver(window, {"Right", "Return", "Up"}, 120)) << "the replay never reached GAME OVER";
    QThread::msleep(1500);
    const QImage last = shoot(window);
    EXPECT_EQ(scorePanel(last), scorePanel(lastLook_)) << "the same final score";
    EXPECT_EQ(board(last), board(lastLook_)) << "the same final board";
    quit();
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(kept().size(), 1) << "watching keeps no game";
}

TEST_F(ReplayWindow, AMomentOpensPausedOnThatMomentsBoard) {
    playOnce();
    ASSERT_FALSE(played_.isEmpty());
    const replay::ReadResult read = replay::readReplayFile(played_.toStdString());
    ASSERT_EQ(read.status, replay::ReadStatus::Ok) << read.problem;
    for (const std::uint32_t at : {read.replay.lengthMs() / 3, read.replay.lengthMs() / 3 * 2}) {
        SCOPED_TRACE(seconds(at).toStdString());
        // The frame the game itself draws at that moment, played headless.
        VirtualDesk platform;
        Session expected(platform, platform);
        loadPictureSet(expected.view.pictures);
        replay::Player player(expected.game, read.replay);
        player.playTo(at);

        const QString window = start({"--replay", played_, "--at", seconds(at)});
        ASSERT_FALSE(window.isEmpty()) << "no window appeared";
        const QImage shown = shoot(window);
        int wrong = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 125; ++x)
                wrong += (shown.pixel(L::FRAME_X + 2 + x, L::FRAME_Y + 2 + y) & Surface::kRgbMask) !=
                         expected.view.screen.pixel(x, y);
        EXPECT_EQ(wrong, 0) << "the board of that moment";
        const Surface& panel = expected.view.pictures(pic::SCORE_PANEL);
        wrong = 0;
        for (int y = 0; y < panel.height(); ++y)
            for (int x = 0; x < panel.width(); ++x)
                wrong += (shown.pixel(L::SCORE_PANEL_X + x, L::SCORE_PANEL_Y + y) & Surface::kRgbMask) != panel.pixel(x, y);
        EXPECT_EQ(wrong, 0) << "the score of that moment";
        QThread::msleep(700);
        EXPECT_EQ(board(shoot(window)), board(shown)) << "paused";
        quit();
    }
}

TEST_F(ReplayWindow, PlayedOnFromAMomentItIsKeptAsAContinuationThatVerifies) {
    playOnce();
    ASSERT_FALSE(played_.isEmpty());
    const replay::ReadResult read = replay::readReplayFile(played_.toStdString());
    ASSERT_EQ(read.status, replay::ReadStatus::Ok) << read.problem;
    const QByteArray before = settings();
    const QStringList keptBefore = kept();
    const QString window = start({"--replay", played_, "--at", seconds(read.replay.lengthMs() / 2), "--play-on"});
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    // Given paused: empty cells under the pause label.
    const QImage paused = shoot(window);
    const Surface& label = (*pictures_)(pic::PAUSE_LABEL);
    const Surface& mask = (*pictures_)(pic::PAUSE_LABEL_MASK);
    int wrong = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 50; ++x)
            if (mask.pixel(x, y) == colour::Black)
                wrong += (paused.pixel(L::FRAME_X + 2 + 38 + x, L::FRAME_Y + 2 + 68 + y) & Surface::kRgbMask) != label.pixel(x, y);
    EXPECT_EQ(wrong, 0) << "the pause label";
    run("xdotool", {"key", "p"});  // the pause key resumes
    ASSERT_TRUE(waitForGameOver(window, {"Return", "Return", "Return", "Return"}, 120)) << "the game played on was never lost";
    QThread::msleep(1500);
    quit();
    QStringList added = kept();
    for (const QString& f : keptBefore) added.removeAll(f);
    ASSERT_EQ(added.size(), 1);
    const auto [status, said] = verify(added.front());
    EXPECT_EQ(status, 0) << said.toStdString();
    QFile continued(added.front());
    ASSERT_TRUE(continued.open(QIODevice::ReadOnly));
    EXPECT_TRUE(continued.readAll().contains(QFileInfo(played_).fileName().toUtf8())) << "it names the game it came from";
    const auto record = [](const QByteArray& ini) { return ini.mid(ini.indexOf("[RECORD]")); };
    EXPECT_EQ(record(settings()), record(before)) << "a game played on sets no record";
}

// Nothing opens and nothing is written: one line, status 2.
TEST_F(ReplayWindow, AReplayThatCannotBeWatchedIsRefusedInOneLine) {
    playOnce();
    ASSERT_FALSE(played_.isEmpty());
    QFile garbage(path("garbage.vhr"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a replay\n");
    garbage.close();
    const replay::ReadResult read = replay::readReplayFile(played_.toStdString());
    ASSERT_EQ(read.status, replay::ReadStatus::Ok) << read.problem;
    const std::uint32_t length = read.replay.lengthMs();
    const QByteArray before = settings();
    const QStringList keptBefore = kept();
    const QStringList cases[] = {
        {"--replay", path("missing.vhr")},
        {"--replay", path("garbage.vhr")},
        {"--replay", path("game")},
        {"--replay", played_, "--at", "99999"},
        {"--replay", played_, "--at", "ten"},
        {"--replay", played_, "--play-on"},
        {"--replay", played_, "--at", seconds(length), "--play-on"},  // the game is over by then
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(path("game/vornhaze"), args);
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 2);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.startsWith("vornhaze: ")) << err.toStdString();
        EXPECT_TRUE(xsession::gameWindows().isEmpty());
    }
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(kept(), keptBefore);
    // The lock lives beside the settings file: a copy started now is not refused.
    const SingleInstance later(path("game/Vornhaze.ini").toStdString());
    EXPECT_FALSE(later.anotherRuns()) << "a refused start left the lock held";
}

}  // namespace
}  // namespace vh

// The program itself in hostile surroundings, one at a time (the test runs
// under xvfb-run): in each it opens its window, starts a game, switches the
// sound off and is asked to end. It says what it could not do in one line on
// stderr, or nothing when nothing failed, and keeps what was saved before.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pulse_server.h"
#include "replay/player.h"
#include "replay/replay_text.h"
#include "settings/ini_text.h"
#include "settings/settings.h"
#include "support/game_copy.h"
#include "support/x_session.h"

namespace vh {
namespace {

// Sound on and records of an earlier game: what the player saved.
const QByteArray kSaved = "[STATUS]\nSE=1\n[RECORD]\nSCORE=4200\nPANEL=17\nCLEAR_MAX=6\n";

// A folder of its own for the program and its private folders, and any
// mounts a case makes on it.
class Place {
public:
    Place() {
        env = gamecopy::environment(dir_.path());
        program = path("game/vornhaze");
        workDir = dir_.path();
        QDir d(dir_.path());
        d.mkpath("run");
        d.mkpath("run2");
        d.mkpath("home");
        d.mkpath("tmp");
        for (const char* f : {"run", "run2", "home", "tmp"}) ::chmod(QFile::encodeName(path(f)).constData(), 0700);
        env.insert("HOME", path("home"));
        // Where Qt puts a runtime folder of its own when the one named is unusable.
        env.insert("TMPDIR", path("tmp"));
        furnish();
    }
    ~Place() {
        for (auto m = mounts_.rbegin(); m != mounts_.rend(); ++m) ::umount2(m->c_str(), MNT_DETACH);
        for (const char* f : {"game", "home"}) ::chmod(QFile::encodeName(path(f)).constData(), 0755);  // so that they can be removed
    }

    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QString ini() const { return path("game/Vornhaze.ini"); }
    std::string iniText() const { return settings::read(ini().toStdString()).text; }
    bool write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    // The program with its sounds beside it and the saved settings.
    void furnish() {
        QDir(dir_.path()).mkpath("game/WAVE");
        QFile::copy(VORNHAZE_PROGRAM, path("game/vornhaze"));
        QFile::setPermissions(path("game/vornhaze"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        vh::gamecopy::copyModules(VORNHAZE_PROGRAM, path("game"));
        for (const QString& wav : QDir(VORNHAZE_WAVE_DIR).entryList({"*.WAV"}, QDir::Files))
            QFile::copy(QDir(VORNHAZE_WAVE_DIR).filePath(wav), path("game/WAVE/" + wav));
        write("game/Vornhaze.ini", kSaved);
    }
    // Mounts and says why not when it cannot (it takes root).
    std::string mount(const char* source, const QString& target, const char* type, unsigned long flags,
                      const char* options) {
        const std::string t = QFile::encodeName(target).toStdString();
        if (::mount(source, t.c_str(), type, flags, options) != 0) return std::string("cannot mount: ") + std::strerror(errno);
        mounts_.push_back(t);
        return {};
    }

    // An installed copy: the program in inst/games, its sounds in
    // inst/share/vornhaze, its modules where an install puts them, its
    // settings in the configuration folder.
    void install() {
        const QString modules = QDir::cleanPath(path("inst/games/" VORNHAZE_MODULES_FROM_PROGRAM));
        QDir(dir_.path()).mkpath("inst/games");
        QDir(dir_.path()).mkpath("inst/share/vornhaze");
        QDir().mkpath(modules);
        QFile::rename(path("game/vornhaze"), path("inst/games/vornhaze"));
        for (const QString& name : vh::gamecopy::MODULES) QFile::rename(path("game/" + name), modules + "/" + name);
        QDir().rename(path("game/WAVE"), path("inst/share/vornhaze/WAVE"));
        program = path("inst/games/vornhaze");
    }

    QProcessEnvironment env;
    QString program;  // what is started
    QString workDir;  // where it is started

private:
    QTemporaryDir dir_;
    std::vector<std::string> mounts_;
};

struct Outcome {
    bool windowShown = false;
    bool normalEnd = false;
    QString said;  // stderr
    bool secondRefused = false;
};

// Starts the program, plays its part as a player and ends it with SIGTERM.
Outcome play(Place& p, bool tryASecondStart) {
    Outcome r;
    QProcess game;
    game.setProcessEnvironment(p.env);
    game.setWorkingDirectory(p.workDir);
    game.start(p.program, {});
    if (!game.waitForStarted()) return r;
    const QString window = xsession::waitForGameWindow();
    r.windowShown = !window.isEmpty();
    if (r.windowShown) {
        xsession::chooseMenu(window, "g", "s");  // start, with its click
        QThread::msleep(500);
        xsession::chooseMenu(window, "o", "s");  // sound off: a change to save
        QThread::msleep(300);
        if (tryASecondStart) {
            // Started from another environment (su, ssh, cron): another
            // runtime folder, which must not matter.
            QProcess second;
            QProcessEnvironment env = p.env;
            env.insert("XDG_RUNTIME_DIR", p.path("run2"));
            second.setProcessEnvironment(env);
            second.setWorkingDirectory(p.workDir);
            second.start(p.program, {});
            r.secondRefused = second.waitForFinished(10000) && second.exitCode() == 0 &&
                              xsession::gameWindows().size() == 1;
        }
    }
    game.terminate();
    if (!game.waitForFinished(15000)) {
        game.kill();
        game.waitForFinished();
    }
    r.normalEnd = game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0;
    r.said = QString::fromUtf8(game.readAllStandardError());
    return r;
}

// The saved records survived and the sound switch of this run was saved.
// The game under way when the program had to end is kept, as stopped there,
// and plays again to that end.
void gameUnderWayKept(const Place& p) {
    const QStringList kept = QDir(p.path("game/replays")).entryList({"*.vhr"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
    const replay::ReadResult read = replay::readReplayFile(p.path("game/replays/" + kept.front()).toStdString());
    ASSERT_EQ(read.status, replay::ReadStatus::Ok) << read.problem;
    EXPECT_EQ(read.replay.outcome->ending, replay::Ending::Stopped);
    EXPECT_EQ(replay::playHeadless(read.replay).outcome, read.replay.outcome);
}

void savedAndChanged(const std::string& text) {
    EXPECT_EQ(ini::lookup(text, "STATUS", "SE"), "0") << text;
    EXPECT_EQ(ini::lookup(text, "RECORD", "SCORE"), "4200") << text;
    EXPECT_EQ(ini::lookup(text, "RECORD", "PANEL"), "17") << text;
    EXPECT_EQ(ini::lookup(text, "RECORD", "CLEAR_MAX"), "6") << text;
}

struct Fault {
    const char* name;
    // Makes the fault; returns why it cannot be made here, or nothing.
    std::function<std::string(Place&)> make;
    // What the program says, a line for each thing it could not do, as a
    // pattern; empty for nothing.
    const char* said;
    std::function<void(Place&)> check;
    bool lockCase = false;  // a second start must still be refused
};

class Faults : public ::testing::TestWithParam<Fault> {
protected:
    static void SetUpTestSuite() { server_ = new test::PulseServer; }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    static test::PulseServer* server_;
};
test::PulseServer* Faults::server_ = nullptr;

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

TEST_P(Faults, TheGameRunsSaysWhatItCouldNotDoAndKeepsWhatWasSaved) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run me under xvfb-run";
    ASSERT_TRUE(server_->up()) << "no private PulseAudio server could be started";
    const Fault& f = GetParam();
    Place p;
    p.env.insert("PULSE_SERVER", server_->address());
    if (const std::string why = f.make(p); !why.empty()) GTEST_SKIP() << why;

    const Outcome r = play(p, f.lockCase);
    EXPECT_TRUE(r.windowShown) << "no window; the program said: " << r.said.toStdString();
    EXPECT_TRUE(r.normalEnd) << r.said.toStdString();
    if (*f.said) {
        EXPECT_EQ(r.said.count('\n'), QString::fromUtf8(f.said).count('\n') + 1) << "a line each: " << r.said.toStdString();
        const QRegularExpression line(QStringLiteral("^%1\n$").arg(f.said));
        EXPECT_TRUE(line.match(r.said).hasMatch()) << r.said.toStdString();
    } else {
        EXPECT_EQ(r.said, "");
    }
    if (f.lockCase) {
        EXPECT_TRUE(r.secondRefused) << "the single-instance guard is gone";
    }
    f.check(p);
}

// A random mess with the saved section in the middle of it.
QByteArray garbage(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes;
    for (std::size_t i = 0; i < n; ++i) bytes += static_cast<char>(random() % 256);
    return bytes + '\n';
}

const std::string kOldText = kSaved.toStdString();

INSTANTIATE_TEST_SUITE_P(
    Cases, Faults,
    ::testing::Values(
        Fault{"ReadOnlyProgramFolder",
              [](Place& p) {
                  // A read-only mount refuses root too; without root, permissions do.
                  if (::geteuid() != 0) {
                      ::chmod(QFile::encodeName(p.path("game")).constData(), 0555);
                      return std::string();
                  }
                  if (auto why = p.mount(QFile::encodeName(p.path("game")).constData(), p.path("game"), nullptr,
                                         MS_BIND, nullptr);
                      !why.empty())
                      return why;
                  return p.mount(nullptr, p.path("game"), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
              },
              "vornhaze: cannot save the settings to \\S+/game/Vornhaze.ini: (Read-only file system|Permission denied)\n"
              "vornhaze: the game was not kept: cannot make the folder \\S+/game/replays: (Read-only file system|Permission denied)",
              [](Place& p) { EXPECT_EQ(p.iniText(), kOldText); }},
        Fault{"SoundFolderMissing", [](Place& p) { QDir(p.path("game/WAVE")).removeRecursively(); return std::string(); },
              "vornhaze: the sound folder \\S+/game/WAVE is missing; the game plays without sound",
              [](Place& p) { savedAndChanged(p.iniText()); }},
        Fault{"SoundModuleMissing",
              [](Place& p) {
                  QFile::remove(p.path("game/" VORNHAZE_SOUND_MODULE));
                  return std::string();
              },
              "vornhaze: the sound module " VORNHAZE_SOUND_MODULE
              " is neither beside the program nor in \\S+; the game plays without sound",
              [](Place& p) { savedAndChanged(p.iniText()); }},
        Fault{"WavCutShort",
              [](Place& p) {
                  QFile::resize(p.path("game/WAVE/CLICK.WAV"), 30);
                  return std::string();
              },
              "vornhaze: cannot play \\S+/game/WAVE/CLICK.WAV: it is not a WAV file with sound in it",
              [](Place& p) { savedAndChanged(p.iniText()); }},
        Fault{"WavIsAFolder",
              [](Place& p) {
                  QFile::remove(p.path("game/WAVE/CLICK.WAV"));
                  QDir(p.path("game/WAVE")).mkdir("CLICK.WAV");
                  return std::string();
              },
              "vornhaze: cannot play \\S+/game/WAVE/CLICK.WAV: it is not a regular file",
              [](Place& p) { savedAndChanged(p.iniText()); }},
        Fault{"NoAudioServer",
              [](Place& p) {
                  p.env.insert("PULSE_SERVER", "unix:" + p.path("no-server-here"));
                  return std::string();
              },
              "vornhaze: no audio output was found \\(is the sound server running\\?\\); the game plays without sound",
              [](Place& p) { savedAndChanged(p.iniText()); }},
        Fault{"SettingsFileIsAFolder",
              [](Place& p) {
                  QFile::remove(p.ini());
                  QDir(p.path("game")).mkdir("Vornhaze.ini");
                  return std::string();
              },
              "vornhaze: cannot save the settings to \\S+/game/Vornhaze.ini: it is not a regular file",
              [](Place& p) { EXPECT_TRUE(QFileInfo(p.ini()).isDir()); }},
        Fault{"SettingsFileIsALink",
              [](Place& p) {
                  QFile::remove(p.ini());
                  QDir(p.path("")).mkdir("elsewhere");
                  p.write("elsewhere/mine.ini", kSaved);
                  QFile::link("../elsewhere/mine.ini", p.ini());
                  return std::string();
              },
              "",
              [](Place& p) {
                  EXPECT_TRUE(QFileInfo(p.ini()).isSymLink()) << "the link stays";
                  savedAndChanged(settings::read(p.path("elsewhere/mine.ini").toStdString()).text);
              }},
        Fault{"SettingsFileFullOfGarbage",
              [](Place& p) {
                  p.write("game/Vornhaze.ini", garbage(3000, 1) + kSaved + garbage(3000, 2));
                  return std::string();
              },
              "",
              [](Place& p) {
                  const std::string text = p.iniText();
                  savedAndChanged(text);
                  // Every other byte stays where it was.
                  QByteArray expected = kSaved;
                  expected.replace("SE=1\n", "SE=0 \n");
                  EXPECT_EQ(text, (garbage(3000, 1) + expected + garbage(3000, 2)).toStdString());
              }},
        Fault{"DiskFullWhileSaving",
              [](Place& p) {
                  // A small file system of its own, filled up once the program is in it.
                  const qint64 program = QFileInfo(VORNHAZE_PROGRAM).size() +
                                         QFileInfo(QFileInfo(VORNHAZE_PROGRAM).dir().filePath(VORNHAZE_SOUND_MODULE)).size();
                  const std::string size = "size=" + std::to_string(program + (1 << 20));
                  if (auto why = p.mount("tmpfs", p.path("game"), "tmpfs", 0, size.c_str()); !why.empty()) return why;
                  p.furnish();
                  QFile filler(p.path("game/filler"));
                  filler.open(QIODevice::WriteOnly);
                  const QByteArray block(4096, 'x');
                  while (filler.write(block) == block.size() && filler.flush()) {
                  }
                  return std::string();
              },
              "vornhaze: cannot save the settings to \\S+/game/Vornhaze.ini: No space left on device\n"
              "vornhaze: the game was not kept: cannot write in \\S+/game/replays: No space left on device",
              [](Place& p) { EXPECT_EQ(p.iniText(), kOldText); }},
        Fault{"StaleLockOfAKilledCopy",
              [](Place& p) {
                  QProcess killed;
                  killed.setProcessEnvironment(p.env);
                  killed.start(p.path("game/vornhaze"), {});
                  const bool shown = !xsession::waitForGameWindow().isEmpty();
                  killed.kill();
                  killed.waitForFinished();
                  if (!shown) return std::string("the copy to be killed did not start");
                  EXPECT_TRUE(QFile::exists(p.path("game/.Vornhaze.ini.lock")));
                  return std::string();
              },
              "", [](Place& p) { savedAndChanged(p.iniText()); }, true},
        // Started without a runtime folder (su, ssh, cron): the lock is the
        // settings file's all the same, and a second copy with a runtime
        // folder of its own ends at once.
        Fault{"NoRuntimeFolder",
              [](Place& p) {
                  p.env.remove("XDG_RUNTIME_DIR");
                  return std::string();
              },
              "", [](Place& p) { savedAndChanged(p.iniText()); }, true},
        // A relative configuration folder is ignored, as the XDG rules say:
        // an installed copy keeps its settings in ~/.config wherever it starts.
        Fault{"RelativeConfigFolder",
              [](Place& p) {
                  p.install();
                  p.env.insert("XDG_CONFIG_HOME", "relcfg");
                  QDir(p.path("")).mkpath("home/.config/vornhaze");
                  p.write("home/.config/vornhaze/Vornhaze.ini", kSaved);
                  QDir(p.path("")).mkpath("elsewhere");
                  p.workDir = p.path("elsewhere");
                  return std::string();
              },
              "",
              [](Place& p) {
                  savedAndChanged(settings::read(p.path("home/.config/vornhaze/Vornhaze.ini").toStdString()).text);
                  // (The audio library keeps its own files under that folder, as it reads it.)
                  EXPECT_FALSE(QFile::exists(p.path("elsewhere/relcfg/vornhaze"))) << "written beside the working folder";
              },
              true},
        // A copy unpacked into a folder whose name is Shift-JIS, not UTF-8
        // (a zip made on Windows): it finds its sounds and its own settings.
        Fault{"FolderNameNotUtf8",
              [](Place& p) {
                  const std::string sjis = QFile::encodeName(p.path("")).toStdString() + "/\x83\x51\x81\x5B\x83\x80";
                  if (::rename(QFile::encodeName(p.path("game")).constData(), sjis.c_str()) != 0)
                      return std::string("cannot rename: ") + std::strerror(errno);
                  if (::symlink((sjis + "/vornhaze").c_str(), QFile::encodeName(p.path("start")).constData()) != 0)
                      return std::string("cannot link: ") + std::strerror(errno);
                  p.program = p.path("start");
                  return std::string();
              },
              "",
              [](Place& p) {
                  savedAndChanged(
                      settings::read(QFile::encodeName(p.path("")).toStdString() + "/\x83\x51\x81\x5B\x83\x80/Vornhaze.ini").text);
              },
              true},
        // Settings kept in a dotfiles folder whose file is not there yet.
        Fault{"SettingsFileIsADanglingLink",
              [](Place& p) {
                  QFile::remove(p.ini());
                  QDir(p.path("")).mkdir("dotfiles");
                  QFile::link("../dotfiles/Vornhaze.ini", p.ini());
                  return std::string();
              },
              "",
              [](Place& p) {
                  EXPECT_TRUE(QFileInfo(p.ini()).isSymLink()) << "the link stays";
                  EXPECT_EQ(ini::lookup(settings::read(p.path("dotfiles/Vornhaze.ini").toStdString()).text, "STATUS", "SE"), "0");
              }},
        Fault{"SettingsFileIsALinkIntoNoFolder",
              [](Place& p) {
                  QFile::remove(p.ini());
                  QFile::link("../nowhere/Vornhaze.ini", p.ini());
                  return std::string();
              },
              "vornhaze: cannot save the settings to \\S+/game/Vornhaze.ini: it is a link to \\S+/nowhere/Vornhaze.ini, "
              "whose folder does not exist",
              [](Place& p) {
                  EXPECT_TRUE(QFileInfo(p.ini()).isSymLink()) << "the link stays";
                  EXPECT_FALSE(QFileInfo::exists(p.path("nowhere")));
              }},
        // Ten megabytes of notes with the keys at the top: a settings file
        // like any other.
        Fault{"HugeSettingsFile",
              [](Place& p) {
                  p.write("game/Vornhaze.ini", kSaved + QByteArray(10 << 20, ';') + "\n");
                  return std::string();
              },
              "",
              [](Place& p) {
                  const std::string text = p.iniText();
                  savedAndChanged(text);
                  EXPECT_EQ(text.size(), kSaved.size() + (10u << 20) + 2) << "everything else kept";
              }}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs xdotool on the given display.
QString xdo(const QString& display, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    p.setProcessEnvironment(env);
    p.start("xdotool", args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The display goes away before the game is told to end (the X server ends
// at logout, a dropped ssh -X link): Qt ends the program at once, and what
// the player changed must be in the file already; the game under way is kept.
TEST(DisplayLost, WhatThePlayerChangedIsSavedAlreadyAndTheGameIsKept) {
    Place p;
    // An X server of the test's own, to be ended under the game.
    int n = 150;
    while (n < 250 && (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                       QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))))
        ++n;
    const QString display = QStringLiteral(":%1").arg(n);
    QProcess server;
    server.start("Xvfb", {display, "-screen", "0", "800x600x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted());
    for (int i = 0; i < 100 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); ++i) QThread::msleep(50);
    p.env.insert("DISPLAY", display);
    p.env.insert("PULSE_SERVER", "unix:" + p.path("no-server-here"));

    QProcess game;
    game.setProcessEnvironment(p.env);
    game.start(p.program, {});
    ASSERT_TRUE(game.waitForStarted());
    QString window;
    for (int i = 0; i < 100 && window.isEmpty(); ++i) {
        window = xdo(display, {"search", "--onlyvisible", "--name", "^Vornhaze$"}).section('\n', 0, 0);
        if (window.isEmpty()) QThread::msleep(100);
    }
    ASSERT_FALSE(window.isEmpty()) << game.readAllStandardError().toStdString();
    xdo(display, {"windowfocus", "--sync", window});
    xdo(display, {"key", "--clearmodifiers", "alt+o"});
    QThread::msleep(300);
    xdo(display, {"key", "s"});  // sound off
    QThread::msleep(300);
    xdo(display, {"key", "F2"});  // a game starts
    QThread::msleep(500);

    server.terminate();
    server.waitForFinished(10000);
    ASSERT_TRUE(game.waitForFinished(15000)) << "the game outlived its display";
    savedAndChanged(p.iniText());
    gameUnderWayKept(p);
}

// A burst of termination signals during a game: the game ends at once,
// saved, and never hangs (which would hold the lock and refuse every start).
TEST(TerminationSignals, ABurstEndsTheGameSaved) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run me under xvfb-run";
    Place p;
    p.env.insert("PULSE_SERVER", "unix:" + p.path("no-server-here"));
    QProcess game;
    game.setProcessEnvironment(p.env);
    game.start(p.program, {});
    ASSERT_TRUE(game.waitForStarted());
    const QString window = xsession::waitForGameWindow();
    ASSERT_FALSE(window.isEmpty()) << game.readAllStandardError().toStdString();
    xsession::chooseMenu(window, "g", "s");  // start
    QThread::msleep(500);
    xsession::chooseMenu(window, "o", "s");  // sound off
    QThread::msleep(300);

    QElapsedTimer t;
    t.start();
    const int kinds[] = {SIGTERM, SIGHUP, SIGINT};
    for (int i = 0; i < 20000; ++i)
        if (::kill(static_cast<pid_t>(game.processId()), kinds[i % 3]) != 0) break;
    const bool ended = game.waitForFinished(10000);
    const qint64 ms = t.elapsed();
    if (!ended) {
        game.kill();
        game.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the game hangs after a burst of signals";
    std::printf("ended %lld ms after the first of the signals\n", static_cast<long long>(ms));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    savedAndChanged(p.iniText());
    gameUnderWayKept(p);
}

}  // namespace
}  // namespace vh

// The program itself in hostile surroundings, one at a time (the test runs
// under xvfb-run): in each it opens its window, starts a game, switches the
// sound off and is asked to end. It says what it could not do in one line on
// stderr, or nothing when nothing failed, and keeps what was saved before.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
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
#include "settings/ini_text.h"
#include "settings/settings.h"
#include "support/x_session.h"

namespace vh {
namespace {

// Sound on and records of an earlier game: what the player saved.
const QByteArray kSaved = "[STATUS]\nSE=1\n[RECORD]\nSCORE=4200\nPANEL=17\nCLEAR_MAX=6\n";

// A folder of its own for the program and its private folders, and any
// mounts a case makes on it.
class Place {
public:
    Place() : env(QProcessEnvironment::systemEnvironment()) {
        QDir d(dir_.path());
        d.mkpath("run");
        d.mkpath("home");
        d.mkpath("tmp");
        for (const char* f : {"run", "home", "tmp"}) ::chmod(QFile::encodeName(path(f)).constData(), 0700);
        env.insert("XDG_RUNTIME_DIR", path("run"));
        env.insert("HOME", path("home"));
        // Where Qt puts a runtime folder of its own when the one named is unusable.
        env.insert("TMPDIR", path("tmp"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        furnish();
    }
    ~Place() {
        for (auto m = mounts_.rbegin(); m != mounts_.rend(); ++m) ::umount2(m->c_str(), MNT_DETACH);
        ::chmod(QFile::encodeName(path("game")).constData(), 0755);  // so that it can be removed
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

    QProcessEnvironment env;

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
    game.start(p.path("game/vornhaze"), {});
    if (!game.waitForStarted()) return r;
    const QString window = xsession::waitForGameWindow();
    r.windowShown = !window.isEmpty();
    if (r.windowShown) {
        xsession::chooseMenu(window, "g", "s");  // start, with its click
        QThread::msleep(500);
        xsession::chooseMenu(window, "o", "s");  // sound off: a change to save
        QThread::msleep(300);
        if (tryASecondStart) {
            QProcess second;
            second.setProcessEnvironment(p.env);
            second.start(p.path("game/vornhaze"), {});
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
    // The one line the program says, as a pattern; empty for none.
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
        EXPECT_EQ(r.said.count('\n'), 1) << "one line: " << r.said.toStdString();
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
              "vornhaze: cannot save the settings to \\S+/game/Vornhaze.ini: (Read-only file system|Permission denied)",
              [](Place& p) { EXPECT_EQ(p.iniText(), kOldText); }},
        Fault{"SoundFolderMissing", [](Place& p) { QDir(p.path("game/WAVE")).removeRecursively(); return std::string(); },
              "vornhaze: the sound folder \\S+/game/WAVE is missing; the game plays without sound",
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
                  const qint64 program = QFileInfo(VORNHAZE_PROGRAM).size();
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
              "vornhaze: cannot save the settings to \\S+/game/Vornhaze.ini: No space left on device",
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
                  EXPECT_TRUE(QFile::exists(p.path("run/vornhaze.lock")));
                  return std::string();
              },
              "", [](Place& p) { savedAndChanged(p.iniText()); }, true},
        Fault{"LockFolderUnset",
              [](Place& p) {
                  p.env.remove("XDG_RUNTIME_DIR");
                  return std::string();
              },
              "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '\\S+/tmp/runtime-\\S+'",
              [](Place& p) { savedAndChanged(p.iniText()); }, true},
        Fault{"LockFolderShared",
              [](Place& p) {
                  ::chmod(QFile::encodeName(p.path("run")).constData(), 0777);
                  return std::string();
              },
              "QStandardPaths: wrong permissions on runtime directory \\S+/run, 0777 instead of 0700",
              [](Place& p) {
                  savedAndChanged(p.iniText());
                  EXPECT_FALSE(QFile::exists(p.path("run/vornhaze.lock"))) << "others could hold it there";
              },
              true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh

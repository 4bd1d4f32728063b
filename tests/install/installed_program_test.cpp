// The game as installed into a scratch prefix (the install test sets it up),
// run on an X server of its own (the test runs under xvfb-run).

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

#include <sys/stat.h>
#include <unistd.h>

#include "support/x_session.h"

namespace vh {
namespace {

const QString kPrefix = VORNHAZE_PREFIX;
const QString kProgram = kPrefix + "/games/vornhaze";

// Every file and folder under the prefix with what a write would change.
std::map<QString, QString> snapshot(const QString& root) {
    std::map<QString, QString> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString state = QStringLiteral("%1 %2 %3")
                            .arg(info.size())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(static_cast<int>(info.permissions()));
        if (info.isFile()) {
            QFile f(info.filePath());
            if (f.open(QIODevice::ReadOnly))
                state += ' ' + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        }
        entries[QDir(root).relativeFilePath(info.filePath())] = state;
    }
    return entries;
}

// The window class the installed menu entry names.
QString startupClass() {
    QFile entry(kPrefix + "/share/applications/" VORNHAZE_APP_ID ".desktop");
    if (!entry.open(QIODevice::ReadOnly)) return "(no menu entry)";
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith("StartupWMClass=")) return QString::fromUtf8(line.mid(15));
    return "(no StartupWMClass)";
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo(kProgram).isExecutable()) << "the install test puts the game into " << kPrefix.toStdString();
        ASSERT_TRUE(home_.isValid());
        QDir(home_.path()).mkpath("run");
        QFile::setPermissions(path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("HOME", home_.path());
        env_.insert("XDG_CONFIG_HOME", path("config"));
        env_.insert("XDG_RUNTIME_DIR", path("run"));
        env_.insert("QT_QPA_PLATFORM", "xcb");
        env_.insert("ASAN_OPTIONS", "detect_leaks=0");
        env_.remove("XDG_DATA_HOME");  // so the data folder is the home folder's
    }
    void TearDown() override {
        if (game_.state() != QProcess::NotRunning) {
            game_.kill();
            game_.waitForFinished();
        }
    }
    QString path(const QString& name) const { return QDir(home_.path()).filePath(name); }

    // Starts the installed game (through `runner` when given, which runs
    // it as another user), then chooses the given menu items in turn, the
    // last of which should close it. The X server runs with -noreset, so
    // that the next start does not meet it restarting after the last one left.
    void play(const std::vector<std::pair<const char*, const char*>>& menuItems, const QString& program = kProgram,
              const QStringList& runner = {}) {
        game_.setProcessEnvironment(env_);
        if (runner.isEmpty())
            game_.start(program, {});
        else
            game_.start(runner.front(), runner.mid(1) + QStringList{program});
        ASSERT_TRUE(game_.waitForStarted());
        const QString window = xsession::waitForGameWindow();
        ASSERT_FALSE(window.isEmpty()) << "no window appeared; the program said: "
                                       << (game_.waitForFinished(100), game_.readAllStandardError().toStdString());
        // The desktop matches the window to its menu entry by the window's class.
        const QString wmClass = xsession::run("xprop", {"-id", window, "WM_CLASS"}).trimmed();
        EXPECT_TRUE(wmClass.endsWith(", \"" + startupClass() + "\"")) << wmClass.toStdString();
        for (auto [menu, item] : menuItems) xsession::chooseMenu(window, menu, item);
        ASSERT_TRUE(game_.waitForFinished(10000)) << "the window did not close";
        EXPECT_EQ(game_.exitCode(), 0);
        const std::string said = game_.readAllStandardError().toStdString();
        EXPECT_EQ(said.find("sound module"), std::string::npos) << "it found no sound module where it was installed: " << said;
        EXPECT_EQ(said.find("not kept"), std::string::npos) << said;
    }

    QTemporaryDir home_;
    QProcessEnvironment env_;
    QProcess game_;
};

// CI runs this as root, who could write into the installation: the program
// itself must keep out of it.
TEST_F(InstalledProgram, KeepsTheSoundSwitchAndRecordsInTheConfigurationFolderAndLeavesItsInstallationAlone) {
    const auto before = snapshot(kPrefix);
    ASSERT_FALSE(before.empty());
    const QString ini = path("config/vornhaze/Vornhaze.ini");

    // Sound off by its menu, a game, then quit during it: the folder and the
    // file are created, and the game is kept in the data folder.
    ASSERT_NO_FATAL_FAILURE(play({{"o", "s"}, {"g", "s"}, {"g", "x"}}));
    EXPECT_EQ(readAll(ini), "[STATUS]\nSE=0 \n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n");
    EXPECT_EQ(QDir(path(".local/share/vornhaze/replays")).entryList({"*.vhr"}, QDir::Files).size(), 1);

    // A record game from an earlier session. The next start reads the file:
    // turning the sound back on writes 1, and the records, had they not been
    // read, would go back as 0.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[STATUS]\nSE=0\n[RECORD]\nSCORE=4321\nPANEL=55\nCLEAR_MAX=7\n");
    f.close();
    ASSERT_NO_FATAL_FAILURE(play({{"o", "s"}, {"g", "x"}}));
    EXPECT_EQ(readAll(ini), "[STATUS]\nSE=1 \n[RECORD]\nSCORE=4321\nPANEL=55\nCLEAR_MAX=7\n");

    EXPECT_EQ(snapshot(kPrefix), before) << "the installation was written to";
}

// A player who is not root cannot write into the installation at all: the
// game still keeps its settings and its games in the player's own folders.
// Run as root, the test plays as the user nobody, on a copy of the
// installation that every user can reach.
TEST_F(InstalledProgram, AsANormalUserKeepsTheGameInTheUsersDataFolder) {
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    const QString root = tree.path();
    ::chmod(QFile::encodeName(root).constData(), 0755);
    QProcess copy;
    copy.start("cp", {"-a", kPrefix, root + "/prefix"});
    ASSERT_TRUE(copy.waitForFinished(60000) && copy.exitCode() == 0) << copy.readAllStandardError().toStdString();
    const QString home = root + "/home";
    QDir(root).mkpath("home/run");
    ::chmod(QFile::encodeName(home + "/run").constData(), 0700);
    env_.insert("HOME", home);
    env_.insert("XDG_CONFIG_HOME", home + "/.config");
    env_.insert("XDG_RUNTIME_DIR", home + "/run");
    QStringList runner;
    constexpr uid_t NOBODY = 65534;
    if (::geteuid() == 0) {
        // The X server's cookie, readable by that user.
        const QString cookie = qEnvironmentVariable("XAUTHORITY");
        if (!cookie.isEmpty()) {
            ASSERT_TRUE(QFile::copy(cookie, home + "/.Xauthority"));
            env_.insert("XAUTHORITY", home + "/.Xauthority");
        }
        QProcess own;
        own.start("chown", {"-R", QStringLiteral("%1:%1").arg(NOBODY), home});
        ASSERT_TRUE(own.waitForFinished() && own.exitCode() == 0) << own.readAllStandardError().toStdString();
        runner = {"setpriv", QStringLiteral("--reuid=%1").arg(NOBODY), QStringLiteral("--regid=%1").arg(NOBODY),
                  "--clear-groups", "--"};
    }
    const auto before = snapshot(root + "/prefix");
    ASSERT_NO_FATAL_FAILURE(play({{"g", "s"}, {"g", "x"}}, root + "/prefix/games/vornhaze", runner));
    EXPECT_TRUE(QFileInfo::exists(home + "/.config/vornhaze/Vornhaze.ini"));
    const QStringList kept = QDir(home + "/.local/share/vornhaze/replays").entryList({"*.vhr"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    if (::geteuid() == 0) {
        EXPECT_EQ(QFileInfo(home + "/.local/share/vornhaze/replays/" + kept.front()).ownerId(), NOBODY);
    }
    EXPECT_EQ(snapshot(root + "/prefix"), before) << "the installation was written to";
}

TEST(InstalledProgramCommandLine, AnswersVersionAndHelpAndRefusesUnknownOptionsWithoutADisplay) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    for (const auto& [option, startsWith] : {std::pair{"--version", "vornhaze 1.0.7\n"}, {"--help", "Usage: vornhaze"}}) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(kProgram, {option});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << option;
        EXPECT_TRUE(p.readAllStandardOutput().startsWith(startsWith)) << option;
        EXPECT_TRUE(p.readAllStandardError().isEmpty()) << option;
    }
    // An unknown option: one line that names it, status 2, and no attempt at
    // a window (which would fail here with a line about the display).
    for (const char* option : {"--bogus", "--HELP", "-hv"}) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(kProgram, {option});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2) << option;
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << option;
        EXPECT_EQ(p.readAllStandardError().toStdString(),
                  std::string("vornhaze: unknown option \"") + option + "\"; see vornhaze --help\n");
    }
}

// Each size is the 32 x 32 icon with every pixel grown into a square block.
TEST(InstalledIcons, AreTheIconScaledByWholeFactors) {
    const QImage icon = QImage(VORNHAZE_ICON).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int factor : {1, 2, 4, 8}) {
        const int n = 32 * factor;
        const QImage scaled = QImage(kPrefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/" VORNHAZE_APP_ID ".png").arg(n))
                                  .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(scaled.size(), QSize(n, n)) << n;
        int wrong = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) wrong += scaled.pixel(x, y) != icon.pixel(x / factor, y / factor);
        EXPECT_EQ(wrong, 0) << n;
    }
}

}  // namespace
}  // namespace vh

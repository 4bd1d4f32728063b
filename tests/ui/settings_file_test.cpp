#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <optional>
#include <random>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "settings/file_replace.h"
#include "settings/ini_text.h"
#include "settings/settings.h"
#include "ui/settings_file.h"

namespace vh {
namespace {

// What the settings file keeps of the player, and where.
struct Saved {
    Profile profile;
    std::string iniPath;
};

// What the code under test writes to stderr meanwhile, in this process and
// in any child it forks. A pipe, which no file size limit cuts short.
class CapturedStderr {
public:
    CapturedStderr() {
        std::fflush(stderr);
        saved_ = ::dup(2);
        if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) == 0) ::dup2(pipe_[1], 2);
    }
    ~CapturedStderr() { text(); }
    std::string text() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, 2);
            ::close(saved_);
            ::close(pipe_[1]);
            saved_ = -1;
            char buf[512];
            for (ssize_t n; (n = ::read(pipe_[0], buf, sizeof buf)) > 0;) said_.append(buf, static_cast<std::size_t>(n));
            ::close(pipe_[0]);
        }
        return said_;
    }

private:
    int saved_ = -1;
    int pipe_[2] = {-1, -1};
    std::string said_;
};

// Runs fn in a child process with the given user and group ids; only root
// can do that.
void runAs(uid_t uid, gid_t gid, const std::function<void()>& fn) {
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(3);
        fn();
        std::fflush(stderr);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child as uid " << uid << " failed";
}

// Ids no account on the machine has.
constexpr uid_t kOtherUser = 48213;
constexpr gid_t kOtherGroup = 48217;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        gs_.iniPath = QDir(dir_.path()).filePath("Vornhaze.ini").toStdString();
    }
    void writeFile(const std::string& content) {
        QFile f(QString::fromStdString(gs_.iniPath));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content.data(), static_cast<qint64>(content.size()));
    }
    std::string fileContent() const { return settings::read(gs_.iniPath).text; }
    Saved reread() const {
        Saved again;
        again.iniPath = gs_.iniPath;
        readSettings(again.profile, again.iniPath);
        return again;
    }

    QTemporaryDir dir_;
    Saved gs_;
};

TEST_F(SettingsFile, WithoutAFileSoundIsOnAndTheRecordsAreZeroAndTheFileIsCreatedInOrder) {
    readSettings(gs_.profile, gs_.iniPath);
    EXPECT_TRUE(gs_.profile.soundOn());
    EXPECT_EQ(std::string(gs_.profile.sound.chars.data(), 2), std::string("1\0", 2));
    EXPECT_EQ(std::string(gs_.profile.records(1).chars.data(), 10), std::string("0\0\0\0\0\0\0\0\0\0", 10));
    writeSettings(gs_.profile, gs_.iniPath);
    EXPECT_EQ(fileContent(), "[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n");
}

TEST_F(SettingsFile, TheZoomTheFullScreenAndTheLanguageAreTheProfilesAndKeptOnlyOnceChosen) {
    const struct {
        const char* file;
        int zoom;
        std::optional<bool> fullScreen;
        const char* language;
        const char* written;  // after the player chose zoom 2 where none was, and English
    } cases[] = {
        {"[STATUS]\nSE=1\nZOOM=3\nLANG=ja\nFULLSCREEN=1\n", 3, true, "ja",
         "[STATUS]\nSE=1\nZOOM=3\nLANG=en\nFULLSCREEN=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n"},
        {"[STATUS]\nFULLSCREEN=0\n", 0, false, "",
         "[STATUS]\nFULLSCREEN=0\nSE=1\nZOOM=2\nLANG=en\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n"},
        // Values out of range are no choice, and left as they are.
        {"[STATUS]\nSE=1\nZOOM=5\nFULLSCREEN=yes\n", 0, std::nullopt, "",
         "[STATUS]\nSE=1\nZOOM=2\nFULLSCREEN=yes\nLANG=en\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n"},
        {"", 0, std::nullopt, "", "[STATUS]\nSE=1\nZOOM=2\nLANG=en\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n"},
    };
    for (const auto& c : cases) {
        writeFile(c.file);
        Profile profile;
        readSettings(profile, gs_.iniPath);
        EXPECT_EQ(profile.zoom, c.zoom) << c.file;
        EXPECT_EQ(profile.fullScreen, c.fullScreen) << c.file;
        EXPECT_EQ(profile.language, c.language) << c.file;
        if (!profile.zoom) profile.zoom = 2;
        profile.language = "en";
        writeSettings(profile, gs_.iniPath);
        EXPECT_EQ(fileContent(), c.written) << c.file;
    }
}

TEST_F(SettingsFile, ReadsCutsAndWritesBackValues) {
    struct Case {
        const char* file;
        bool soundOn;
        long long score;
        const char* written;  // the file after writing back unchanged fields
    };
    const Case cases[] = {
        {"[STATUS]\nSE=0\n", false, 0, "[STATUS]\nSE=0\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n"},
        {"[STATUS]\nSE=5\n", false, 0, "[STATUS]\nSE=5\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n"},
        {"[STATUS]\nSE=10\n", true, 0, "[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n"},
        {"[RECORD]\nSCORE=1234567890\nPANEL=7\nCLEAR_MAX=6\n[STATUS]\nSE=1\n", true, 123456789,
         "[RECORD]\nSCORE=123456789\nPANEL=7\nCLEAR_MAX=6\n[STATUS]\nSE=1\n"},
        // Names match without regard to case; spaces around '=' do not count.
        {"[status]\r\nse = 0\r\n[Record]\r\nscore= 4200 \r\n", false, 4200,
         "[status]\r\nse = 0\r\n[Record]\r\nscore= 4200 \r\nPANEL=0\nCLEAR_MAX=0\n"},
        // What is not a number keeps the default.
        {"[STATUS]\nSE=on\n[RECORD]\nSCORE=lots\n", true, 0, "[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n"},
        // Nor is a negative value: a record of -5 would be beaten by any game.
        {"[STATUS]\nSE=-0\n[RECORD]\nSCORE=-5\nPANEL= -1\nCLEAR_MAX=+3\n", true, 0,
         "[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL= 0\nCLEAR_MAX=+3\n"},
        // A last line without its line break: added keys start lines of their own.
        {"[STATUS]\nSE=1\n[RECORD]\nSCORE=5000", true, 5000,
         "[STATUS]\nSE=1\n[RECORD]\nSCORE=5000\nPANEL=0\nCLEAR_MAX=0\n"},
        {"[STATUS]\nSE=1\n[RECORD]", true, 0, "[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n"},
        {"[STATUS]\nSE=0", false, 0, "[STATUS]\nSE=0\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n"},
        {"[RECORD]\r\nSCORE=5000\r", true, 5000, "[RECORD]\r\nSCORE=5000\r\nPANEL=0\nCLEAR_MAX=0\n[STATUS]\nSE=1\n"},
        // A byte-order mark before the first section is skipped and kept.
        {"\xEF\xBB\xBF[STATUS]\nSE=0\n[RECORD]\nSCORE=700\n", false, 700,
         "\xEF\xBB\xBF[STATUS]\nSE=0\n[RECORD]\nSCORE=700\nPANEL=0\nCLEAR_MAX=0\n"},
        {"\xEF\xBB\xBF[RECORD]\nSCORE=5000", true, 5000,
         "\xEF\xBB\xBF[RECORD]\nSCORE=5000\nPANEL=0\nCLEAR_MAX=0\n[STATUS]\nSE=1\n"},
        {"\xEF\xBB\xBF", true, 0, "\xEF\xBB\xBF[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        gs_ = Saved{};
        gs_.iniPath = QDir(dir_.path()).filePath("Vornhaze.ini").toStdString();
        writeFile(c.file);
        readSettings(gs_.profile, gs_.iniPath);
        EXPECT_EQ(gs_.profile.soundOn(), c.soundOn);
        EXPECT_EQ(gs_.profile.records(1).number(), c.score);
        writeSettings(gs_.profile, gs_.iniPath);
        EXPECT_EQ(fileContent(), c.written);
        const Saved again = reread();
        EXPECT_EQ(again.profile.soundOn(), c.soundOn) << "read back";
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(again.profile.records(i).number(), gs_.profile.records(i).number()) << "read back";
    }
}

TEST_F(SettingsFile, ChangedFieldsAreWrittenWithTheirSpacesAndReadBackAsTheSameNumbers) {
    readSettings(gs_.profile, gs_.iniPath);
    gs_.profile.sound.store("0");
    gs_.profile.sound.store("1");  // toggled off and on again
    gs_.profile.records(1).store("9999900");
    gs_.profile.records(2).store("345");
    gs_.profile.records(3).store("12");
    writeSettings(gs_.profile, gs_.iniPath);
    EXPECT_EQ(fileContent(), "[STATUS]\nSE=1 \n[RECORD]\nSCORE=9999900   \nPANEL=345       \nCLEAR_MAX=12        \n");
    writeSettings(gs_.profile, gs_.iniPath);
    EXPECT_EQ(fileContent(), "[STATUS]\nSE=1 \n[RECORD]\nSCORE=9999900   \nPANEL=345       \nCLEAR_MAX=12        \n")
        << "a second save of the same values changes nothing";
    // A record changed again and again keeps the line as the game first wrote it.
    for (const char* score : {"500", "12000", "7"}) {
        gs_.profile.records(1).store(score);
        writeSettings(gs_.profile, gs_.iniPath);
    }
    EXPECT_EQ(fileContent(), "[STATUS]\nSE=1 \n[RECORD]\nSCORE=7         \nPANEL=345       \nCLEAR_MAX=12        \n");
    gs_.profile.records(1).store("9999900");
    writeSettings(gs_.profile, gs_.iniPath);
    const Saved again = reread();
    EXPECT_TRUE(again.profile.soundOn());
    EXPECT_EQ(again.profile.records(1).number(), 9999900);
    EXPECT_EQ(again.profile.records(2).number(), 345);
    EXPECT_EQ(again.profile.records(3).number(), 12);
}

TEST_F(SettingsFile, WritingKeepsEverythingElseInTheFile) {
    writeFile("; my notes\n[OTHER]\nSE=7\nname=x\n\n[RECORD]\nCOLOUR=blue\nSCORE=100\n\n[STATUS]\nSE=0\n[RECORD]\nSCORE=999\n");
    readSettings(gs_.profile, gs_.iniPath);
    EXPECT_EQ(gs_.profile.records(1).number(), 100) << "the first section of a name counts";
    gs_.profile.records(1).store("2500");
    writeSettings(gs_.profile, gs_.iniPath);
    EXPECT_EQ(fileContent(),
              "; my notes\n[OTHER]\nSE=7\nname=x\n\n[RECORD]\nCOLOUR=blue\nSCORE=2500      \nPANEL=0\nCLEAR_MAX=0\n\n"
              "[STATUS]\nSE=0\n[RECORD]\nSCORE=999\n");
}

// Beyond the guard for memory, far above any real settings file: the values
// at its top are read, and the player is told at start that nothing will be
// saved, once; the file is left as it is.
TEST_F(SettingsFile, AFileBeyondTheGuardIsReadAndSaidAtStartAndLeftAlone) {
    const std::string head = "[STATUS]\nSE=0\n[RECORD]\nSCORE=9100\n";
    writeFile(head + std::string(settings::kLongestFile, ';'));
    CapturedStderr err;
    SettingsKeeper keeper;
    keeper.read(gs_.profile, gs_.iniPath);
    EXPECT_FALSE(gs_.profile.soundOn());
    EXPECT_EQ(gs_.profile.records(1).number(), 9100);
    const std::string said = err.text();
    EXPECT_EQ(said, "vornhaze: the settings file " + gs_.iniPath + " cannot be saved: it is larger than 64 MB, more than a "
                    "settings file holds; its values are read, but what changes now is lost\n");
    CapturedStderr atSave;
    gs_.profile.records(1).store("9900");
    keeper.saveIfChanged(gs_.profile);
    keeper.save(gs_.profile);
    EXPECT_EQ(atSave.text(), "") << "said once, at start";
    EXPECT_EQ(QFileInfo(QString::fromStdString(gs_.iniPath)).size(),
              static_cast<qint64>(head.size() + settings::kLongestFile));
}

// A key that a later version keeps in STATUS goes on a line of its own at
// the end of the section, where an older copy passes over it.
TEST_F(SettingsFile, ANewKeyGoesOnALineOfItsOwnAndOlderReadersStillFindTheirs) {
    constexpr settings::Key kLater{"STATUS", "LATER"};
    writeFile("[STATUS]\r\nSE=0\r\n; note\r\n\r\n[RECORD]\r\nSCORE=70\r\n");
    ASSERT_EQ(settings::write(gs_.iniPath, {{kLater, "2"}}), "");
    EXPECT_EQ(fileContent(), "[STATUS]\r\nSE=0\r\n; note\r\nLATER=2\n\r\n[RECORD]\r\nSCORE=70\r\n");
    EXPECT_EQ(settings::read(gs_.iniPath).value(kLater), "2");
    readSettings(gs_.profile, gs_.iniPath);
    EXPECT_FALSE(gs_.profile.soundOn());
    EXPECT_EQ(gs_.profile.records(1).number(), 70);
}

// A disk that fills up in the middle of writing: the write fails part way,
// and the old file must come through whole.
TEST_F(SettingsFile, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const std::string old = "[STATUS]\nSE=0\n[RECORD]\nSCORE=100\nPANEL=5\nCLEAR_MAX=5\n";
    writeFile(old);
    readSettings(gs_.profile, gs_.iniPath);
    gs_.profile.records(1).store("9999900");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    CapturedStderr err;
    writeSettings(gs_.profile, gs_.iniPath);
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(err.text(), "vornhaze: cannot save the settings to " + gs_.iniPath + ": File too large\n");
    EXPECT_EQ(fileContent(), old);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left behind";
}

TEST_F(SettingsFile, AFolderThatCannotBeWrittenIsLeftAloneAndTheGameGoesOn) {
    // A "folder" that is a plain file cannot hold a settings file, whoever runs the game.
    const QString notAFolder = QDir(dir_.path()).filePath("program");
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    gs_.iniPath = (notAFolder + "/Vornhaze.ini").toStdString();
    readSettings(gs_.profile, gs_.iniPath);
    EXPECT_TRUE(gs_.profile.soundOn());
    gs_.profile.sound.store("0");
    CapturedStderr err;
    writeSettings(gs_.profile, gs_.iniPath);
    EXPECT_EQ(err.text(), "vornhaze: cannot save the settings to " + gs_.iniPath + ": Not a directory\n");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"program"});
}

struct FileStat {
    bool exists;
    uid_t uid;
    gid_t gid;
    mode_t mode;
};
FileStat statOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {false, 0, 0, 0};
    return {true, st.st_uid, st.st_gid, st.st_mode};
}

// Who may save over which file: the replacement keeps the old file's owner,
// group and mode; a file without write permission is never written, by
// anyone; every save that does not happen is said in one line on stderr.
TEST_F(SettingsFile, SavesKeepOwnerGroupAndModeAndEveryRefusalIsSaid) {
    const bool root = ::geteuid() == 0;
    const std::string old = "[STATUS]\nSE=1\n[RECORD]\nSCORE=100\nPANEL=5\nCLEAR_MAX=5\n";
    struct Case {
        const char* name;
        bool needsRoot;
        mode_t fileMode;     // 0: no file
        bool otherOwnsFile;  // the file (and its folder) belong to another user
        mode_t folderMode;
        bool saveAsOther;    // the save runs as another user, not as this process
        const char* refusal;  // nullptr when the save goes through
    };
    const Case cases[] = {
        {"a user's file saved by root keeps its owner", true, 0640, true, 0755, false, nullptr},
        {"a private file stays private", false, 0600, false, 0755, false, nullptr},
        {"a group-writable file stays so", false, 0664, false, 0755, false, nullptr},
        {"a read-only file is never written, even by root", false, 0444, false, 0755, false, "the file is read-only"},
        {"a read-only file of a user, root saving", true, 0444, true, 0755, false, "the file is read-only"},
        {"a file of another user", true, 0644, true, 0755, true, "Permission denied"},
        {"a folder the user cannot write", true, 0, false, 0755, true, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !root) {
            std::printf("[  SKIPPED ] %s: needs root to own files as another user\n", c.name);
            continue;
        }
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string folder = dir.filePath("game").toStdString(), ini = folder + "/Vornhaze.ini";
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        if (c.fileMode) {
            gs_.iniPath = ini;
            writeFile(old);
            ASSERT_EQ(::chmod(ini.c_str(), c.fileMode), 0);
        }
        if (c.otherOwnsFile) {
            if (c.fileMode) {
                ASSERT_EQ(::chown(ini.c_str(), kOtherUser, kOtherGroup), 0);
            }
            ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kOtherGroup), 0);
        }
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        // The other user must reach the folder.
        ASSERT_EQ(::chmod(dir.path().toUtf8().constData(), 0755), 0);
        const FileStat before = statOf(ini);

        Saved gs;
        gs.iniPath = ini;
        readSettings(gs.profile, gs.iniPath);
        gs.profile.records(1).store("777");
        CapturedStderr err;
        if (c.saveAsOther)
            runAs(kOtherUser + 1, kOtherGroup + 1, [&gs] { writeSettings(gs.profile, gs.iniPath); });
        else
            writeSettings(gs.profile, gs.iniPath);
        const std::string said = err.text();
        const FileStat after = statOf(ini);

        if (c.refusal) {
            EXPECT_EQ(said, "vornhaze: cannot save the settings to " + ini + ": " + c.refusal + "\n");
            EXPECT_EQ(after.exists, before.exists);
            if (before.exists) {
                EXPECT_EQ(settings::read(ini).text, old);
                EXPECT_EQ(after.mode, before.mode);
            }
        } else {
            EXPECT_EQ(said, "");
            EXPECT_EQ(ini::lookup(settings::read(ini).text, "RECORD", "SCORE"), "777");
            EXPECT_EQ(after.uid, before.uid);
            EXPECT_EQ(after.gid, before.gid);
            EXPECT_EQ(after.mode, before.mode);
        }
        EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  before.exists || !c.refusal ? QStringList{"Vornhaze.ini"} : QStringList{})
            << "no temporary file is left";
    }
}

// Something other than a plain file where the settings file belongs: it is
// never opened for reading (a named pipe would hold the window for ever),
// the defaults are used, it is never written, and one line says so.
TEST_F(SettingsFile, APipeOrAFolderInThePlaceOfTheFileGivesTheDefaultsAndIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const std::string& ini, const std::string& dir)> make;
        mode_t kind;
    };
    const Case cases[] = {
        {"named pipe", [](const std::string& ini, const std::string&) { ASSERT_EQ(::mkfifo(ini.c_str(), 0644), 0); },
         S_IFIFO},
        {"folder", [](const std::string& ini, const std::string&) { ASSERT_EQ(::mkdir(ini.c_str(), 0755), 0); }, S_IFDIR},
        {"link to a named pipe",
         [](const std::string& ini, const std::string& dir) {
             ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0644), 0);
             ASSERT_EQ(::symlink("pipe", ini.c_str()), 0);
         },
         S_IFLNK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        Saved gs;
        gs.iniPath = dir.filePath("Vornhaze.ini").toStdString();
        c.make(gs.iniPath, dir.path().toStdString());
        readSettings(gs.profile, gs.iniPath);
        EXPECT_TRUE(gs.profile.soundOn());
        EXPECT_EQ(gs.profile.records(1).number(), 0);
        gs.profile.records(1).store("500");
        CapturedStderr err;
        writeSettings(gs.profile, gs.iniPath);
        EXPECT_EQ(err.text(), "vornhaze: cannot save the settings to " + gs.iniPath + ": it is not a regular file\n");
        EXPECT_EQ(statOf(gs.iniPath).mode & S_IFMT, c.kind);
    }
}

TEST_F(SettingsFile, ALinkToTheFileIsWrittenThroughAndStays) {
    const std::string real = QDir(dir_.path()).filePath("real.ini").toStdString();
    const std::string link = gs_.iniPath;
    gs_.iniPath = real;
    writeFile("[STATUS]\nSE=0\n");
    ASSERT_EQ(::symlink("real.ini", link.c_str()), 0);
    gs_ = Saved{};
    gs_.iniPath = link;
    readSettings(gs_.profile, gs_.iniPath);
    EXPECT_FALSE(gs_.profile.soundOn());
    gs_.profile.records(1).store("42");
    writeSettings(gs_.profile, gs_.iniPath);
    EXPECT_EQ(statOf(link).mode & S_IFMT, static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(ini::lookup(settings::read(real).text, "RECORD", "SCORE"), "42");
}

// A save killed between creating its temporary file and the rename leaves
// that file behind; the next save removes it and nothing else.
TEST_F(SettingsFile, TheNextSaveRemovesLeftoverTemporaryFilesAndNothingElse) {
    const QDir dir(dir_.path());
    auto touch = [&dir](const char* name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[RECORD]\nSCORE=1\n");
    };
    touch(".Vornhaze.ini.new-Ab12Cd");  // left by a killed save
    touch(".Vornhaze.ini.new-Zz9");      // not a name the game makes
    touch("Vornhaze.ini.backup");
    touch("Vornhaze.ini.Ab12Cd");
    touch(".Other.ini.new-Ab12Cd");
    ASSERT_TRUE(dir.mkdir(".Vornhaze.ini.new-Qw12Er"));
    touch(".Vornhaze.ini.new-Xy34Zw");  // still being written by a save
    const int busy = ::open(dir.filePath(".Vornhaze.ini.new-Xy34Zw").toUtf8().constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    readSettings(gs_.profile, gs_.iniPath);
    writeSettings(gs_.profile, gs_.iniPath);
    ::close(busy);
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{".Other.ini.new-Ab12Cd", ".Vornhaze.ini.new-Qw12Er", ".Vornhaze.ini.new-Xy34Zw",
                           ".Vornhaze.ini.new-Zz9", "Vornhaze.ini", "Vornhaze.ini.Ab12Cd", "Vornhaze.ini.backup"}));
}

// Killed at any moment while saving: the file holds the old values or the
// new ones, whole, with the lines the game does not own; what a killed save
// leaves behind is removed by the next save. A child saves as fast as it can,
// every save with new values, until it is killed at a random moment.
TEST_F(SettingsFile, KilledAtRandomMomentsWhileSavingLeavesTheOldOrTheNewValuesNeverABrokenFile) {
    const std::string notes = "; written by hand, kept by every save\n";
    // The values of save 0, which the file may still hold when the first
    // kill lands before the first save is done.
    writeFile(notes + "[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=1\n");
    const QDir dir(dir_.path());
    const QString leftoverPattern = QString::fromStdString(temporaryPrefix("Vornhaze.ini")) + "*";
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    constexpr int kKills = 250;
    int keptOld = 0, tookNew = 0, leftTemporary = 0;
    long long saves = 0;
    CapturedStderr err;
    for (int kill = 0; kill < kKills; ++kill) {
        int announce[2];
        ASSERT_EQ(::pipe2(announce, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(announce[0]);
            for (;;) {
                Saved gs;
                gs.iniPath = gs_.iniPath;
                readSettings(gs.profile, gs.iniPath);
                const long long n = gs.profile.records(2).number().value_or(-1000) + 1;
                gs.profile.sound.store(n % 2 ? "0" : "1");
                gs.profile.records(1).store(std::to_string(n * 100));
                gs.profile.records(2).store(std::to_string(n));
                gs.profile.records(3).store(std::to_string(n % 9 + 1));
                if (::write(announce[1], &n, sizeof n) != sizeof n) ::_exit(1);  // saving n now
                writeSettings(gs.profile, gs.iniPath);
            }
        }
        ::close(announce[1]);
        long long started = 0, n = 0;
        ASSERT_EQ(::read(announce[0], &started, sizeof started), static_cast<ssize_t>(sizeof started));
        ::usleep(static_cast<useconds_t>(random() % 30000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        while (::read(announce[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) started = n;
        ::close(announce[0]);

        const std::string text = fileContent();
        SCOPED_TRACE("kill " + std::to_string(kill) + ", seed " + std::to_string(seed) + ":\n" + text);
        ASSERT_TRUE(text.starts_with(notes));
        const auto panel = ini::lookup(text, "RECORD", "PANEL");
        ASSERT_TRUE(panel);
        const long long k = std::stoll(*panel);
        ASSERT_TRUE(k == started || k == started - 1) << "saving " << started;
        EXPECT_EQ(ini::lookup(text, "RECORD", "SCORE"), std::to_string(k * 100));
        EXPECT_EQ(ini::lookup(text, "RECORD", "CLEAR_MAX"), std::to_string(k % 9 + 1));
        EXPECT_EQ(ini::lookup(text, "STATUS", "SE"), k % 2 == 0 ? "1" : "0");
        (k == started ? tookNew : keptOld) += 1;
        const int leftovers = static_cast<int>(dir.entryList({leftoverPattern}, QDir::Files | QDir::Hidden).size());
        EXPECT_LE(leftovers, 1) << "the next save removes what a killed one left";
        leftTemporary += leftovers;
        saves = started;
    }
    writeSettings(gs_.profile, gs_.iniPath);
    EXPECT_EQ(err.text(), "") << "no save failed";
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Vornhaze.ini"});
    std::printf("%d kills (seed %u) over %lld saves: %d left the old values, %d the new ones; "
                "%d landed while the new file was being written\n",
                kKills, seed, saves, keptOld, tookNew, leftTemporary);
    // Some kills must land inside the save itself, or the loop shows nothing.
    EXPECT_GT(leftTemporary, 0);
}

TEST_F(SettingsFile, AFileOfRandomBytesNeverCrashesAndGivesNumbersOrDefaults) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::string bytes(static_cast<std::size_t>(random() % 400), '\0');
        for (char& b : bytes) b = static_cast<char>(random() % 256);
        if (round % 2) bytes = "[RECORD]\nSCORE=" + bytes + "\n[STATUS]\nSE" + bytes.substr(0, 5);
        writeFile(bytes);
        gs_ = Saved{};
        gs_.iniPath = QDir(dir_.path()).filePath("Vornhaze.ini").toStdString();
        readSettings(gs_.profile, gs_.iniPath);
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(gs_.profile.records(i).number().has_value());
        EXPECT_TRUE(gs_.profile.sound.number().has_value());
        writeSettings(gs_.profile, gs_.iniPath);
        const Saved again = reread();
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(again.profile.records(i).number(), gs_.profile.records(i).number());
    }
}

}  // namespace
}  // namespace vh

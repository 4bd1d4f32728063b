#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <csignal>
#include <random>

#include <sys/resource.h>

#include "ui/ini_file.h"
#include "ui/settings_file.h"

namespace vh {
namespace {

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        gs_.INI_PATH = QDir(dir_.path()).filePath("Vornhaze.ini").toStdString();
    }
    void writeFile(const std::string& content) {
        QFile f(QString::fromStdString(gs_.INI_PATH));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content.data(), static_cast<qint64>(content.size()));
    }
    std::string fileContent() const { return ini::readFile(gs_.INI_PATH); }
    GameState reread() const {
        GameState again;
        again.INI_PATH = gs_.INI_PATH;
        readSettings(again);
        return again;
    }

    QTemporaryDir dir_;
    GameState gs_;
};

TEST_F(SettingsFile, WithoutAFileSoundIsOnAndTheRecordsAreZeroAndTheFileIsCreatedInOrder) {
    readSettings(gs_);
    EXPECT_TRUE(soundSwitchFromSettings(gs_));
    EXPECT_EQ(std::string(gs_.SE_FLAG.chars.data(), 2), std::string("1\0", 2));
    EXPECT_EQ(std::string(gs_.RECORD(1).chars.data(), 10), std::string("0\0\0\0\0\0\0\0\0\0", 10));
    writeSettings(gs_);
    EXPECT_EQ(fileContent(), "[STATUS]\nSE=1\n[RECORD]\nSCORE=0\nPANEL=0\nCLEAR_MAX=0\n");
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        gs_ = GameState{};
        gs_.INI_PATH = QDir(dir_.path()).filePath("Vornhaze.ini").toStdString();
        writeFile(c.file);
        readSettings(gs_);
        EXPECT_EQ(soundSwitchFromSettings(gs_), c.soundOn);
        EXPECT_EQ(gs_.RECORD(1).number(), c.score);
        writeSettings(gs_);
        EXPECT_EQ(fileContent(), c.written);
    }
}

TEST_F(SettingsFile, ChangedFieldsAreWrittenWithTheirSpacesAndReadBackAsTheSameNumbers) {
    readSettings(gs_);
    gs_.SE_FLAG.store("0");
    gs_.SE_FLAG.store("1");  // toggled off and on again
    gs_.RECORD(1).store("9999900");
    gs_.RECORD(2).store("345");
    gs_.RECORD(3).store("12");
    writeSettings(gs_);
    EXPECT_EQ(fileContent(), "[STATUS]\nSE=1 \n[RECORD]\nSCORE=9999900   \nPANEL=345       \nCLEAR_MAX=12        \n");
    const GameState again = reread();
    EXPECT_TRUE(soundSwitchFromSettings(again));
    EXPECT_EQ(again.RECORD(1).number(), 9999900);
    EXPECT_EQ(again.RECORD(2).number(), 345);
    EXPECT_EQ(again.RECORD(3).number(), 12);
}

TEST_F(SettingsFile, WritingKeepsEverythingElseInTheFile) {
    writeFile("; my notes\n[OTHER]\nSE=7\nname=x\n\n[RECORD]\nCOLOUR=blue\nSCORE=100\n\n[STATUS]\nSE=0\n[RECORD]\nSCORE=999\n");
    readSettings(gs_);
    EXPECT_EQ(gs_.RECORD(1).number(), 100) << "the first section of a name counts";
    gs_.RECORD(1).store("2500");
    writeSettings(gs_);
    EXPECT_EQ(fileContent(),
              "; my notes\n[OTHER]\nSE=7\nname=x\n\n[RECORD]\nCOLOUR=blue\nSCORE=2500      \nPANEL=0\nCLEAR_MAX=0\n\n"
              "[STATUS]\nSE=0\n[RECORD]\nSCORE=999\n");
}

// A disk that fills up in the middle of writing: the write fails part way,
// and the old file must come through whole.
TEST_F(SettingsFile, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const std::string old = "[STATUS]\nSE=0\n[RECORD]\nSCORE=100\nPANEL=5\nCLEAR_MAX=5\n";
    writeFile(old);
    readSettings(gs_);
    gs_.RECORD(1).store("9999900");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    writeSettings(gs_);
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(fileContent(), old);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left behind";
}

TEST_F(SettingsFile, AFolderThatCannotBeWrittenIsLeftAloneAndTheGameGoesOn) {
    // A "folder" that is a plain file cannot hold a settings file, whoever runs the game.
    const QString notAFolder = QDir(dir_.path()).filePath("program");
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    gs_.INI_PATH = (notAFolder + "/Vornhaze.ini").toStdString();
    readSettings(gs_);
    EXPECT_TRUE(soundSwitchFromSettings(gs_));
    gs_.SE_FLAG.store("0");
    writeSettings(gs_);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"program"});
}

TEST_F(SettingsFile, AFileOfRandomBytesNeverCrashesAndGivesNumbersOrDefaults) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::string bytes(static_cast<std::size_t>(random() % 400), '\0');
        for (char& b : bytes) b = static_cast<char>(random() % 256);
        if (round % 2) bytes = "[RECORD]\nSCORE=" + bytes + "\n[STATUS]\nSE" + bytes.substr(0, 5);
        writeFile(bytes);
        gs_ = GameState{};
        gs_.INI_PATH = QDir(dir_.path()).filePath("Vornhaze.ini").toStdString();
        readSettings(gs_);
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(gs_.RECORD(i).number().has_value());
        EXPECT_TRUE(gs_.SE_FLAG.number().has_value());
        writeSettings(gs_);
        const GameState again = reread();
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(again.RECORD(i).number(), gs_.RECORD(i).number());
    }
}

}  // namespace
}  // namespace vh

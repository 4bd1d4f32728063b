// The replay shelf: the newest games kept, the record game kept whatever
// its age, and where the shelf is.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "replay/archive.h"
#include "replay/replay_text.h"
#include "replay/shelf.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

replay::Replay scored(long long score) {
    replay::Replay r;
    r.events = {{100, {Input::Kind::Strip, 60}}};
    r.outcome = replay::Outcome{score, 1, 1, replay::Ending::Lost};
    return r;
}

long long scoreIn(const std::string& path) {
    const replay::ReadResult read = replay::readReplayFile(path);
    EXPECT_EQ(read.status, replay::ReadStatus::Ok) << path << ": " << read.problem;
    return read.replay.outcome ? read.replay.outcome->score : -1;
}

class Shelf : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("vornhaze-shelf-" + std::to_string(::getpid()));
    std::string shelf = (dir / "replays").string();
    // Local noon on a day, plus seconds: names differ only by the time.
    std::time_t noon = [] {
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mon = 11;
        t.tm_mday = 13;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        return std::mktime(&t);
    }();
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Shelf, KeepsTheNewestGamesAndTheRecordWhateverItsAge) {
    // The first game holds the record; 204 lesser games follow.
    ASSERT_EQ(replay::saveReplay(shelf, scored(1), true, noon).problem, "");
    const long long last = static_cast<long long>(replay::KEPT) + 5;
    for (long long i = 2; i <= last; ++i) {
        const replay::Saved saved = replay::saveReplay(shelf, scored(i), false, noon + i);
        ASSERT_EQ(saved.problem, "");
    }
    const std::vector<std::string> kept = replay::shelved(shelf);
    ASSERT_EQ(kept.size(), replay::KEPT);
    EXPECT_EQ(scoreIn(kept.front()), last);
    EXPECT_EQ(scoreIn(kept.back()), 6);
    EXPECT_EQ(fs::path(kept.front()).filename(), "2026-12-13_12-03-25.vhr");
    EXPECT_EQ(scoreIn(replay::recordPath(shelf)), 1);
    // A later record game takes the record file's place.
    replay::saveReplay(shelf, scored(9999), true, noon + 1000);
    EXPECT_EQ(scoreIn(replay::recordPath(shelf)), 9999);
    // Nothing else lies in the folder but the archive's index: no temporary file is left behind.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(shelf)) ++files;
    EXPECT_EQ(files, replay::KEPT + 2);
    EXPECT_TRUE(fs::is_regular_file(fs::path(shelf) / replay::INDEX_NAME));
}

TEST_F(Shelf, TheTenBestAndEachDaysBestChallengeOutliveThePruningOfNewerGames) {
    std::time_t when = noon;
    for (long long i = 1; i <= 12; ++i) replay::saveReplay(shelf, scored(100000 + i), false, when++);
    replay::Replay daily = scored(50);
    daily.start.kind.daily = dayNamed("2026-12-01");
    replay::saveReplay(shelf, daily, false, when++);
    daily.outcome->score = 40;  // the same day's lesser game
    replay::saveReplay(shelf, daily, false, when++);
    for (long long i = 1; i <= 250; ++i) replay::saveReplay(shelf, scored(i), false, when++);

    const std::vector<replay::Kept> games = replay::readArchive(shelf);
    EXPECT_EQ(games.size(), replay::KEPT + replay::BEST_KEPT + 1);
    const std::vector<replay::Kept> best = replay::tenBest(games);
    ASSERT_EQ(best.size(), replay::BEST_KEPT);
    for (std::size_t i = 0; i < best.size(); ++i) EXPECT_EQ(best[i].outcome.score, 100012 - static_cast<long long>(i));
    const std::vector<replay::Kept> days = replay::dailyBests(games);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days.front().outcome.score, 50);
}

TEST_F(Shelf, GamesOfTheSameSecondAreKeptInTheirOrder) {
    for (long long i = 1; i <= 11; ++i) replay::saveReplay(shelf, scored(i), false, noon);
    const std::vector<std::string> kept = replay::shelved(shelf);
    ASSERT_EQ(kept.size(), 11u);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(scoreIn(kept[i]), 11 - static_cast<long long>(i));
    EXPECT_EQ(fs::path(kept.front()).filename(), "2026-12-13_12-00-00_11.vhr");
}

// What could not be kept is one line that names the place and the cause,
// with the control characters of a file name escaped.
TEST_F(Shelf, WhatCannotBeKeptIsSaidInOneLineNamingThePlaceAndTheCause) {
    fs::create_directories(dir);
    std::ofstream(dir / "plain").close();
    std::ofstream(dir / "new\nline\x1b[31m").close();
    fs::create_symlink(dir / "gone", dir / "dangling");
    const fs::path recordFolder = dir / "record-folder";
    fs::create_directories(recordFolder / "record.vhr");
    const struct {
        const char* name;
        fs::path folder;
        bool kept;     // the dated replay was written all the same
        std::string said;  // a part of the line
    } cases[] = {
        {"a file where the folder would be", dir / "plain" / "replays", false, "plain/replays: Not a directory"},
        {"a link that leads nowhere", dir / "dangling", false,
         "the folder " + (dir / "dangling").string() + " is a link to " + (dir / "gone").string() + ", which does not exist"},
        {"a folder in the record file's place", recordFolder, true,
         "but not as the record's game " + (recordFolder / "record.vhr").string()},
        {"a file name that would split the line", dir / "new\nline\x1b[31m" / "replays", false,
         "new\\x0aline\\x1b[31m/replays: Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const replay::Saved saved = replay::saveReplay(c.folder.string(), scored(1), true, noon);
        EXPECT_NE(saved.problem.find(c.said), std::string::npos) << saved.problem;
        EXPECT_EQ(saved.problem.find('\n'), std::string::npos);
        EXPECT_EQ(saved.problem.find('\x1b'), std::string::npos);
        EXPECT_EQ(saved.path.empty(), !c.kept) << saved.path;
    }
}

// A clock once set ahead left 200 games dated 2099, written an hour ago, the
// best of them written last; a folder, a link, a file that is no replay and
// one of another name sit among them. The new game is kept and is the
// newest; pruning takes the oldest written replay and touches nothing that
// is not one.
TEST_F(Shelf, PruningGoesByTheTimeWrittenKeepsTheNewGameAndRemovesOnlyReplays) {
    fs::create_directories(shelf);
    const std::string text = replay::toText(scored(7));
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (std::size_t i = 0; i < replay::KEPT; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "2099-01-01_00-%02zu-%02zu.vhr", i / 60, i % 60);
        std::ofstream(fs::path(shelf) / name) << replay::toText(scored(static_cast<long long>(i) + 1));
        // The first of them written longest ago.
        fs::last_write_time(fs::path(shelf) / name, hourAgo + std::chrono::seconds(i));
    }
    const fs::path foreign = fs::path(shelf) / "2000-01-01_00-00-00.vhr";
    std::ofstream(foreign) << "my own notes\n";
    fs::create_directory(fs::path(shelf) / "2000-01-01_00-00-01.vhr");
    fs::create_symlink("2099-01-01_00-00-00.vhr", fs::path(shelf) / "2000-01-01_00-00-02.vhr");
    std::ofstream(fs::path(shelf) / "notes.vhr") << text;
    for (const fs::path& p : {foreign, fs::path(shelf) / "notes.vhr"}) fs::last_write_time(p, hourAgo - std::chrono::hours(1));

    const replay::Saved saved = replay::saveReplay(shelf, scored(42), false, noon);
    ASSERT_EQ(saved.problem, "");
    const std::vector<std::string> kept = replay::shelved(shelf);
    ASSERT_EQ(kept.size(), replay::KEPT + 1) << "the replays kept and the file that is no replay";
    EXPECT_EQ(kept.front(), saved.path) << "the game just written is the newest";
    EXPECT_EQ(scoreIn(kept.front()), 42);
    EXPECT_FALSE(fs::exists(fs::path(shelf) / "2099-01-01_00-00-00.vhr")) << "the oldest written goes";
    EXPECT_TRUE(fs::exists(fs::path(shelf) / "2099-01-01_00-00-01.vhr"));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_TRUE(fs::is_directory(fs::path(shelf) / "2000-01-01_00-00-01.vhr"));
    EXPECT_TRUE(fs::is_symlink(fs::path(shelf) / "2000-01-01_00-00-02.vhr"));
    EXPECT_TRUE(fs::exists(fs::path(shelf) / "notes.vhr"));
}

// Two copies of the game sharing the shelf save games in the same second:
// every game gets a file of its own, whole.
TEST_F(Shelf, TwoProcessesSavingInTheSameSecondLoseNoGame) {
    constexpr int EACH = 15;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < EACH; ++i)
                ok = replay::saveReplay(shelf, scored(child * 100 + i), false, noon).problem.empty() && ok;
            std::_Exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<long long> scores;
    for (const std::string& path : replay::shelved(shelf)) scores.insert(scoreIn(path));
    EXPECT_EQ(scores.size(), 2u * EACH);
}

}  // namespace
}  // namespace vh

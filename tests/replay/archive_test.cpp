// The archive and its statistics from a shelf the simulator filled: known
// scores at known hours. The index beside the replays is only a cache: a
// second reading agrees with the first, a damaged index or a changed file
// is read from the replays again.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numeric>

#include <unistd.h>

#include "replay/archive.h"
#include "replay/replay_text.h"
#include "replay/shelf.h"
#include "replay/statistics.h"
#include "sim/sitting.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

class Archive : public ::testing::Test {
protected:
    void SetUp() override {
        // Thirty sittings, an hour apart from 2026-01-05 01:00: a Monday and a Tuesday.
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mday = 5;
        t.tm_isdst = -1;
        const std::time_t monday = std::mktime(&t);
        for (int n = 1; n <= 30; ++n)
            for (const replay::Replay& r : sim::playSitting(5, static_cast<std::uint64_t>(n)).replays) {
                ASSERT_EQ(replay::saveReplay(shelf, r, false, monday + n * 3600, replay::Pruning::KeepAll).problem, "");
                played.push_back(*r.outcome);
                hours.push_back(n);
            }
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir = fs::temp_directory_path() / ("vornhaze-archive-" + std::to_string(::getpid()));
    std::string shelf = (dir / "replays").string();
    std::vector<replay::Outcome> played;  // in the order played
    std::vector<int> hours;
};

TEST_F(Archive, TheTableAndTheStatisticsComeFromTheReplays) {
    const std::vector<replay::Kept> games = replay::readArchive(shelf);
    ASSERT_EQ(games.size(), played.size());
    std::vector<long long> scores;
    for (const replay::Outcome& o : played) scores.push_back(o.score);
    ASSERT_GT(*std::max_element(scores.begin(), scores.end()), 0) << "games that scored";

    const replay::Statistics byDay = replay::statisticsOf(games, replay::Period::Day);
    EXPECT_EQ(byDay.games, static_cast<int>(played.size()));
    EXPECT_EQ(byDay.scores, scores) << "in the order played";
    EXPECT_EQ(byDay.best, *std::max_element(scores.begin(), scores.end()));
    EXPECT_EQ(byDay.average, std::accumulate(scores.begin(), scores.end(), 0LL) / static_cast<long long>(scores.size()));
    EXPECT_EQ(byDay.bestSoFar.back(), byDay.best);
    EXPECT_TRUE(std::is_sorted(byDay.bestSoFar.begin(), byDay.bestSoFar.end()));
    ASSERT_EQ(byDay.periods.size(), 2u) << "hours 1 to 23 on Monday, the rest on Tuesday";
    EXPECT_EQ(byDay.periods[0].first, "2026-01-05");
    EXPECT_EQ(byDay.periods[1].first, "2026-01-06");
    EXPECT_EQ(byDay.periods[0].games, static_cast<int>(std::count_if(hours.begin(), hours.end(), [](int h) { return h < 24; })));
    const replay::Statistics byWeek = replay::statisticsOf(games, replay::Period::Week);
    ASSERT_EQ(byWeek.periods.size(), 1u);
    EXPECT_EQ(byWeek.periods[0].first, "2026-01-05");
    // Every piece cleared was in a link: the links played again account for them all.
    long long pieces = 0, linked = 0;
    for (const replay::Outcome& o : played) pieces += o.pieces;
    for (const auto& [length, count] : byDay.links) linked += static_cast<long long>(length) * count;
    EXPECT_EQ(linked, pieces);
    EXPECT_GE(byDay.links.begin()->first, 5) << "no link is shorter than five";

    const std::vector<replay::Kept> best = replay::tenBest(games);
    std::vector<long long> top = scores;
    std::sort(top.rbegin(), top.rend());
    top.resize(replay::BEST_KEPT);
    std::vector<long long> shown;
    for (const replay::Kept& k : best) shown.push_back(k.outcome.score);
    EXPECT_EQ(shown, top);
}

TEST_F(Archive, TheIndexIsOnlyACache) {
    const std::vector<replay::Kept> first = replay::readArchive(shelf);
    const fs::path index = fs::path(shelf) / replay::INDEX_NAME;
    ASSERT_TRUE(fs::exists(index));
    EXPECT_EQ(replay::readArchive(shelf), first) << "read again through the index";

    std::ofstream(index) << "vornhaze-archive 1\nnot a line of it\n";
    EXPECT_EQ(replay::readArchive(shelf), first) << "a damaged index is written anew";

    // A replay rewritten with another outcome is read again; one removed is gone.
    const std::vector<std::string> files = replay::shelved(shelf);
    replay::ReadResult r = replay::readReplayFile(files.back());
    r.replay.outcome->score = 123456;
    std::ofstream(files.back()) << replay::toText(r.replay);
    fs::remove(files.front());
    const std::vector<replay::Kept> now = replay::readArchive(shelf);
    EXPECT_EQ(now.size(), first.size() - 1);
    EXPECT_EQ(replay::tenBest(now).front().outcome.score, 123456);
}

}  // namespace
}  // namespace vh

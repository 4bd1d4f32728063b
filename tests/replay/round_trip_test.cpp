// A recorded game, written, read back and played again headless, ends the
// same way on the same board.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "recorded_game.h"
#include "replay/player.h"
#include "replay/replay_text.h"
#include "sim/board_text.h"
#include "sim/sitting.h"
#include "sim/verify.h"

namespace vh {
namespace {

using test::Step;

// stable_sort orders the steps by ms, and steps with equal ms keep their order, with a's before
// b's.
std::vector<Step> concat(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::stable_sort(a.begin(), a.end(), [](const Step& x, const Step& y) { return x.ms < y.ms; });
    return a;
}

// The hurry brings the rows on, so a game with it is lost within seconds.
const std::vector<Action> WANDER = {Action::MoveLeft,  Action::Swap, Action::MoveUp,   Action::Swap,
                                    Action::MoveRight, Action::Swap, Action::MoveDown, Action::Swap};
// The vector is taken by value, so WANDER itself stays without the hurry.
std::vector<Action> hurried(std::vector<Action> actions) {
    actions.push_back(Action::Hurry);
    return actions;
}

// There is one expected ending for each game the steps play through, in the order those games end.
struct Case {
    const char* name;
    std::uint64_t seed;
    std::vector<Step> steps;
    std::vector<replay::Ending> endings;
};

// The third case stops at 3000 and starts again at 3400, giving two replays. The first ends
// Stopped, and the second runs on until the hurry loses it.
std::vector<Case> cases() {
    return {
        {"lost while moving and swapping", 11, test::acts(1500, 400'000, 90, hurried(WANDER)), {replay::Ending::Lost}},
        {"stopped after pause, records, sound and menus", 12,
         concat(test::acts(1500, 9000, 70, WANDER),
                {test::strip(3000, strip::RIGHT), {3200, [](Game& g) { g.recordsPressed(); }},
                 {3300, [](Game& g) { g.recordsReleased(); }}, test::menu(3500, Menu::Pause),
                 test::menu(4000, Menu::Sound), test::menu(4100, Menu::Game), test::menu(4600, Menu::Sound),
                 test::act(5000, Action::SwapFollowUp, Held::FollowKey), test::menu(5200, Menu::About),
                 {5300, [](Game& g) { g.aboutBoxClosed(); }}, test::strip(9500, strip::LEFT)}),
         {replay::Ending::Stopped}},
        {"a second game started during the closing curtain", 13,
         concat(test::acts(1500, 200'000, 110, WANDER),
                {test::menu(3000, Menu::Stop), test::menu(3400, Menu::Start)}),
         {replay::Ending::Stopped, replay::Ending::Lost}},
    };
}

// For each game of each case, the recorded outcome is present and the text round trip is exact.
// Playing the text headless must finish with the same outcome and the same board as the live game.
TEST(RoundTrip, EveryGameEndsTheSameWayOnTheSameBoard) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        VirtualPlatform platform;
        const test::RecordedGames live = test::playRecorded(platform, c.seed, c.steps);
        ASSERT_EQ(live.replays.size(), c.endings.size());
        for (std::size_t i = 0; i < live.replays.size(); ++i) {
            SCOPED_TRACE("game " + std::to_string(i + 1));
            const replay::Replay& recorded = live.replays[i];
            ASSERT_TRUE(recorded.outcome);
            EXPECT_EQ(recorded.outcome->ending, c.endings[i]);
            const replay::ReadResult read = replay::fromText(replay::toText(recorded));
            ASSERT_EQ(read.status, replay::ReadStatus::Ok) << read.problem;
            EXPECT_EQ(read.replay, recorded);
            const replay::Played played = replay::playHeadless(read.replay);
            EXPECT_TRUE(played.finished);
            EXPECT_EQ(played.outcome, recorded.outcome);
            EXPECT_EQ(sim::boardText(played.board, 0), sim::boardText(live.boards[i], 0));
        }
    }
}

// This guards the round-trip cases: a zero score would let a replay match without reproducing any
// link.
TEST(RoundTrip, AGameWithScoreKeepsItsScore) {
    VirtualPlatform platform;
    const auto live = test::playRecorded(platform, 11, test::acts(1500, 400'000, 90, hurried(WANDER)));
    ASSERT_EQ(live.replays.size(), 1u);
    // The scripted keys link pieces in this game; a replay of a game without
    // a link would prove little.
    EXPECT_GT(live.replays[0].outcome->score, 0);
}

// The day's challenge: the same inputs at the same moments give the same
// game whatever the generator and the clock before it; its replay verifies
// on its own date's rows and no other's.
TEST(RoundTrip, ADailyGameIsTheDaysAloneAndVerifiesOnlyAsThatDays) {
    const GameKind day{dayNamed("2026-12-02")};  // a day on which these keys link
    const std::vector<test::Step> steps = test::acts(1500, 400'000, 90, hurried(WANDER));
    VirtualPlatform one, other;
    // Both games start from different seeds and different clock values. Since both are daily
    // games, only the day and the inputs may decide the game.
    const auto live = test::playRecorded(one, 11, steps, 4'000'000'000u, day);
    const auto elsewhere = test::playRecorded(other, 99, steps, 123'456u, day);
    ASSERT_EQ(live.replays.size(), 1u);
    ASSERT_EQ(elsewhere.replays.size(), 1u);
    const replay::Replay& daily = live.replays[0];
    EXPECT_EQ(daily.start.kind, day);
    EXPECT_GT(daily.outcome->score, 0);
    EXPECT_EQ(elsewhere.replays[0].outcome, daily.outcome);
    EXPECT_EQ(sim::boardText(elsewhere.boards[0], 0), sim::boardText(live.boards[0], 0));

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vornhaze-daily-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&dir](const char* name, const std::string& text) {
        std::ofstream((dir / name).string()) << text;
        return (dir / name).string();
    };
    std::string text = replay::toText(daily);
    const std::string honest = write("honest.vhr", text);
    // "daily 2026-12-02" is exactly 16 characters, so the date is swapped in place. The file still
    // reads cleanly, which means verify reports a difference (1), not an unreadable file (2).
    text.replace(text.find("daily 2026-12-02"), 16, "daily 2026-12-03");
    const std::string claimed = write("claimed.vhr", text);
    std::ostringstream out, err;
    EXPECT_EQ(sim::verifyReplays({honest}, out, err), 0) << out.str() << err.str();
    // The same streams are reused, so on failure the message also shows the first call's output.
    EXPECT_EQ(sim::verifyReplays({claimed}, out, err), 1) << "another day's rows end it otherwise";
    std::filesystem::remove_all(dir);
}

// This simulated game's second play starts while the first one's new row
// was still blinking: the blink's count carries over into the new game.
TEST(RoundTrip, AGameStartedAfterOneEndedInARowsBlinkReplays) {
    const sim::Sitting sitting = sim::playSitting(11, 231);
    ASSERT_EQ(sitting.plays.size(), 2u);
    // The message is built only when the expectation fails, so front() is called only on a
    // non-empty list.
    EXPECT_TRUE(sitting.broken.empty()) << sitting.broken.front();
}

TEST(Player, StopsAtAMomentAndGoesOnFromIt) {
    VirtualPlatform platform;
    const auto live = test::playRecorded(platform, 11, test::acts(1500, 400'000, 90, hurried(WANDER)));
    const replay::Replay& r = live.replays.at(0);
    // The moment is in replay milliseconds, counted from the first event's tick.
    const std::uint32_t middle = r.lengthMs() / 2;

    VirtualPlatform watching;
    Game g(watching);
    replay::Player player(g, r);
    player.playTo(middle);
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(g.state().phase, Phase::Playing);
    EXPECT_EQ(player.ms(), middle);
    // The game's clock equals the first event's tick plus the replay time, so the two clocks
    // differ only by that offset.
    EXPECT_EQ(g.now(), r.events.front().tick + middle) << "the game's clock at that moment";
    ASSERT_TRUE(player.nextMs());
    EXPECT_GT(*player.nextMs(), middle);
    // Stopping partway must leave the same board as a headless play cut at the same moment.
    EXPECT_EQ(sim::boardText(g.state().board, 0), sim::boardText(replay::playHeadless(r, middle).board, 0));
    player.playToEnd();
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(replay::outcomeOf(g), r.outcome);
    EXPECT_EQ(sim::boardText(g.state().board, 0), sim::boardText(live.boards[0], 0));
}

TEST(Recorder, APlayedOnGameKeepsTheOriginalsInputsAndWhereItCameFrom) {
    VirtualPlatform platform;
    const auto live = test::playRecorded(platform, 12, test::acts(1500, 400'000, 90, WANDER));
    const replay::Replay& original = live.replays.at(0);

    // Watched to the middle, then given to the player, who stops at once.
    VirtualPlatform real;
    Game g(real);
    replay::Recorder recorder(g);
    std::vector<replay::Replay> saved;
    recorder.onFinished = [&](replay::Replay&& r) { saved.push_back(std::move(r)); };
    // The recorder is off while the player feeds the original's inputs, so the watched part does
    // not get saved as a game of its own.
    recorder.setEnabled(false);
    replay::Player player(g, original);
    player.playTo(5000);
    recorder.setEnabled(true);
    // The new recording takes the first applied events of the original, the file it came from, and
    // the moment it left off, here 5000.
    recorder.playOn(original, player.applied(), "/replays/a.vhr", player.ms());
    // The player's time goes on from the replay's.
    g.clockTo(g.now() + 250);
    g.stripPressed(strip::LEFT.x + 1);
    while (g.inMainLoop()) {
        // The clock jumps to the next due pass, with a negative wait treated as 0 so it never goes
        // back, until the main loop ends.
        g.clockTo(g.now() + static_cast<std::uint32_t>(std::max(0LL, g.msUntilDue())));
        g.runPass();
    }
    ASSERT_EQ(saved.size(), 1u);
    const replay::Replay& continued = saved[0];
    ASSERT_TRUE(continued.continuedFrom);
    EXPECT_EQ(*continued.continuedFrom, (replay::ContinuedFrom{"/replays/a.vhr", 5000}));
    // The continued game has more events than those taken from the original, at least the strip
    // press, and it starts with exactly those taken.
    ASSERT_GT(continued.events.size(), player.applied());
    EXPECT_TRUE(std::equal(original.events.begin(), original.events.begin() + static_cast<long>(player.applied()),
                           continued.events.begin()));
    EXPECT_EQ(continued.outcome->ending, replay::Ending::Stopped);
    const replay::ReadResult read = replay::fromText(replay::toText(continued));
    ASSERT_EQ(read.status, replay::ReadStatus::Ok) << read.problem;
    // The continued replay must also survive the text round trip and replay to its own Stopped
    // outcome.
    EXPECT_EQ(replay::playHeadless(read.replay).outcome, continued.outcome);
}

}  // namespace
}  // namespace vh

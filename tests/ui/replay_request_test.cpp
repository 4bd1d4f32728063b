/*
 * Checks that a replay named on the command line is validated before anything opens.
 * readCommandLine parses the arguments, then replayAsked reads the file and checks any --at moment
 * against the game's length. The result is either a request carrying the moment in milliseconds or
 * a one-line refusal naming the file or the moment. The second test checks that --play-on moves a
 * moment inside the opening curtain forward to the first moment in play, confirmed by replaying
 * the game headless.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "replay/player.h"
#include "replay/recorded_game.h"
#include "replay/replay_text.h"
#include "ui/replay_request.h"

namespace vh {
namespace {

// A replay asked for on the command line: watched, or refused in one line
// naming the file or the moment.
TEST(ReplayRequest, IsReadBeforeAnythingOpensOrRefusedInOneLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    replay::Replay game;
    // The table accepts --at 4 (4000 ms) and refuses 4.001, so the game ends at exactly 4000 ms.
    // --at is given in seconds and becomes milliseconds: 2.5 gives 2500.
    game.events = {{100, {}}, {4100, {}}};  // four seconds long
    game.outcome = replay::Outcome{};
    // Returns the full path, so each case can pass it as the --replay argument.
    auto write = [&dir](const char* name, const std::string& text) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(text.data(), static_cast<qint64>(text.size()));
        return dir.filePath(name).toStdString();
    };
    const std::string good = write("good.vhr", replay::toText(game));
    replay::Replay other = game;
    other.start.rules.scoreCap = 100;  // rules this game knows by no name
    const std::string strange = write("strange.vhr", replay::toText(other));
    const std::string garbage = write("garbage.vhr", "\x01\x02 not a replay");
    const std::string missing = dir.filePath("missing.vhr").toStdString();
    // A name that would split the line and colour the terminal.
    const std::string hostile = dir.filePath("a\nb\x1b[31m.vhr").toStdString();
    // The folder exists but is a directory, so it must be refused like an unreadable file.
    const std::string folder = dir.path().toStdString();

    struct Case {
        std::vector<std::string> args;
        const char* refusal;  // the start of the line, nullptr when watched
        // The expected moment in milliseconds; empty when no --at is given.
        std::optional<std::uint32_t> at;
    };
    const Case cases[] = {
        {{}, nullptr, {}},
        {{"--replay", good}, nullptr, {}},
        {{"--replay", good, "--at", "2.5"}, nullptr, 2500},
        {{"--replay", good, "--at", "4"}, nullptr, 4000},
        {{"--replay", good, "--at", "4.001"}, "vornhaze: --at 4.001 is past the end of ", {}},
        {{"--replay", missing}, "vornhaze: cannot watch ", {}},
        {{"--replay", garbage}, "vornhaze: cannot watch ", {}},
        {{"--replay", strange}, "vornhaze: cannot watch ", {}},
        {{"--replay", folder}, "vornhaze: cannot watch ", {}},
        {{"--replay", hostile}, "vornhaze: cannot watch ", {}},
    };
    for (const Case& c : cases) {
        // Labels each case by its file, plus the --at value when there is one (args[3]).
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[1] + (c.args.size() > 2 ? " " + c.args[3] : ""));
        const CommandLine line = readCommandLine(c.args);
        // Every case parses as Play, so any refusal checked below comes from replayAsked, not from
        // argument parsing.
        ASSERT_EQ(line.outcome, CommandLine::Outcome::Play) << line.text;
        const ReplayAsked asked = replayAsked(line);
        if (c.refusal) {
            // rfind with position 0 only matches at the start, so this checks that the refusal
            // begins with the expected text.
            EXPECT_EQ(asked.refusal.rfind(c.refusal, 0), 0u) << asked.refusal;
            // Exactly one line break, even for the hostile name whose own newline would otherwise
            // split the message.
            EXPECT_EQ(std::count(asked.refusal.begin(), asked.refusal.end(), '\n'), 1) << asked.refusal;
            EXPECT_FALSE(asked.request);
            continue;
        }
        EXPECT_EQ(asked.refusal, "");
        // With no arguments, nothing is asked: no request and no refusal.
        EXPECT_EQ(asked.request.has_value(), !c.args.empty());
        if (asked.request) {
            EXPECT_EQ(asked.request->at, c.at);
        }
    }
    // The newline and escape byte of the hostile name appear as \x0a and \x1b, so they neither
    // split the line nor reach the terminal raw.
    EXPECT_NE(replayAsked(readCommandLine({"--replay", hostile})).refusal.find("a\\x0ab\\x1b[31m.vhr: "), std::string::npos);
}

// Played on from a moment before the game is in play (its opening curtain),
// the game is the player's from its first moment in play.
TEST(ReplayRequest, PlayOnBeforeTheGameIsInPlayTakesItsFirstMomentInPlay) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    VirtualPlatform platform;
    // The first key comes at 1500 ms, which bounds where the curtain can end.
    const auto live = test::playRecorded(platform, 5, {test::act(1500, Action::Swap), test::strip(2500, strip::LEFT)});
    const replay::Replay& game = live.replays.at(0);
    QFile f(dir.filePath("game.vhr"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(replay::toText(game)));
    f.close();
    const std::string file = dir.filePath("game.vhr").toStdString();

    // Without --play-on, moment 0 is kept as given.
    EXPECT_EQ(replayAsked(readCommandLine({"--replay", file, "--at", "0"})).request->at, 0u) << "only to watch";
    const ReplayAsked asked = replayAsked(readCommandLine({"--replay", file, "--at", "0", "--play-on"}));
    ASSERT_TRUE(asked.request) << asked.refusal;
    // With --play-on, the moment moves past 0 but stays before the first key.
    const std::uint32_t at = asked.request->at.value();
    EXPECT_GT(at, 0u);
    EXPECT_LT(at, 1500u) << "the curtain is over before the first key";
    VirtualPlatform headless;
    Game g(headless);
    replay::Player player(g, game);
    // Checking at - 1 against at pins at to the very first millisecond in play.
    player.playTo(at - 1);
    EXPECT_FALSE(g.inPlay()) << "a moment earlier the curtain still opened";
    player.playTo(at);
    EXPECT_TRUE(g.inPlay());
}

}  // namespace
}  // namespace vh

// The replay file as the reader meets it: whole, damaged, from another
// version, or not a file at all; and vornhaze-sim --verify on such files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "recorded_game.h"
#include "replay/key_codes.h"
#include "replay/replay_text.h"
#include "sim/verify.h"

namespace vh {
namespace {

namespace fs = std::filesystem;
using replay::ReadStatus;

// A small replay: a start, two passes at a steady pace, an action, and a stop.
replay::Replay smallReplay() {
    replay::Replay r;
    r.start = {0x0123456789abcdefULL, 2000, 10, 6, true, {3, 4000, 0}};
    using K = Input::Kind;
    r.events = {{1000, {K::Strip, 60}}, {1100, {K::Pass}}, {1200, {K::Pass}}, {1300, {K::Pass}},
                {1310, {K::Act, static_cast<int>(Action::SwapFollowUp), static_cast<int>(Held::FollowKey)}}, {1400, {K::Menu, static_cast<int>(Menu::Stop)}},
                {1500, {K::PanelTick}}, {1510, {K::RecordsDown}}, {1520, {K::RecordsUp}},
                {1530, {K::SoundSwitch}}, {1540, {K::AboutClosed}}};
    r.outcome = replay::Outcome{0, 0, 0, replay::Ending::Stopped};
    return r;
}

// A replay with its start values raised to the limits and a recorded source file must come back
// from its own text equal in every field, both in the second format and, once a game kind is set,
// in the third.
TEST(ReplayText, ReadsBackWhatItWrites) {
    replay::Replay r = smallReplay();
    // The path holds a space, a percent sign and a newline; the text must escape them to keep the
    // line whole and still read the path back exactly.
    r.continuedFrom = replay::ContinuedFrom{"/home/a b/50%\nodd.vhr", 1234};
    // The highest values a game can start with.
    r.start.recordScore = 999'999'999;
    r.start.carried.riseCount = 40;
    r.start.carried.blinkFrame = 28;
    // From the events of smallReplay, the first is written at gap 0 as "0s60". The passes at 1100,
    // 1200 and 1300 are each 100 after the one before, so they share the run "100*3". The action
    // 10 later, with the follow key held, is written with a capital P.
    const std::string text = replay::toText(r);
    EXPECT_TRUE(text.starts_with("vornhaze-replay 2\n"));
    EXPECT_NE(text.find("\n0s60 100*3 10Pfollow-up 90mstop 100t 10d 10u 10w 10a\n"), std::string::npos) << text;
    // An Ok status is required before comparing, so a refused text fails here with its own problem
    // line.
    const replay::ReadResult read = replay::fromText(text);
    ASSERT_EQ(read.status, ReadStatus::Ok) << read.problem;
    EXPECT_EQ(read.replay, r);

    // The sort of game, in the third format only: an ordinary game stays in the second.
    r.start.kind = GameKind{dayNamed("2026-02-28"), true};
    const std::string marked = replay::toText(r);
    EXPECT_TRUE(marked.starts_with("vornhaze-replay 3\n"));
    // The two kind lines come after "blink" and before "continued", which is the order the reader
    // is checked against.
    EXPECT_NE(marked.find("\nblink 28\ndaily 2026-02-28\npractice\ncontinued "), std::string::npos) << marked;
    EXPECT_EQ(replay::fromText(marked).replay, r);
}

// Only the first occurrence is replaced. A missing pattern fails the current test but the text
// comes back unchanged, so the remaining cases still run.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Each case alters one part of a well-formed text and names the status the reader must give:
// Incompatible for a format or rules it does not know, Malformed for everything else. Counts,
// deltas, runs and start values are checked against the limits of the file and of the game, not
// merely parsed.
TEST(ReplayText, DamagedTextIsRefusedWithItsStatus) {
    const std::string good = replay::toText(smallReplay());
    const struct {
        const char* name;
        std::string text;
        ReadStatus status;
    } cases[] = {
        {"empty", "", ReadStatus::Malformed},
        {"garbage", "\x7f" "ELF\x02\x01\x01 binary junk\n", ReadStatus::Malformed},
        {"cut in the header", good.substr(0, 40), ReadStatus::Malformed},
        {"cut in the events", good.substr(0, good.find("mstop")), ReadStatus::Malformed},
        {"cut before the end line", good.substr(0, good.size() - 4), ReadStatus::Malformed},
        {"no newline at the end", good.substr(0, good.size() - 1), ReadStatus::Malformed},
        {"another file format", replaced(good, "vornhaze-replay 2", "vornhaze-replay 4"), ReadStatus::Incompatible},
        {"a day's challenge in the second format", replaced(good, "start ", "daily 2026-12-14\nstart "), ReadStatus::Malformed},
        {"a day not on the calendar",
         replaced(replaced(good, "vornhaze-replay 2", "vornhaze-replay 3"), "start ", "daily 2026-02-30\nstart "),
         ReadStatus::Malformed},
        {"an unknown action", replaced(good, "Pfollow-up", "Pjump"), ReadStatus::Malformed},
        {"a key where actions are kept", replaced(good, "Pfollow-up", "k38,1"), ReadStatus::Malformed},
        {"an action in the first format", replaced(good, "vornhaze-replay 2", "vornhaze-replay 1"), ReadStatus::Malformed},
        {"rules this game does not know", replaced(good, "rules ordinary", "rules sprint"), ReadStatus::Incompatible},
        {"no rules", replaced(good, "rules ordinary\n", ""), ReadStatus::Malformed},
        {"an unknown event", replaced(good, "10d", "10x"), ReadStatus::Malformed},
        {"an unknown menu item", replaced(good, "mstop", "mhelp"), ReadStatus::Malformed},
        {"a delta past 32 bits", replaced(good, "10d", "4294967296d"), ReadStatus::Malformed},
        {"a negative delta", replaced(good, "10d", "-10d"), ReadStatus::Malformed},
        {"more events than counted", replaced(good, "events 11", "events 10"), ReadStatus::Malformed},
        {"fewer events than counted", replaced(good, "events 11", "events 12"), ReadStatus::Malformed},
        {"a huge event count", replaced(good, "events 11", "events 99999999999"), ReadStatus::Malformed},
        {"a pass repeated without end", replaced(good, "100*3", "100*4000000000"), ReadStatus::Malformed},
        {"a short generator", replaced(good, "0123456789abcdef", "0123"), ReadStatus::Malformed},
        {"an unknown ending", replaced(good, "outcome stopped", "outcome won"), ReadStatus::Malformed},
        {"text after the end", good + "more\n", ReadStatus::Malformed},
        // Numbers no game starts with, which would overflow in the rules.
        {"a rise count past the slowest pace", replaced(good, "rise 3", "rise 41"), ReadStatus::Malformed},
        {"the largest rise count", replaced(good, "rise 3", "rise 2147483647"), ReadStatus::Malformed},
        {"a blink past its last frame", replaced(good, "blink 0", "blink 29"), ReadStatus::Malformed},
        {"the largest blink", replaced(good, "blink 0", "blink 2147483647"), ReadStatus::Malformed},
        {"a record of ten digits", replaced(good, "records 2000", "records 1000000000"), ReadStatus::Malformed},
        // Memory and timers: counts beyond the file's size, gaps beyond a timer.
        {"a run of zero gaps claiming millions of events",
         replaced(replaced(good, "events 11", "events 8000000"), "100*3", "0*7999992"), ReadStatus::Malformed},
        {"a gap too long for a timer", replaced(good, "10d", "2147483648d"), ReadStatus::Malformed},
        {"a game too long for a timer", replaced(good, "100*3", "1000000000*3"), ReadStatus::Malformed},
        {"a bad escape in the file it came from",
         replaced(good, "start ", "continued 5 /a%zz\nstart "), ReadStatus::Malformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const replay::ReadResult read = replay::fromText(c.text);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_FALSE(read.problem.empty()) << c.name;
        EXPECT_EQ(read.problem.find('\n'), std::string::npos) << c.name;
    }
}

// A replay of the first format, which kept keys: the text a game wrote then,
// its actions written back as the keys that gave them.
std::string asFirstFormat(const std::string& text) {
    // The version header is lowered to 1 and the rules line is dropped. Each action token is then
    // rebuilt from its delta and its key, so " 10Pfollow-up" becomes " 10k" followed by the code
    // and shift that keyOf gives.
    std::string out = replaced(replaced(text, "vornhaze-replay 2", "vornhaze-replay 1"), "rules ordinary\n", "");
    // The groups are: a line start or separator, the delta digits, p or P (P meaning the follow
    // key was held), and the action name.
    static const std::regex action("(^|[ \\n])([0-9]+)([pP])([a-z-]+)");
    std::string keys;
    std::sregex_iterator it(out.begin(), out.end(), action), end;
    // This marks the end of the last match copied, so the text between matches is carried over
    // unchanged.
    std::size_t from = 0;
    for (; it != end; ++it) {
        const std::smatch& m = *it;
        // The name comes from text that toText wrote, so it is expected to name an action, and the
        // optional is dereferenced without a check.
        const Action a = *actionNamed(m[4].str());
        const Held held = m[3] == "P" ? Held::FollowKey : Held::Nothing;
        const std::optional<replay::KeyPress> key = replay::keyOf(a, held);
        EXPECT_TRUE(key) << m.str();
        // When no key gives the action, "k0,0" is written after the failed expectation, so the
        // conversion still ends.
        keys += out.substr(from, static_cast<std::size_t>(m.position()) - from) + m[1].str() + m[2].str() + "k" +
                std::to_string(key ? key->code : 0) + "," + std::to_string(key ? key->shift : 0);
        from = static_cast<std::size_t>(m.position() + m.length());
    }
    return keys + out.substr(from);
}

// Games recorded before replays kept actions still play to the same end:
// their keys are read as the actions they gave, and a key that gave none
// (a letter, Shift+Space, Ctrl with an arrow) is left out, its moment kept.
TEST(ReplayText, TheFirstFormatsKeysPlayAsTheirActions) {
    // As keys give them: the swaps that follow, and one move, with Shift held.
    const std::pair<Action, Held> given[] = {
        {Action::MoveLeft, Held::Nothing},     {Action::Swap, Held::Nothing},
        {Action::SwapFollowUp, Held::FollowKey}, {Action::MoveRight, Held::FollowKey},
        {Action::Hurry, Held::Nothing},         {Action::MoveDown, Held::Nothing},
        {Action::SwapFollowDown, Held::FollowKey}, {Action::Swap, Held::Nothing}};
    std::vector<test::Step> steps;
    // This cycles through the eight entries of given, one step every 70 ms from 1500 up to 8990.
    for (std::uint32_t ms = 1500, i = 0; ms < 9000; ms += 70, ++i) {
        const auto& [action, held] = given[i % std::size(given)];
        steps.push_back(test::act(ms, action, held));
    }
    VirtualPlatform platform;
    const test::RecordedGames live = test::playRecorded(platform, 12, steps);
    const replay::Replay& recorded = live.replays.at(0);
    std::string old = asFirstFormat(replay::toText(recorded));
    EXPECT_EQ(old.find(" 0p"), std::string::npos);
    // Three keys that did nothing, 3, 7 and 7 ms after the eighth of the
    // opening curtain's passes, the ninth 93 ms after them.
    const std::size_t events = recorded.events.size();
    // The count must grow by the three inserted keys; otherwise the reader refuses the text as
    // "fewer events than counted".
    old = replaced(old, "events " + std::to_string(events), "events " + std::to_string(events + 3));
    // The inserted gaps 3, 4, 0 and 93 add up to 100, so the ninth pass still falls 100 ms after
    // the eighth.
    old = replaced(old, " 100*9 ", " 100*8 3k65,0 4k32,1 0k37,2 93 ");
    const replay::ReadResult read = replay::fromText(old);
    ASSERT_EQ(read.status, ReadStatus::Ok) << read.problem;
    // The keys that gave no action are dropped and their gaps are added to the next event, which
    // leaves the event list equal to the one recorded.
    EXPECT_EQ(read.replay.events, recorded.events) << "the keys that did nothing are left out, their moments kept";
    EXPECT_EQ(replay::playHeadless(read.replay).outcome, recorded.outcome);
}

// A replay holds what drove the game and the rules it played by, nothing of
// the program that recorded it: another version that knows the rules plays
// it the same.
TEST(ReplayText, AnotherVersionWithTheSameRulesPlaysItTheSame) {
    VirtualPlatform platform;
    const auto live = test::playRecorded(platform, 11, test::acts(1500, 9000, 90, {Action::MoveLeft, Action::Swap}));
    const replay::Replay& recorded = live.replays.at(0);
    const std::string text = replay::toText(recorded);
    EXPECT_NE(text.find("\nrules ordinary\n"), std::string::npos);
    // Only the "game" line changes. The reader keeps the version it finds there and still accepts
    // the replay, because the rules line is "ordinary".
    const replay::ReadResult read = replay::fromText(replaced(text, "game " + replay::gameVersion(), "game 9.9.9"));
    ASSERT_EQ(read.status, ReadStatus::Ok) << read.problem;
    EXPECT_EQ(read.replay.version, "9.9.9");
    EXPECT_EQ(replay::playHeadless(read.replay).outcome, recorded.outcome);
}

// The folder is named by process id, so runs in parallel do not share files. It is made before
// each test and removed with everything in it afterwards.
class ReplayFiles : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("vornhaze-replay-files-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        // The text is written in binary mode so its bytes reach the file as given, and the
        // temporary stream is closed before the path is returned.
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
};

TEST_F(ReplayFiles, WhatIsNoPlainReadableFileIsRefusedWithoutWaiting) {
    const std::string fifo = (dir / "pipe.vhr").string();
    // Opening a FIFO for reading blocks until a writer appears, so this case fails by hanging
    // unless the reader refuses it without opening it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = (dir / "huge.vhr").string();
    std::ofstream(huge).close();
    // The file is one byte past the limit and holds nothing but zeros, so the size alone has to
    // cause the refusal.
    fs::resize_file(huge, replay::MAX_FILE_BYTES + 1);
    const struct {
        std::string path;
        ReadStatus status;
    } cases[] = {
        {(dir / "none.vhr").string(), ReadStatus::Missing},
        {dir.string(), ReadStatus::Unreadable},
        {fifo, ReadStatus::Unreadable},
        {huge, ReadStatus::Unreadable},
        {write("ok.vhr", replay::toText(smallReplay())), ReadStatus::Ok},
    };
    // A missing path gives Missing. A directory, a FIFO and an oversized file each give
    // Unreadable. Only the written replay gives Ok.
    for (const auto& c : cases) EXPECT_EQ(replay::readReplayFile(c.path).status, c.status) << c.path;
}

// verifyReplays prints one line per file it could read and one error line per file it could not,
// and it goes on after either. It returns 0 when every file matches, 1 when some file differs, and
// 2 when some file could not be read, even if another one differed.
TEST_F(ReplayFiles, VerifyTellsEachFilesOutcomeAndTheWorstStatus) {
    // The start alone, then five passes: the game has not even shown its
    // board, so recording it as lost differs from what it does.
    replay::Replay unfinished = smallReplay();
    // Only the first event is kept, the strip at 1000, so replaying it ends "stopped" with zeros
    // against the recorded "lost" 500, 5, 5.
    unfinished.events.resize(1);
    unfinished.outcome = replay::Outcome{500, 5, 5, replay::Ending::Lost};
    const std::string differs = write("differs.vhr", replay::toText(unfinished));
    const std::string broken = write("broken.vhr", "vornhaze-replay 1\ngame\n");
    const std::string missing = (dir / "none.vhr").string();
    VirtualPlatform platform;
    const auto live = test::playRecorded(platform, 5, {test::act(1500, Action::Swap), test::strip(2500, strip::LEFT)});
    const std::string ok = write("ok.vhr", replay::toText(live.replays.at(0)));
    // A matching file is reported as its path, the described outcome, and "ok".
    const std::string okLine = ok + ": " + replay::describe(*live.replays[0].outcome) + " ok\n";
    // The same game in the first format must verify just like its current text.
    const std::string first = write("first.vhr", asFirstFormat(replay::toText(live.replays.at(0))));
    const std::string firstLine = first + ": " + replay::describe(*live.replays[0].outcome) + " ok\n";

    const struct {
        std::vector<std::string> files;
        int status;
        std::string out, err;
    } cases[] = {
        {{ok, first}, 0, okLine + firstLine, ""},
        {{ok, differs}, 1, okLine + differs + ": lost score 500 pieces 5 longest 5 differs: replayed stopped score 0 pieces 0 longest 0\n", ""},
        {{missing, differs}, 2, differs + ": lost score 500 pieces 5 longest 5 differs: replayed stopped score 0 pieces 0 longest 0\n",
         "vornhaze-sim: " + missing + ": no such file\n"},
        {{broken}, 2, "", "vornhaze-sim: " + broken + ": not a whole replay (line 2)\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(sim::verifyReplays(c.files, out, err), c.status);
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
}

}  // namespace
}  // namespace vh

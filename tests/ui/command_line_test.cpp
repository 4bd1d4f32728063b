/*
 * Tests readCommandLine, which turns the program's arguments into a CommandLine. The result holds
 * an outcome of Play, Answer or Refuse, the text to print, the arguments handed on to Qt, and the
 * values read for each option. Table-driven cases cover the game's own options, and one test
 * passes a table of its own to show that a new option needs only a row. The value rules oneOf,
 * wholeNumber, anyText and seconds are checked through their said text and takes, and
 * millisecondsOf through its conversion of seconds to whole milliseconds.
 */
#include <gtest/gtest.h>

#include "ui/command_line.h"

namespace vh {
namespace {

using Outcome = CommandLine::Outcome;
using Args = std::vector<std::string>;

TEST(CommandLine, AnswersRefusesOrPlaysAndHandsQtItsOwnOptions) {
    struct Case {
        Args args;
        Outcome outcome;
        const char* text;  // the start of what is printed
        // Qt's options that readCommandLine should pass on, in order and with their values. For
        // example, {"-platform", "xcb", "--version"} answers with the version yet still keeps
        // {"-platform", "xcb"}.
        Args forQt;
    };
    // Order of precedence shown by these rows: --help outranks --version, any unknown option
    // refuses even after --help, and --help answers before --play-on is checked against --at.
    const Case cases[] = {
        {{}, Outcome::Play, "", {}},
        {{"--version"}, Outcome::Answer, "vornhaze 1.0.7\n", {}},
        {{"-v"}, Outcome::Answer, "vornhaze 1.0.7\n", {}},
        {{"--help"}, Outcome::Answer, "Usage: vornhaze", {}},
        {{"-h"}, Outcome::Answer, "Usage: vornhaze", {}},
        {{"--version", "--help"}, Outcome::Answer, "Usage: vornhaze", {}},
        // Qt's own options, with one dash or two, with their values.
        {{"-platform", "offscreen", "--display", ":3", "-reverse", "-style=fusion"},
         Outcome::Play, "", {"-platform", "offscreen", "--display", ":3", "-reverse", "-style=fusion"}},
        {{"-platform", "xcb", "--version"}, Outcome::Answer, "vornhaze 1.0.7\n", {"-platform", "xcb"}},
        // Anything else is refused in one line that names it.
        {{"--bogus"}, Outcome::Refuse, "vornhaze: unknown option \"--bogus\"; see vornhaze --help\n", {}},
        {{"--HELP"}, Outcome::Refuse, "vornhaze: unknown option \"--HELP\"; see vornhaze --help\n", {}},
        {{"-hv"}, Outcome::Refuse, "vornhaze: unknown option \"-hv\"; see vornhaze --help\n", {}},
        {{"--versions"}, Outcome::Refuse, "vornhaze: unknown option \"--versions\"; see vornhaze --help\n", {}},
        {{"--help", "--bogus"}, Outcome::Refuse, "vornhaze: unknown option \"--bogus\"", {}},
        {{"--version=2"}, Outcome::Refuse, "vornhaze: --version takes no value; see vornhaze --help\n", {}},
        {{"game.ini"}, Outcome::Refuse, "vornhaze: unexpected argument \"game.ini\"; see vornhaze --help\n", {}},
        {{"-platform"}, Outcome::Refuse, "vornhaze: -platform needs a value; see vornhaze --help\n", {}},
        // The zoom for this run.
        {{"--zoom", "4", "-platform", "xcb"}, Outcome::Play, "", {"-platform", "xcb"}},
        {{"--zoom=1"}, Outcome::Play, "", {}},
        {{"--zoom", "5"}, Outcome::Refuse, "vornhaze: --zoom takes a whole number from 1 to 4, not \"5\"; see vornhaze --help\n", {}},
        {{"--zoom", "0"}, Outcome::Refuse, "vornhaze: --zoom takes a whole number from 1 to 4, not \"0\"", {}},
        {{"--zoom", "2x"}, Outcome::Refuse, "vornhaze: --zoom takes a whole number from 1 to 4, not \"2x\"", {}},
        {{"--zoom", "04"}, Outcome::Refuse, "vornhaze: --zoom takes a whole number from 1 to 4, not \"04\"", {}},
        {{"--zoom"}, Outcome::Refuse, "vornhaze: --zoom needs a value: a whole number from 1 to 4; see vornhaze --help\n", {}},
        // The languages the program carries.
        {{"--lang", "en"}, Outcome::Play, "", {}},
        {{"--lang=ja"}, Outcome::Play, "", {}},
        {{"--lang", "de"}, Outcome::Refuse, "vornhaze: --lang takes ja or en, not \"de\"; see vornhaze --help\n", {}},
        {{"--lang"}, Outcome::Refuse, "vornhaze: --lang needs a value: ja or en; see vornhaze --help\n", {}},
        // A replay, at a moment, played on.
        {{"--replay", "a.replay"}, Outcome::Play, "", {}},
        {{"--replay=a.replay", "--at", "12.5", "--play-on"}, Outcome::Play, "", {}},
        {{"--replay"}, Outcome::Refuse, "vornhaze: --replay needs a value: a replay file; see vornhaze --help\n", {}},
        {{"--at", "5"}, Outcome::Refuse, "vornhaze: --at needs --replay; see vornhaze --help\n", {}},
        {{"--replay", "a", "--play-on"}, Outcome::Refuse, "vornhaze: --play-on needs --at; see vornhaze --help\n", {}},
        {{"--replay", "a", "--at", "-3"}, Outcome::Refuse,
         "vornhaze: --at takes seconds, e.g. 75 or 75.5, not \"-3\"; see vornhaze --help\n", {}},
        {{"--play-on", "--help"}, Outcome::Answer, "Usage: vornhaze", {}},
        // The day's challenge: today's, or a date's; its date may be left out.
        {{"--daily"}, Outcome::Play, "", {}},
        {{"--daily", "-platform", "xcb"}, Outcome::Play, "", {"-platform", "xcb"}},
        {{"--daily", "2024-02-29", "--zoom", "2"}, Outcome::Play, "", {}},
        {{"--daily=2026-12-14"}, Outcome::Play, "", {}},
        {{"--daily", "2026-02-29"}, Outcome::Refuse,
         "vornhaze: --daily takes a date, YYYY-MM-DD, not \"2026-02-29\"; see vornhaze --help\n", {}},
        {{"--daily", "today"}, Outcome::Refuse, "vornhaze: --daily takes a date, YYYY-MM-DD, not \"today\"", {}},
    };
    for (const Case& c : cases) {
        // Labels each failure with the first one or two arguments, e.g. "--zoom 5", and with
        // "(none)" for an empty list so front() is never called on it.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const CommandLine line = readCommandLine(c.args);
        EXPECT_EQ(line.outcome, c.outcome);
        // rfind at position 0 yields 0 only when line.text begins with c.text. An empty c.text
        // matches any output, so Play rows do not demand that nothing is printed.
        EXPECT_EQ(line.text.rfind(c.text, 0), 0u) << line.text;
        if (c.outcome == Outcome::Refuse) {
            // A refusal must be exactly one line. This still applies to rows that give only the
            // start of the message.
            EXPECT_EQ(std::count(line.text.begin(), line.text.end(), '\n'), 1);
        } else {
            // forQt is compared only for Play and Answer; what a refusal leaves there is not
            // checked.
            EXPECT_EQ(line.forQt, c.forQt);
        }
    }
}

TEST(CommandLine, AnOptionalValueIsTakenOnlyWhenGiven) {
    // A bare --daily reads as an empty value rather than as absent.
    EXPECT_EQ(readCommandLine({"--daily"}).value("--daily"), "");
    // The following "--lang" is an option, so --daily does not take it as its date.
    EXPECT_EQ(readCommandLine({"--daily", "--lang", "en"}).value("--daily"), "");
    EXPECT_EQ(readCommandLine({"--daily", "2026-12-14", "--lang", "en"}).value("--daily"), "2026-12-14");
    // The help shows an optional value in square brackets.
    EXPECT_NE(readCommandLine({"--help"}).text.find("[--daily [DATE]]"), std::string::npos);
}

TEST(CommandLine, HelpListsTheGamesOptionsAndQtsOwnApart) {
    const std::string help = readCommandLine({"--help"}).text;
    const std::size_t qt = help.find("Qt's own options");
    ASSERT_NE(qt, std::string::npos) << help;
    // The game's options come before the Qt heading and Qt's own come after it, so the two groups
    // stay apart.
    EXPECT_LT(help.find("--version"), qt);
    for (const char* option : {"-platform NAME", "-display HOST:SCREEN", "-reverse", "-style STYLE"})
        EXPECT_GT(help.find(option), qt) << option;
}

// Every option with a value is read and refused by the same code: a row of
// the table needs nothing more.
TEST(CommandLine, AnOptionWithAValueIsKeptOrRefusedNamingTheValuesItTakes) {
    // The game's answers, and rows of the test's own.
    std::vector<Option> options = {gameOptions()[0], gameOptions()[1]};
    // An option with a value is declared by its name, a placeholder for help, a rule for its
    // values and a short description.
    options.push_back({"--lang", nullptr, "LANG", oneOf({"ja", "en"}), "the language"});
    options.push_back({"--at", nullptr, "SECONDS", wholeNumber(0, 3600), "where to start"});
    // With no placeholder and an empty rule, the option takes no value; it is only present or
    // absent, as has() reports.
    options.push_back({"--play-on", nullptr, nullptr, {}, "play on"});
    struct Case {
        Args args;
        const char* refusal;  // nullptr: kept
    };
    // Only the first row is kept, which the checks after the loop rely on. "--at=90" shows that a
    // value may follow "=", while "--lang=" gives an empty value that the rule refuses rather than
    // treating it as missing.
    const Case cases[] = {
        {{"--lang", "en", "--at=90", "--play-on"}, nullptr},
        {{"--lang", "de"}, "vornhaze: --lang takes ja or en, not \"de\"; see vornhaze --help\n"},
        {{"--lang="}, "vornhaze: --lang takes ja or en, not \"\"; see vornhaze --help\n"},
        {{"--at", "-5"}, "vornhaze: --at takes a whole number from 0 to 3600, not \"-5\"; see vornhaze --help\n"},
        {{"--lang"}, "vornhaze: --lang needs a value: ja or en; see vornhaze --help\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CommandLine line = readCommandLine(c.args, options);
        if (c.refusal) {
            EXPECT_EQ(line.outcome, Outcome::Refuse);
            // The whole refusal is compared, so the rule's said text appears word for word in the
            // message.
            EXPECT_EQ(line.text, c.refusal);
            continue;
        }
        EXPECT_EQ(line.outcome, Outcome::Play) << line.text;
        EXPECT_EQ(line.value("--lang"), "en");
        EXPECT_EQ(line.value("--at"), "90");
        EXPECT_TRUE(line.has("--play-on"));
        // --version is in the table but was not given, so has() is false for it.
        EXPECT_FALSE(line.has("--version"));
        EXPECT_TRUE(line.forQt.empty());
    }
    // Help is built from the table passed in: the placeholder follows the name, and the rule's
    // said text appears in parentheses.
    const std::string help = readCommandLine({"--help"}, options).text;
    EXPECT_NE(help.find("--lang LANG"), std::string::npos) << help;
    EXPECT_NE(help.find("(ja or en)"), std::string::npos) << help;
}

TEST(CommandLine, ValueRulesTakeWhatTheySayAndNothingElse) {
    struct Case {
        Accepted accepted;
        const char* said;
        std::vector<const char*> taken, refused;
    };
    // wholeNumber refuses signs, spaces, leading zeros ("017", "00") and values past its range,
    // including ones too long for an integer. seconds takes at most three decimals with digits on
    // both sides of the point and stays below 1000000. anyText refuses only the empty string.
    const Case cases[] = {
        {oneOf({"ja", "en"}), "ja or en", {"ja", "en"}, {"", "JA", "e", "jp", " ja"}},
        {oneOf({"1", "2", "3", "4"}), "1, 2, 3 or 4", {"1", "4"}, {"0", "5", "01", "1.0"}},
        {wholeNumber(0, 3600), "a whole number from 0 to 3600", {"0", "3600", "17"},
         {"", "-1", "+1", " 5", "5 ", "3601", "1e3", "99999999999999999999", "017", "00"}},
        {anyText("a file name"), "a file name", {"a", "/tmp/x y"}, {""}},
        {seconds(), "seconds, e.g. 75 or 75.5", {"0", "75", "75.5", "0.125", "999999"},
         {"", "-1", "+1", "1.", ".5", "1.2345", "1e3", " 5", "1,5", "1000000", "1.5.5"}},
    };
    for (const Case& c : cases) {
        // said is the phrase that refusals and help use for the accepted values, e.g. "ja or en".
        EXPECT_EQ(c.accepted.said, c.said);
        for (const char* v : c.taken) EXPECT_TRUE(c.accepted.takes(v)) << c.said << ": " << v;
        for (const char* v : c.refused) EXPECT_FALSE(c.accepted.takes(v)) << c.said << ": " << v;
    }
}

TEST(CommandLine, AMomentInSecondsIsReadToTheMillisecond) {
    // The fraction counts as thousandths, so "12.05" gives 12050 ms, not 12005. "999999.999" gives
    // 999999999, which still fits in a uint32_t.
    const std::pair<const char*, std::uint32_t> cases[] = {{"0", 0}, {"75", 75000}, {"75.5", 75500}, {"0.125", 125},
                                                           {"12.05", 12050}, {"999999.999", 999999999}};
    for (auto [said, ms] : cases) EXPECT_EQ(millisecondsOf(said), ms) << said;
}

}  // namespace
}  // namespace vh

#pragma once
// The program's command line, read before any window or display is needed:
// --help and --version are answered, Qt's own options go on to Qt, the
// game's options are kept with their values, and anything else is refused.
//
// The game's options are rows of one table in command_line.cpp. A row names
// the option, what it takes and its line of help; a bad value is refused by
// the same code for every row, with the values the row accepts.

#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

// The values an option takes.
struct Accepted {
    std::string said;  // for the help and for a refusal, e.g. "ja or en"
    std::function<bool(std::string_view)> takes;
};

// One of the listed words.
Accepted oneOf(std::vector<std::string> words);
// A whole number from low to high, in decimal digits alone.
Accepted wholeNumber(long long low, long long high);
// Any text that is not empty, described as said ("a file name").
Accepted anyText(std::string said);
// A moment in seconds from 0, in decimal digits with up to three after a point.
Accepted seconds();
// A date of the calendar, "2026-12-14".
Accepted calendarDay();
// The milliseconds of a moment that seconds() accepts.
std::uint32_t millisecondsOf(std::string_view seconds);

// A row of the table of the game's options.
struct Option {
    enum class Answer { None, Help, Version };
    const char* name;       // "--zoom"; also given as "--zoom=VALUE"
    const char* shortName;  // "-z", or nullptr
    const char* valueName;  // "N" in the help; nullptr for an option without a value
    Accepted accepted;      // the values of an option with a value
    const char* help;
    Answer answer = Answer::None;
    const char* needs = nullptr;  // another option without which this one means nothing
    // The value may be left out: the next argument is taken only when it
    // is no option ("--daily", "--daily 2026-12-14").
    bool valueOptional = false;
};

// The game's own options.
const std::vector<Option>& gameOptions();

struct CommandLine {
    enum class Outcome {
        Play,    // start the game
        Answer,  // print text on stdout and end with status 0
        Refuse,  // print text (one line) on stderr and end with status 2
    } outcome = Outcome::Play;
    std::string text;
    // The game's options given, by long name, with their values (empty for
    // an option that takes none); a later one wins.
    std::map<std::string, std::string, std::less<>> given;
    // The arguments for Qt, program name left out: its own options alone.
    std::vector<std::string> forQt;

    bool has(std::string_view option) const { return given.find(option) != given.end(); }
    std::optional<std::string> value(std::string_view option) const;
};

// Reads the arguments, the program name left out, against a table of options.
CommandLine readCommandLine(const std::vector<std::string>& args, const std::vector<Option>& options = gameOptions());

}  // namespace vh

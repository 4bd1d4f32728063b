#pragma once
// The replay file: text, a version line first, then the start, the events
// and the outcome (described in the README). The reader takes any bytes:
// whatever is not a whole replay of this version is an error, never a crash.

#include <cstddef>
#include <string>
#include <string_view>

#include "replay/replay.h"

namespace vh::replay {

constexpr const char* FILE_EXTENSION = ".vhr";
// No replay comes near this; anything longer is refused unread.
constexpr std::size_t MAX_FILE_BYTES = 16u << 20;

std::string toText(const Replay& replay);

enum class ReadStatus {
    Ok,
    Missing,       // no such file
    Unreadable,    // a folder, a pipe, a device, too large, or no permission
    Malformed,     // not a whole replay
    Incompatible,  // a replay of another file format, or of rules this game does not know
};

// Why a file is no replay to watch, as a kind and what it names, so that a
// window can say it in the player's language.
struct ReadProblem {
    enum Kind {
        None,
        NoSuchFile,
        NotPlainFile,
        TooLarge,      // over MAX_FILE_BYTES
        CannotRead,    // error holds errno
        Empty,
        NotReplay,     // no version line
        OtherFormat,   // named: the format line read
        OtherRules,    // named: the rules the replay names
        NotWhole,      // at line
        TooManyEvents, // at line
        EventsEndEarly,// at line
        NoEvents,
        TextAfterEnd,  // at line
    } kind = None;
    std::string named;
    std::size_t line = 0;
    int error = 0;
};
// The problem in one line of English, for stderr and the simulator.
std::string describe(const ReadProblem& problem);

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    ReadProblem why;
    std::string problem;  // describe(why) when not Ok
    Replay replay;
};

ReadResult fromText(std::string_view text);
// Checks the file's type first, so a pipe or a folder never blocks.
ReadResult readReplayFile(const std::string& path);

}  // namespace vh::replay

#pragma once
// A replay asked for on the command line (--replay FILE, --at SECONDS,
// --play-on), read and checked before any window opens or any file of the
// game is touched: a file that cannot be watched, or a moment past its end,
// is refused in one line; so is playing on from a moment after the game's end.

#include <cstdint>
#include <optional>
#include <string>

#include "replay/replay.h"
#include "ui/command_line.h"

namespace vh {

struct ReplayRequest {
    replay::Replay replay;
    std::string file;
    std::optional<std::uint32_t> at;  // milliseconds from the first event
    bool playOn = false;
};

struct ReplayAsked {
    std::optional<ReplayRequest> request;  // none when no replay was asked for
    std::string refusal;                   // one line for stderr when it cannot be watched
};

ReplayAsked replayAsked(const CommandLine& line);

}  // namespace vh

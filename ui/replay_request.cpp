#include "ui/replay_request.h"

#include <cstdio>

#include "replay/player.h"
#include "replay/replay_text.h"

namespace vh {

namespace {

std::string secondsText(std::uint32_t ms) {
    char said[32];
    std::snprintf(said, sizeof said, "%u.%03u", ms / 1000, ms % 1000);
    return said;
}

}  // namespace

ReplayAsked replayAsked(const CommandLine& line) {
    ReplayAsked asked;
    const std::optional<std::string> file = line.value("--replay");
    if (!file) return asked;
    replay::ReadResult read = replay::readReplayFile(*file);
    if (read.status != replay::ReadStatus::Ok) {
        asked.refusal = "vornhaze: cannot watch " + *file + ": " + read.problem + "\n";
        return asked;
    }
    ReplayRequest request{std::move(read.replay), *file, std::nullopt, line.has("--play-on")};
    if (const std::optional<std::string> seconds = line.value("--at")) {
        request.at = millisecondsOf(*seconds);
        const std::uint32_t length = request.replay.lengthMs();
        if (*request.at > length) {
            asked.refusal = "vornhaze: --at " + *seconds + " is past the end of " + *file + ", which lasts " +
                            secondsText(length) + " seconds\n";
            return asked;
        }
        // A game already over at that moment leaves nothing to play on.
        if (request.playOn && replay::playHeadless(request.replay, request.at).outcome) {
            asked.refusal = "vornhaze: --play-on: the game of " + *file + " is over at " + *seconds + " seconds\n";
            return asked;
        }
    }
    asked.request = std::move(request);
    return asked;
}

}  // namespace vh

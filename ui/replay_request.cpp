/*
 * Reads the file given with --replay and, when it cannot be read, sets a refusal line instead of a
 * request. --at must not lie past the replay's length, and with --play-on the moment moves to the
 * first one in play. Without --replay both fields stay empty.
 */
#include "ui/replay_request.h"

#include <cstdio>

#include "replay/player.h"
#include "replay/replay_text.h"
#include "settings/printable_path.h"

namespace vh {

namespace {

// Milliseconds as seconds with three decimals: 61005 gives "61.005".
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
    // The printable path goes only into messages; the request keeps the path as given.
    const std::string shown = printablePath(*file);
    if (read.status != replay::ReadStatus::Ok) {
        asked.refusal = "vornhaze: cannot watch " + shown + ": " + read.problem + "\n";
        return asked;
    }
    // at stays empty unless --at is given, and the watch then starts from the beginning.
    ReplayRequest request{std::move(read.replay), *file, std::nullopt, line.has("--play-on")};
    if (const std::optional<std::string> seconds = line.value("--at")) {
        request.at = millisecondsOf(*seconds);
        const std::uint32_t length = request.replay.lengthMs();
        // A moment exactly at the end passes; only one beyond it is refused.
        if (*request.at > length) {
            asked.refusal = "vornhaze: --at " + *seconds + " is past the end of " + shown + ", which lasts " +
                            secondsText(length) + " seconds\n";
            return asked;
        }
        if (request.playOn) {
            // Before the game is in play (its opening curtain), the player
            // takes it over at its first moment in play; a game already over
            // leaves nothing to play on.
            const std::optional<std::uint32_t> inPlay = replay::firstMomentInPlay(request.replay, *request.at);
            if (!inPlay) {
                asked.refusal = "vornhaze: --play-on: the game of " + shown + " is over at " + *seconds + " seconds\n";
                return asked;
            }
            // The moment becomes the first one in play, which can be later than the one asked for.
            request.at = inPlay;
        }
    }
    asked.request = std::move(request);
    return asked;
}

}  // namespace vh

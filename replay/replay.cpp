/*
 * Helpers shared by the replay reader, writer and player: the version a replay records, and the
 * ending of a finished game along with its name. They also look up rules values and their names in
 * one table, give an outcome its one-line text, and give a replay's length.
 */
#include "replay/replay.h"

namespace vh::replay {

std::string gameVersion() { return VORNHAZE_VERSION; }

Ending endingOf(const GameState& g) {
    if (g.endMode == EndMode::Stopped) return Ending::Stopped;
    // Any end other than a stop counts as capped when the score says it was capped, and as lost
    // otherwise.
    return g.score.capped ? Ending::Capped : Ending::Lost;
}

const char* endingName(Ending ending) {
    switch (ending) {
        case Ending::Lost: return "lost";
        case Ending::Stopped: return "stopped";
        case Ending::Capped: return "capped";
    }
    return "lost";
}

namespace {

struct NamedRules {
    const char* name;
    Rules rules;
};
// Every rules value a replay may name; a new mode adds its own.
constexpr NamedRules KNOWN_RULES[] = {{"ordinary", ORDINARY_RULES}};

}  // namespace

std::optional<Rules> rulesNamed(std::string_view name) {
    for (const NamedRules& r : KNOWN_RULES)
        if (name == r.name) return r.rules;
    return std::nullopt;
}

const char* nameOf(const Rules& rules) {
    for (const NamedRules& r : KNOWN_RULES)
        if (rules == r.rules) return r.name;
    return "unnamed";
}

std::string describe(const Outcome& o) {
    return std::string(endingName(o.ending)) + " score " + std::to_string(o.score) + " pieces " +
           std::to_string(o.pieces) + " longest " + std::to_string(o.longest);
}

std::uint32_t Replay::lengthMs() const {
    // An empty replay has length 0; otherwise the unsigned difference is taken, so a tick wrap
    // still gives the right span.
    return events.empty() ? 0 : events.back().tick - events.front().tick;
}

}  // namespace vh::replay

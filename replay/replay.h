#pragma once
// A replay: how a game started, every input it received and every pass of
// the main loop that fired a slot, each at its tick, and how it ended. With
// these the game plays again exactly, since the generator is the game's own
// and the clock is the only other thing it reads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_kind.h"
#include "core/game_observer.h"
#include "core/game_state.h"
#include "core/rules.h"

namespace vh::replay {

// The version of the game that recorded a replay, which it keeps for the
// record: any version that knows its rules plays it.
std::string gameVersion();

enum class Ending { Lost, Stopped, Capped };
const char* endingName(Ending ending);

// The rules a replay names, by the name it keeps them under: "ordinary".
// Nothing for a name this game does not know.
std::optional<Rules> rulesNamed(std::string_view name);
const char* nameOf(const Rules& rules);
// How a game that has ended ended: stopped by the player, capped at the
// highest score, or lost.
Ending endingOf(const GameState& game);  // "lost", "stopped", "capped"

struct Outcome {
    long long score = 0;
    long long pieces = 0;
    long long longest = 0;  // most pieces in one link
    Ending ending = Ending::Lost;
    bool operator==(const Outcome&) const = default;
};
// "lost score 1234 pieces 56 longest 7"
std::string describe(const Outcome& outcome);

// What the start of a game reads besides its inputs: the rules it plays by,
// the generator, the player's records and sound switch, and what the game
// before it left behind.
struct Start {
    std::uint64_t generator = 0;                 // the generator's state
    long long recordScore = 0, recordPieces = 0, recordLongest = 0;
    bool sound = true;                           // the sound switch
    Carryover carried;                           // from the games before it
    Rules rules = ORDINARY_RULES;
    GameKind kind = {};                          // the day's challenge, practice
    bool operator==(const Start&) const = default;
};

struct Event {
    std::uint32_t tick = 0;  // the clock, as the game read it
    Input input;
    bool operator==(const Event&) const = default;
};

// A game played on from a moment of another replay.
struct ContinuedFrom {
    std::string file;
    std::uint32_t ms = 0;  // since that replay's first event
    bool operator==(const ContinuedFrom&) const = default;
};

struct Replay {
    std::string version = gameVersion();
    Start start;
    std::vector<Event> events;  // the first is the input that started the game
    std::optional<Outcome> outcome;
    std::optional<ContinuedFrom> continuedFrom;
    bool operator==(const Replay&) const = default;

    // Milliseconds from the first event to the last.
    std::uint32_t lengthMs() const;
};

}  // namespace vh::replay

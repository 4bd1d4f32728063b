#pragma once
// One simulated game: a fresh game on the virtual platform, started
// and played by a random player whose every choice is drawn from the game's
// seed, until it ends and its closing curtain is over. The player may
// start again during the closing curtain, so a sitting holds one to three
// plays. The invariants are checked after every pass and every input.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "replay/replay.h"

namespace vh::sim {

using Ending = replay::Ending;

struct Play {
    long long score = 0;
    long long pieces = 0;
    int longest = 0;       // most pieces in one link
    int fastestDelay = 40; // lowest rise.delay reached
    Ending ending = Ending::Lost;
};

struct Sitting {
    std::vector<Play> plays;
    std::vector<std::string> broken;  // "t=<ms> <rule>: ..." the first few
    std::uint64_t passes = 0;
    std::uint64_t inputs = 0;
    int restarts = 0;  // starts during a closing curtain
    std::vector<replay::Replay> replays;  // each play's, as the window would keep it
};

// The seed of game `number` (counted from 1) of a run from `seed`.
std::uint64_t gameSeed(std::uint64_t seed, std::uint64_t number);

// Plays game `number` of the run from `seed`. With trace, every input and
// every pass is printed there.
Sitting playSitting(std::uint64_t seed, std::uint64_t number, std::FILE* trace = nullptr);

}  // namespace vh::sim

#pragma once
// The archive: what the games on the replay shelf were, without their
// events, for the ten best, the day's challenges and the statistics. It is
// read through an index file beside the replays, which is only a cache: a
// game it lacks, or whose file has changed, is read from its replay again
// (and played again headless for its links), a game whose file is gone is
// dropped, and an index missing or damaged is written anew.

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_kind.h"
#include "replay/replay.h"

namespace vh::replay {

constexpr const char* INDEX_NAME = "index.txt";
constexpr std::size_t BEST_KEPT = 10;

struct Kept {
    std::string file;   // its name in the folder
    std::string stamp;  // when it was kept, local time: "2026-12-13_09-41-07"
    Outcome outcome;
    std::uint32_t lengthMs = 0;
    GameKind kind;
    bool continued = false;    // played on from another replay
    std::vector<int> links;    // the pieces of every link it cleared, in order
    bool operator==(const Kept&) const = default;
};

// A game that may enter the ten best: played from its start, not practice.
bool countsAmongTheBest(const Kept& game);
// The higher score first; at an equal score more pieces, then the earlier.
bool better(const Kept& a, const Kept& b);
// The ten best of games that count, best first.
std::vector<Kept> tenBest(const std::vector<Kept>& games);
// The best challenge of each day played, the latest day first.
std::vector<Kept> dailyBests(const std::vector<Kept>& games);

// What a replay tells of its game, its links found by playing it again.
Kept summarize(const Replay& replay, std::string file, std::string stamp);

// Every dated game of folder, oldest first; the index is brought up to date.
std::vector<Kept> readArchive(const std::string& folder);

}  // namespace vh::replay

#pragma once
// Statistics of the games on the replay shelf, practice left out: how many,
// how long, the best and the average score by day or by week, every score in
// the order played with the best so far, and how long the links were.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "replay/archive.h"

namespace vh::replay {

enum class Period { Day, Week };

struct PeriodScores {
    std::string first;  // the period's first day, "2026-12-14" (a week starts on Monday)
    int games = 0;
    long long best = 0;
    long long average = 0;  // rounded down
};

struct Statistics {
    int games = 0;
    std::uint64_t playedMs = 0;
    long long best = 0;
    long long average = 0;
    std::vector<PeriodScores> periods;  // the earliest first
    std::vector<long long> scores;      // every game's, in the order played
    std::vector<long long> bestSoFar;   // beside each score
    std::map<int, int> links;           // pieces of a link: how many links had them
};

Statistics statisticsOf(const std::vector<Kept>& games, Period period);

}  // namespace vh::replay

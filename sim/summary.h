#pragma once
// The figures of a simulator run, gathered game by game, and the text that
// sums them up. The same seed and number of games give the same text.

#include <cstdint>
#include <string>
#include <vector>

#include "sim/sitting.h"

namespace vh::sim {

class Summary {
public:
    void add(std::uint64_t seed, std::uint64_t number, const Sitting& sitting);
    // Everything but the speed, which is the machine's and not the game's.
    std::string text() const;
    bool clean() const { return brokenGames_ == 0; }

private:
    std::uint64_t games_ = 0, passes_ = 0, inputs_ = 0, restarts_ = 0;
    std::uint64_t lost_ = 0, stopped_ = 0, capped_ = 0;
    std::vector<long long> scores_;
    int longest_ = 0;
    std::vector<std::uint64_t> playsByFastest_ = std::vector<std::uint64_t>(41);
    std::uint64_t brokenGames_ = 0;
    std::vector<std::string> brokenLines_;
};

}  // namespace vh::sim

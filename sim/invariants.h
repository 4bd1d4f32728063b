#pragma once
// What must hold between any two moments of a game: checked by the
// simulator after every pass of the main loop and every input, over two
// looks at the game, the one before and the one now.

#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"

namespace vh::sim {

// One look at the game: its state and rules, whether the main loop runs,
// and how many link searches have run so far.
struct Look {
    GameState state;
    Rules rules;
    Profile profile;
    bool inMain = false;
    std::uint64_t linkSearches = 0;
};

Look lookAt(const Game& g);

// The invariants that `now` breaks, given the look `before` it (the last
// pass or input of the same sitting), each as one line that names it.
// Empty when all hold. Both looks are taken after the sitting's first start.
std::vector<std::string> brokenInvariants(const Look& before, const Look& now);

}  // namespace vh::sim

#pragma once
// The random row that rises in from below, as a pure function of the draws
// it is given: a scripted sequence of draws gives a known row.

#include <cstdint>

#include "core/game_state.h"
#include "core/random.h"

namespace vh {

// The source of the row's randomness: each draw is 0 or 1. A coin decides
// between an empty cell (1) and a piece (0); two bits choose the piece.
class RowDraws {
public:
    virtual ~RowDraws() = default;
    virtual int coin() = 0;
    virtual int bit() = 0;
};

// The game's draws: before each one the generator is stirred with the game's
// clock at the moment of the draw; a coin is the integer part of 100 times
// the next number, modulo 2; a bit discards one number first.
class RandomDraws : public RowDraws {
public:
    RandomDraws(GameRandom& random, std::uint32_t now) : random_(random), now_(now) {}
    int coin() override;
    int bit() override;

private:
    int percent() { return static_cast<int>(100.0 * random_.Rnd()); }
    GameRandom& random_;
    std::uint32_t now_;
};


// The piece of the two bits b1 and b2.
Code pieceOf(int b1, int b2);

// Column k of the next row. A column never gets more than four empty cells
// in a row: the fifth empty draw becomes a piece.
void generateCell(Rise& rise, int k, RowDraws& draws);

// Once all five columns are drawn: a row without a piece gets one in the
// column with the longest empty run (the leftmost on ties); a row of five
// pieces loses the one in column 1, whose empty run stays 0.
void mendRow(Rise& rise, RowDraws& draws);

}  // namespace vh

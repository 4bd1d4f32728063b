#pragma once
// The game's own random generator: PCG32 (O'Neill's permuted congruential
// generator, the XSH RR variant). One seeded generator per game, so a
// headless game replays exactly from its seed and its inputs.

#include <cstdint>

namespace vh {

class GameRandom {
public:
    explicit GameRandom(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }

    // A clock reading stirred into the state. The state keeps advancing, so
    // two draws within one reading still differ.
    void Randomize(std::uint64_t reading) {
        state_ += reading;
        Next();
    }

    // Uniform in [0, 1).
    double Rnd() { return static_cast<double>(Next()) / 4294967296.0; }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((0u - rot) & 31u));
    }

    // The whole state, to start a replay exactly where a game started.
    std::uint64_t state() const { return state_; }
    void setState(std::uint64_t state) { state_ = state; }

private:
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;  // any odd constant
    std::uint64_t state_ = 0;
};

}  // namespace vh

// The next row from scripted draws, and the game's own draws as a fair coin.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/row_generation.h"
#include "core/virtual_platform.h"

namespace vh::test {
namespace {

// Hands out the given draws in turn, coins and bits alike.
class Script : public RowDraws {
public:
    explicit Script(std::vector<int> draws) : draws_(std::move(draws)) {}
    int coin() override { return next(); }
    int bit() override { return next(); }
    bool finished() const { return at_ == draws_.size(); }

private:
    int next() {
        EXPECT_LT(at_, draws_.size()) << "more draws than scripted";
        return at_ < draws_.size() ? draws_[at_++] : 0;
    }
    std::vector<int> draws_;
    std::size_t at_ = 0;
};

struct Rows {
    Rise rise;
    Array<Code, 1, COLS>& next = rise.nextRow;
    Array<std::int32_t, 1, COLS>& run = rise.emptyRun;
    Array<std::int32_t, 1, 2>& coin = rise.coin;
    Rise& build() { return rise; }
    std::vector<Code> row() const { return {next(1), next(2), next(3), next(4), next(5)}; }
    std::vector<int> runs() const { return {run(1), run(2), run(3), run(4), run(5)}; }
};

// The whole row: five cells, then the mending.
std::vector<Code> generate(Rows& rows, Script& draws) {
    for (int k = 1; k <= COLS; ++k) generateCell(rows.build(), k, draws);
    mendRow(rows.build(), draws);
    return rows.row();
}

TEST(RowGeneration, TwoBitsChooseThePiece) {
    EXPECT_EQ(pieceOf(0, 0), PIECE_BACK);
    EXPECT_EQ(pieceOf(1, 0), PIECE_SLASH);
    EXPECT_EQ(pieceOf(0, 1), PIECE_PEAK);
    EXPECT_EQ(pieceOf(1, 1), PIECE_DIP);
}

TEST(RowGeneration, ACoinOfOneIsEmptyAndZeroDrawsAPiece) {
    Rows rows;
    Script draws({1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1});
    EXPECT_EQ(generate(rows, draws), (std::vector<Code>{CELL_EMPTY, PIECE_SLASH, PIECE_PEAK, PIECE_DIP, CELL_EMPTY}));
    EXPECT_EQ(rows.runs(), (std::vector<int>{1, 0, 0, 0, 1}));
    EXPECT_EQ((std::vector<int>{rows.coin(1), rows.coin(2)}), (std::vector<int>{1, 1}));
    EXPECT_TRUE(draws.finished());
}

TEST(RowGeneration, TheFifthEmptyDrawInAColumnBecomesAPiece) {
    Rows rows;
    rows.run(2) = 4;
    Script draws({1, 0, 1});  // column 2: empty, then bits 0 and 1
    generateCell(rows.build(), 2, draws);
    EXPECT_EQ(rows.next(2), PIECE_PEAK);
    EXPECT_EQ(rows.run(2), 0);
}

TEST(RowGeneration, ARowWithoutAPieceGetsOneWhereTheEmptyRunIsLongest) {
    Rows rows;
    rows.run(1) = 2;
    rows.run(3) = 2;  // after this row: 3, 1, 3, 1, 1; the leftmost of the longest wins
    Script draws({1, 1, 1, 1, 1, 0, 0});
    EXPECT_EQ(generate(rows, draws), (std::vector<Code>{PIECE_BACK, CELL_EMPTY, CELL_EMPTY, CELL_EMPTY, CELL_EMPTY}));
    EXPECT_EQ(rows.runs(), (std::vector<int>{0, 1, 3, 1, 1}));
    EXPECT_TRUE(draws.finished());
}

TEST(RowGeneration, ARowOfFivePiecesLosesColumnOneAndItsRunStaysZero) {
    Rows rows;
    Script draws({0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0});
    EXPECT_EQ(generate(rows, draws), (std::vector<Code>{CELL_EMPTY, PIECE_BACK, PIECE_PEAK, PIECE_SLASH, PIECE_BACK}));
    EXPECT_EQ(rows.runs(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(draws.finished());
}

// The game's draws keep a fair coin's bounds even when the clock stands
// still between them, as it does within one tick: the share of ones, and
// the share of draws equal to the one before (all of them, were the
// generator started afresh from the same clock reading every time).
TEST(RowGeneration, TheGamesDrawsAreEvenAndIndependentWithinOneTick) {
    GameRandom random(42);
    RandomDraws draws(random, 777);
    constexpr int N = 100000;
    const double bound = 5 * std::sqrt(N * 0.25);  // five standard deviations
    for (bool bits : {false, true}) {
        int ones = 0, repeats = 0, last = -1;
        for (int i = 0; i < N; ++i) {
            const int d = bits ? draws.bit() : draws.coin();
            ASSERT_TRUE(d == 0 || d == 1);
            ones += d;
            repeats += d == last ? 1 : 0;
            last = d;
        }
        EXPECT_NEAR(ones, N / 2, bound) << (bits ? "bits" : "coins");
        EXPECT_NEAR(repeats, N / 2, bound) << (bits ? "bits" : "coins");
    }
}

}  // namespace
}  // namespace vh::test

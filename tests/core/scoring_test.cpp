// The points of a link and the pace of the rising rows, alone.

#include <gtest/gtest.h>

#include <string>

#include "core/scoring.h"

namespace vh {
namespace {

TEST(Scoring, ALinkOfNPiecesScoresNTimesNMinus4Hundreds) {
    EXPECT_EQ(ORDINARY_RULES.linkPoints(5), 500);
    EXPECT_EQ(ORDINARY_RULES.linkPoints(6), 1200);
    EXPECT_EQ(ORDINARY_RULES.linkPoints(10), 6000);
    EXPECT_EQ(ORDINARY_RULES.linkPoints(50), 230000);
}

struct PaceCase {
    const char* name;
    Pace before;
    int clears, panels, linked;
    Pace after;
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class PaceRules : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PaceRules, MoveOneStepAlongTheLadder) {
    const PaceCase& p = GetParam();
    EXPECT_EQ(nextPace(ORDINARY_RULES, p.before, p.clears, p.panels, p.linked), p.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaceRules,
    ::testing::Values(
        // Every fifth clear only.
        PaceCase{"NotAFifthClear", {40, 12}, 4, 20, 5, {40, 12}},
        // Five links of 5: faster, and the count drops with the delay.
        PaceCase{"SmallLinksSpeedUp", {40, 12}, 5, 25, 5, {32, 4}},
        PaceCase{"TheCountNeverGoesBelowZero", {24, 7}, 10, 50, 5, {16, 0}},
        PaceCase{"EightGoesToOne", {8, 5}, 5, 25, 5, {1, 0}},
        PaceCase{"OneIsTheFastest", {1, 1}, 5, 25, 5, {1, 1}},
        // An average of 15.5 rounds up to 16: slower.
        PaceCase{"AverageRoundsHalfUp", {32, 3}, 10, 155, 5, {40, 3}},
        PaceCase{"JustBelowHalf", {32, 3}, 10, 154, 5, {24, 0}},
        PaceCase{"OneSlowsToEightNotSixteen", {1, 0}, 5, 80, 5, {8, 0}},
        PaceCase{"FortyIsTheSlowest", {40, 0}, 5, 80, 5, {40, 0}},
        // A link of more than 9 pieces sends a fast pace back to 32 at once.
        PaceCase{"ABigLinkSlowsAtOnce", {24, 9}, 3, 30, 10, {32, 9}},
        PaceCase{"ABigLinkFromOne", {1, 0}, 3, 30, 10, {32, 0}},
        PaceCase{"ABigLinkLeavesThirtyTwo", {32, 0}, 3, 30, 10, {32, 0}},
        PaceCase{"NineIsNotBig", {24, 0}, 3, 27, 9, {24, 0}},
        // Both rules on one clear: the average first, then the big link.
        PaceCase{"BothRules", {16, 9}, 5, 25, 10, {32, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Another mode is another value: its ladder, its step and its long link.
TEST(Pace, AnotherRulesValueMovesAlongItsOwnLadder) {
    Rules rules;
    rules.paceLadder = {60, 45, 30, 20, 10, 2};
    rules.paceClears = 3;
    rules.longLink = 6;
    rules.longLinkPace = 45;
    EXPECT_EQ(nextPace(rules, {60, 20}, 3, 15, 5), (Pace{45, 5})) << "a step of 15";
    EXPECT_EQ(nextPace(rules, {10, 7}, 3, 15, 5), (Pace{2, 0})) << "the fastest rung starts afresh";
    EXPECT_EQ(nextPace(rules, {2, 1}, 3, 60, 5), (Pace{10, 1}));
    EXPECT_EQ(nextPace(rules, {20, 4}, 4, 15, 7), (Pace{45, 4})) << "a long link of 7";
    EXPECT_EQ(nextPace(rules, {60, 4}, 5, 25, 5), (Pace{60, 4})) << "not a third clear";
}

}  // namespace
}  // namespace vh

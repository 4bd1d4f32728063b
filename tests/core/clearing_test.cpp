// A found link blinks, clears and scores: the points, the all-clear bonus,
// a chain made by a dropped piece, and the hold of the labels afterwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scoring.h"
#include "support/clearing_play.h"
#include "support/play_test.h"

namespace vh::test {
namespace {

using Sound = VirtualPlatform::Sound;
using Clearing = ClearingOn<PlayTest>;

struct LinkScore {
    const char* name;
    std::vector<const char*> rows;
    int pieces, points;
};

void PrintTo(const LinkScore& c, std::ostream* os) { *os << c.name; }

class LinkScores : public Clearing, public ::testing::WithParamInterface<LinkScore> {};

TEST_P(LinkScores, AddTheirPointsWhenTheBlinkEnds) {
    const LinkScore& k = GetParam();
    // A first link of five, cleared, so that the points add to a score.
    boardWithALoosePiece(std::vector<const char*>{"vvvvv"});
    blinkToTheClear();
    ASSERT_EQ(g.state().score.total, 500);
    ASSERT_EQ(g.state().score.pieces, 5);
    platform.sounds.clear();
    boardWithALoosePiece(k.rows);
    // Ticks 0 to 149 blink; the tick that finds 150 clears.
    EXPECT_EQ(blinkToTheClear(), 151);
    EXPECT_EQ(g.state().score.total, 500 + k.points);
    EXPECT_EQ(g.state().panels.score, 500 + k.points) << "the panel shows it";
    EXPECT_EQ(g.state().score.pieces, 5 + k.pieces);
    EXPECT_EQ(g.state().labels.length, 50);
    for (int rr = 2; rr <= ROWS; ++rr)
        for (int c = 1; c <= COLS; ++c) EXPECT_EQ(g.state().board(rr, c), CELL_EMPTY);
    EXPECT_TRUE(heard("COMPLETE.WAV", SoundAction::Stop)) << "the jingle stops with the clear";
    EXPECT_EQ((std::vector<int>{g.state().jingleOn, g.state().link.pending, g.state().link.clearTick, g.state().score.clears}),
              (std::vector<int>{0, 0, 0, 2}));
    EXPECT_EQ(g.state().labels.phase, LabelPhase::Hold);
    EXPECT_FALSE(g.state().timers.on(T_CLEAR));
    EXPECT_TRUE(g.state().timers.on(T_POINTS));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkScores,
                         ::testing::Values(LinkScore{"Five", {"vvvvv"}, 5, 500},
                                           LinkScore{"Six", {"\\....", "vvvvv"}, 6, 1200},
                                           // Dips and peaks in two rows do not touch: two chains
                                           // found in one search count as one link of ten.
                                           LinkScore{"Ten", {"vvvvv", "^^^^^"}, 10, 6000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Clearing, TheLastPiecesOfTheBoardEarnTheBonus) {
    board({"vvvvv"});
    platform.sounds.clear();
    blinkToTheClear();
    EXPECT_EQ(g.state().score.total, 500 + ORDINARY_RULES.allClearBonus);
    EXPECT_EQ(g.state().panels.score, 10500);
    EXPECT_EQ((std::vector<int>{g.state().score.points, view.labelPlaces.pointsX, view.labelPlaces.pointsY, g.state().labels.length}),
              (std::vector<int>{10000, 35, 67, 100}));
    EXPECT_EQ(platform.sounds.back(), (Sound{"WAVE/BONUS.WAV", SoundAction::Play}));
    // The labels hold for 100 ticks, then stop.
    for (int i = 0; i < 100; ++i) g.fireSlot(T_POINTS);
    EXPECT_TRUE(g.state().timers.on(T_POINTS));
    g.fireSlot(T_POINTS);
    EXPECT_FALSE(g.state().timers.on(T_POINTS));
    EXPECT_EQ((std::vector<int>{g.state().score.newLongest, g.state().labels.count}), (std::vector<int>{0, 0}));
    EXPECT_EQ(g.state().labels.phase, LabelPhase::Blink);
}

TEST_F(Clearing, APieceFloatingOverTheLinkDropsInAndMakesAChain) {
    // The link: four dips along row 10 and a rising diagonal up to the
    // right edge in row 9. A dip floats over that diagonal; once it drops
    // in, row 9 is five dips. The dip comes from row 8, swapped up with Space.
    board({"....v", "vvvv/", "vvvv."});
    ASSERT_EQ(g.state().link.length, 5);
    ASSERT_EQ(g.state().link.cells(9, 5), PIECE_SLASH);
    walkCursorTo(g, 5, 8);
    g.act(Action::Swap);
    for (int i = 0; i < 5; ++i) g.fireSlot(T_SWAP);
    ASSERT_EQ(g.state().floating(9, 5), PIECE_DIP);
    ASSERT_EQ(g.state().board(8, 5), CELL_EMPTY);
    blinkToTheClear();
    EXPECT_EQ(g.state().link.dropped(9, 5), PIECE_DIP);
    EXPECT_EQ(g.state().floating(9, 5), CELL_NONE);
    EXPECT_EQ(g.state().score.total, 500);
    // Found at once: a new blink, the hold of the first labels cut short.
    EXPECT_EQ(g.state().link.length, 5);
    EXPECT_EQ(g.state().link.cause, LinkCause::Chain);
    EXPECT_TRUE(g.state().link.pending);
    EXPECT_TRUE(g.state().timers.on(T_CLEAR));
    EXPECT_FALSE(g.state().timers.on(T_POINTS));
    for (int c = 1; c <= COLS; ++c) EXPECT_EQ(g.state().link.cells(9, c), PIECE_DIP);
    blinkToTheClear();
    EXPECT_EQ(g.state().score.total, 1000 + ORDINARY_RULES.allClearBonus);
}

}  // namespace
}  // namespace vh::test

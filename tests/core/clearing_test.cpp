// A found link blinks, clears and scores: the points, the all-clear bonus,
// the cap that ends the game, a chain made by a dropped piece, and the hold
// of the labels afterwards.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/action.h"
#include "core/scoring.h"
#include "render/board_oracle.h"
#include "support/in_play.h"
#include "support/board_text.h"

namespace vh::test {
namespace {

using Sound = VirtualPlatform::Sound;

class Clearing : public BoardTest {
protected:
    Clearing() {
        soundOn(g);
        inPlay(g, platform);
    }
    void board(std::initializer_list<const char*> rows) {
        BoardTest::board(rows);
        g.checkLinks();
    }
    // The rows at the bottom and a back diagonal alone in row 1, a loose
    // piece, so that no bonus follows the clear.
    template <class Rows>
    void boardWithALoosePiece(const Rows& rows) {
        std::vector<std::string> text(ROWS - rows.size(), ".....");
        text[0] = "\\....";
        text.insert(text.end(), rows.begin(), rows.end());
        BoardTest::board(text);
        g.checkLinks();
    }
    // T_CLEAR's ticks until it hands over, or `limit` of them.
    int blinkToTheClear(int limit = 200) {
        int ticks = 0;
        while (g.state().timers.on(T_CLEAR) && g.state().link.pending && ticks < limit) {
            g.fireSlot(T_CLEAR);
            ++ticks;
        }
        return ticks;
    }
    // Whole boards played: fifty dips laid after a rise hurried with Enter, a
    // swap inside them that the search takes as one link of fifty, and its
    // clear hurried with Enter: 230 000 points and the all-clear bonus each.
    void playWholeBoards(int n) {
        static constexpr std::array<const char*, ROWS> kDips = {"vvvvv", "vvvvv", "vvvvv", "vvvvv", "vvvvv",
                                                                "vvvvv", "vvvvv", "vvvvv", "vvvvv", "vvvvv"};
        for (int i = 0; i < n; ++i) {
            playAfterARise(kDips);
            g.act(Action::Hurry);
            ASSERT_TRUE(sim::runUntil(g, [this] { return !g.state().link.pending; }, 60000));
        }
    }
    // A rise hurried with Enter and played to its end, then rows laid and a
    // swap of two dips at column 3, rows 5 and 6, played on to its search.
    template <class Rows>
    void playAfterARise(const Rows& rows) {
        g.act(Action::Hurry);
        ASSERT_TRUE(sim::runUntil(g, [this] { return g.state().timers.on(T_RISE) && g.state().rise.count != g.state().rise.delay; },
                                  60000));
        BoardTest::board(rows);
        walkCursorTo(g, 3, 5);
        g.act(Action::Swap);
        ASSERT_TRUE(sim::runUntil(g, [this] { return g.state().link.clearTick > 0; }, 60000));
    }
    bool heard(const std::string& file, SoundAction action) const {
        for (const Sound& s : platform.sounds)
            if (s == Sound{"WAVE/" + file, action}) return true;
        return false;
    }
};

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

TEST_F(Clearing, ReachingTheCapEndsTheGameAsLostWithTheCappedMessage) {
    constexpr int kBoard = ORDINARY_RULES.linkPoints(5 * ROWS) + ORDINARY_RULES.allClearBonus;
    constexpr int kBoards = ORDINARY_RULES.scoreCap / kBoard;
    playWholeBoards(kBoards);
    ASSERT_EQ(g.state().score.total, kBoards * kBoard);
    // Nine rows of dips, a link of 45 that passes the cap, and a dip alone in
    // the top row that touches nothing, so no bonus follows.
    static constexpr std::array<const char*, ROWS> kPastTheCap = {"..v..", "vvvvv", "vvvvv", "vvvvv", "vvvvv",
                                                                  "vvvvv", "vvvvv", "vvvvv", "vvvvv", "vvvvv"};
    playAfterARise(kPastTheCap);
    ASSERT_EQ(g.state().link.length, 45);
    ASSERT_GT(g.state().score.total + g.state().score.points, ORDINARY_RULES.scoreCap);
    g.act(Action::Hurry);  // the link clears on its next tick
    ASSERT_TRUE(sim::runUntil(g, [this] { return g.state().phase != Phase::Playing; }, 10000));
    EXPECT_EQ(g.state().score.total, 0) << "the game ended and its score went to the records";
    EXPECT_EQ(g.profile().records(1).text(), "9999900   ");
    EXPECT_EQ(g.state().phase, Phase::Closing);
    EXPECT_EQ(g.state().board(1, 3), PIECE_DIP) << "the loose dip stayed";
    EXPECT_EQ((std::vector<int>{g.state().score.capped, g.state().score.clears}), (std::vector<int>{1, kBoards}))
        << "the capping clear is not counted";
    // The closing curtain ends on the capped message.
    sim::runUntil(g, [this] { return !g.inMainLoop(); }, 10000);
    ASSERT_FALSE(g.inMainLoop());
    Surface bottom(125, 15);
    blit(bottom, 0, 0, 125, 15, view.screen, 0, 135, Rop::Copy);
    EXPECT_TRUE(sameImage(bottom, pic(pic::CAPPED_STRIP)));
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

TEST_F(Clearing, TheBlinkShowsThePiecesOnOddTicksAndEmptyCellsOnEven) {
    board({"vvvvv"});
    g.fireSlot(T_CLEAR);  // tick 0
    Surface want(125, 150);
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c) put(want, pic(CELL_EMPTY), (c - 1) * 25, (r - 1) * 15);
    andWith(want, pic(0), 50, 60, 25, 30);
    EXPECT_TRUE(sameImage(view.screen, want));
    g.fireSlot(T_CLEAR);  // tick 1: the dips, the large sparkle in column 1
    for (int c = 1; c <= COLS; ++c) andWith(want, pic(PIECE_DIP), (c - 1) * 25, 135, 25, 15);
    andWith(want, pic(pic::LARGE_SPARKLE), 0, 135, 25, 15);
    // The labels float over the board too; compare the bottom row only.
    for (int y = 135; y < 150; ++y)
        for (int x = 0; x < 125; ++x) EXPECT_EQ(view.screen.pixel(x, y), want.pixel(x, y)) << x << ", " << y;
}

}  // namespace
}  // namespace vh::test

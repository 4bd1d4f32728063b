// Link detection: small boards with known answers, the search against its
// literal cell-by-cell reference on many random boards, and what a found
// link does to the game.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/link_search.h"
#include "reference/link_search_literal.h"
#include "core/game.h"
#include "core/virtual_platform.h"
#include "support/board_text.h"
#include "support/in_play.h"

namespace vh::test {
namespace {

struct LinkCase {
    const char* name;
    std::vector<const char*> board;  // the bottom rows
    std::vector<const char*> link;   // the same rows, linked pieces only
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkBoards : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkBoards, KeepExactlyThePiecesOnAChainFromEdgeToEdge) {
    const LinkCase& k = GetParam();
    BoardCells board;
    BoardGrid<Code> expected;
    setBoard(board, k.board);
    setBoard(expected, k.link);
    BoardGrid<Code> work, link;
    EndsGrid<Code> ends;
    const int n = findLinks(board, work, link, ends);
    EXPECT_EQ(boardText(link), boardText(expected));
    int pieces = 0;
    for (int rr = 1; rr <= ROWS; ++rr)
        for (int c = 1; c <= COLS; ++c) pieces += isPiece(expected(rr, c)) ? 1 : 0;
    EXPECT_EQ(n, pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkBoards,
    ::testing::Values(
        // Dips meet at their top corners, peaks at their bottom corners.
        LinkCase{"FiveDips", {"vvvvv"}, {"vvvvv"}},
        LinkCase{"FivePeaks", {"^^^^^"}, {"^^^^^"}},
        // A falling diagonal and a rising one touch at their shared bottom
        // corner; a falling diagonal and a dip do not touch.
        LinkCase{"ZigZag", {"\\/\\/\\"}, {"\\/\\/\\"}},
        LinkCase{"FallingThenDipDoNotTouch", {"\\v\\/\\"}, {"....."}},
        // Four pieces closed on themselves keep every end joined but lead
        // to no edge.
        LinkCase{"ClosedDiamond", {"./\\..", ".\\/.."}, {".....", "....."}},
        LinkCase{"DiamondAboveALink", {"./\\..", ".\\/..", ".....", "vvvvv"}, {".....", ".....", ".....", "vvvvv"}},
        // Touching a link, the loop leads to both edges and is kept with it.
        LinkCase{"DiamondOnALink", {"./\\..", ".\\/..", "vvvvv"}, {"./\\..", ".\\/..", "vvvvv"}},
        // Right ends meeting in column 3 turn the chain back, left ends
        // meeting there turn it forward again.
        LinkCase{"TurnsBackThroughAColumn", {"vv\\..", "../..", "..\\/\\"}, {"vv\\..", "../..", "..\\/\\"}},
        LinkCase{"NeverReachesColumnFive", {"vvvv."}, {"....."}},
        // A branch that leads back to the left edge only is not part of it.
        LinkCase{"DeadBranchIsDropped", {"v....", "^^^^^"}, {".....", "^^^^^"}},
        LinkCase{"EmptyBoard", {"....."}, {"....."}}),
    [](const auto& info) { return std::string(info.param.name); });

// A random board: each cell a piece with probability `density`.
BoardCells randomBoard(std::mt19937& random, double density) {
    BoardCells b;
    b.fill(CELL_EMPTY);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::uniform_int_distribution<int> piece(0, 3);
    static constexpr Code pieces[4] = {PIECE_BACK, PIECE_SLASH, PIECE_PEAK, PIECE_DIP};
    for (int r = 1; r <= ROWS; ++r)
        for (int c = 1; c <= COLS; ++c)
            if (u(random) < density) b(r, c) = pieces[piece(random)];
    return b;
}

TEST(LinkSearch, AgreesWithTheLiteralWalksOnRandomBoards) {
    std::mt19937 random(20261213);
    int boardsWithLinks = 0;
    for (int i = 0; i < 5000; ++i) {
        const BoardCells board = randomBoard(random, 0.4 + 0.6 * (i % 7) / 6.0);
        BoardGrid<Code> work, link, workRef, linkRef;
        EndsGrid<Code> ends, endsRef, workEnds;
        CornerList queue, visited;
        const int n = findLinks(board, work, link, ends);
        const int nRef = findLinksLiteral(board, workRef, linkRef, endsRef, workEnds, queue, visited);
        ASSERT_EQ(n, nRef) << boardText(board);
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) {
                ASSERT_EQ(work(r, c), workRef(r, c)) << "the pieces left after the sweeps\n" << boardText(board);
                ASSERT_EQ(link(r, c), linkRef(r, c)) << boardText(board);
                ASSERT_EQ(ends(1, r, c), endsRef(1, r, c)) << boardText(board);
                ASSERT_EQ(ends(2, r, c), endsRef(2, r, c)) << boardText(board);
            }
        boardsWithLinks += n > 0 ? 1 : 0;
    }
    EXPECT_GT(boardsWithLinks, 500) << "the random boards must exercise the walks";
}

TEST(LinkSearch, EveryKeptPieceIsOnTheBoardWithBothEndsJoined) {
    std::mt19937 random(7);
    for (int i = 0; i < 5000; ++i) {
        const BoardCells board = randomBoard(random, 0.5 + 0.5 * (i % 5) / 4.0);
        BoardGrid<Code> work, link;
        EndsGrid<Code> ends;
        findLinks(board, work, link, ends);
        // How many kept ends lie at each corner.
        std::vector<int> atCorner(700, 0);
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c)
                if (isPiece(link(r, c))) {
                    ++atCorner[static_cast<std::size_t>(ends(1, r, c))];
                    ++atCorner[static_cast<std::size_t>(ends(2, r, c))];
                }
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) {
                const Code v = link(r, c);
                ASSERT_EQ(ends(1, r, c) != 0, isPiece(v)) << boardText(board);
                ASSERT_EQ(ends(2, r, c) != 0, isPiece(v)) << boardText(board);
                if (!isPiece(v)) continue;
                ASSERT_EQ(v, board(r, c));
                ASSERT_EQ(ends(1, r, c), leftEnd(v, r, c));
                ASSERT_EQ(ends(2, r, c), rightEnd(v, r, c));
                for (Code e : {ends(1, r, c), ends(2, r, c)})
                    ASSERT_TRUE(onLeftEdge(e) || onRightEdge(e) || atCorner[static_cast<std::size_t>(e)] >= 2)
                        << "a loose end at " << e << " in\n" << boardText(board);
            }
    }
}

// What a search that finds a link, or none, does to the game.
class CheckLinks : public ::testing::Test {
protected:
    CheckLinks() {
        soundOn(g, platform);
        g.board.fill(CELL_EMPTY);
        platform.now = 1000;
    }
    VirtualPlatform platform;
    Game g{platform};
};

TEST_F(CheckLinks, NoLinkClearsThePendingFlagAndIsSilent) {
    setBoard(g.board, {"vvvv.", "^^^^."});
    g.link.cause = LinkCause::NewRow;
    g.link.pending = true;
    g.checkLinks();
    EXPECT_EQ(g.link.length, 0);
    EXPECT_FALSE(g.link.pending);
    EXPECT_EQ(g.link.cause, LinkCause::Swap);
    EXPECT_FALSE(g.timers.on(T_CLEAR));
    EXPECT_TRUE(platform.sounds.empty());
}

TEST_F(CheckLinks, ALinkArmsTheClearStartsTheJingleAndSetsTheLongest) {
    setBoard(g.board, {"vvvvv"});
    g.timers.on(T_POINTS) = true;
    g.rise.scrolling = true;
    g.labels.count = 12;
    g.checkLinks();
    EXPECT_EQ(g.link.length, 5);
    EXPECT_EQ((std::vector<int>{g.score.longest, g.score.newLongest, g.link.pending, g.rise.scrolling, g.labels.count}),
              (std::vector<int>{5, 1, 1, 0, 0}));
    EXPECT_TRUE(g.timers.on(T_CLEAR));
    EXPECT_EQ(g.timers.last(T_CLEAR), 1000u);
    EXPECT_FALSE(g.timers.on(T_POINTS));
    EXPECT_EQ(g.score.points, 500);
    EXPECT_EQ(platform.sounds, (std::vector<VirtualPlatform::Sound>{{"/game/WAVE/COMPLETE.WAV", SoundAction::Play}}));
    EXPECT_TRUE(g.jingleOn);
}

TEST_F(CheckLinks, ALinkFoundWhileAnotherBlinksGrowsItAndTheBlinkGoesOn) {
    setBoard(g.board, {"vvvvv"});
    g.checkLinks();
    g.link.clearTick = 40;
    g.score.longest = 9;
    g.score.newLongest = false;
    platform.sounds.clear();
    g.board(9, 1) = PIECE_BACK;  // from the left edge down to where the first two dips meet
    g.checkLinks();
    EXPECT_EQ(g.link.length, 6);
    EXPECT_EQ(g.link.clearTick, 40);
    EXPECT_EQ(g.score.longest, 9);
    EXPECT_FALSE(g.score.newLongest);
    EXPECT_TRUE(platform.sounds.empty()) << "the jingle sounds already";
}

}  // namespace
}  // namespace vh::test

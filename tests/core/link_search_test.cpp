// Link detection: small boards with known answers, the search against its
// literal cell-by-cell reference on many random boards, and what a found
// link does to the game.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/link_search.h"
#include "reference/link_search_literal.h"
#include "core/game.h"
#include "core/action.h"
#include "core/virtual_platform.h"
#include "render/virtual_screen.h"
#include "session/session.h"
#include "support/board_text.h"
#include "support/in_play.h"
#include "support/link_at_cursor.h"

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

// What a search that finds a link, or none, does to the game, reached by play.
class CheckLinks : public ::testing::Test {
protected:
    CheckLinks() {
        soundOn(g);
        inPlay(g, platform);
    }
    bool playUntil(const std::function<bool()>& done) { return sim::runUntil(g, done, 60000); }

    VirtualDesk platform;
    Session session{platform, platform};
    Game& g = session.game;
};

TEST_F(CheckLinks, ARowThatMakesNoLinkClearsThePendingFlagAndIsSilent) {
    // Dips touch only the corners above them: the new row below cannot join them.
    setBoard(g, {"vvvv.", "....."});
    g.act(Action::Hurry);  // the next rise starts now
    ASSERT_TRUE(playUntil([this] { return g.state().timers.on(T_BLINK); }));
    platform.sounds.clear();
    const std::uint64_t searches = g.linkSearches();
    // The row blink's last tick searches, the new row its cause.
    ASSERT_TRUE(playUntil([this] { return g.state().timers.on(T_RISE); }));
    EXPECT_EQ(g.linkSearches(), searches + 1);
    EXPECT_EQ(g.state().link.length, 0);
    EXPECT_FALSE(g.state().link.pending);
    EXPECT_EQ(g.state().link.cause, LinkCause::Swap);
    EXPECT_FALSE(g.state().timers.on(T_CLEAR));
    EXPECT_TRUE(platform.sounds.empty());
}

// A back diagonal leaning from the left edge onto row 6 makes the link at the
// cursor one of six.
constexpr std::array<const char*, 6> kSixAtTheCursor = {"\\.v..", "vv\\vv", ".....", ".....", ".....", "....."};

TEST_F(CheckLinks, ALinkArmsTheClearStartsTheJingleAndSetsTheLongest) {
    // A first link of five, cleared at once; Enter again hurries the next
    // rise, which scrolls while the labels of the first link's points hold.
    swapIntoALinkAtTheStart(g);
    g.act(Action::Hurry);
    ASSERT_TRUE(playUntil([this] { return !g.state().link.pending; }));
    g.act(Action::Hurry);
    ASSERT_TRUE(playUntil([this] { return g.state().rise.scrolling && g.state().labels.count > 0; }));
    ASSERT_TRUE(g.state().timers.on(T_POINTS));
    ASSERT_EQ(g.state().score.longest, 5);
    setBoard(g, kSixAtTheCursor);
    walkCursorTo(g, 3, 5);
    g.act(Action::Swap);
    platform.sounds.clear();
    ASSERT_TRUE(playUntil([this] { return g.state().link.pending; }));
    EXPECT_EQ(g.state().link.length, 6);
    EXPECT_EQ((std::vector<int>{g.state().score.longest, g.state().score.newLongest, g.state().link.pending, g.state().rise.scrolling, g.state().labels.count}),
              (std::vector<int>{6, 1, 1, 0, 0}));
    EXPECT_TRUE(g.state().timers.on(T_CLEAR));
    EXPECT_EQ(g.state().timers.last(T_CLEAR), g.state().timers.last(T_SWAP)) << "armed by the swap's last frame";
    EXPECT_FALSE(g.state().timers.on(T_POINTS));
    EXPECT_EQ(g.state().score.points, 1200);
    EXPECT_EQ(platform.sounds, (std::vector<VirtualPlatform::Sound>{{"WAVE/COMPLETE.WAV", SoundAction::Play}}));
    EXPECT_TRUE(g.state().jingleOn);
}

TEST_F(CheckLinks, ALinkFoundWhileAnotherBlinksGrowsItAndTheBlinkGoesOn) {
    // A first link of ten, dips and peaks, its labels held to their end: the
    // longest is ten and no longer new.
    setBoard(g, {"..v..", "vv\\vv", "^^^^^", ".....", ".....", "....."});
    walkCursorTo(g, 3, 5);
    g.act(Action::Swap);
    ASSERT_TRUE(playUntil([this] { return g.state().link.pending; }));
    ASSERT_EQ(g.state().link.length, 10);
    ASSERT_TRUE(playUntil([this] { return !g.state().link.pending; }));
    ASSERT_TRUE(playUntil([this] { return !g.state().timers.on(T_POINTS) && g.state().timers.on(T_RISE); }));
    ASSERT_EQ((std::vector<int>{g.state().score.longest, g.state().score.newLongest}), (std::vector<int>{10, 0}));
    // A link of five, and a back diagonal in row 4 that Space brings down
    // onto its left end while it blinks.
    setBoard(g, {"\\....", "..v..", "vv\\vv", ".....", ".....", ".....", "....."});
    walkCursorTo(g, 3, 5);
    g.act(Action::Swap);
    ASSERT_TRUE(playUntil([this] { return g.state().link.pending && g.state().link.clearTick >= 40; }));
    ASSERT_EQ(g.state().link.length, 5);
    walkCursorTo(g, 1, 4);
    platform.sounds.clear();
    g.act(Action::Swap);
    const std::uint64_t searches = g.linkSearches();
    ASSERT_TRUE(playUntil([this, searches] { return g.linkSearches() > searches; }));
    EXPECT_EQ(g.state().link.length, 6);
    EXPECT_GE(g.state().link.clearTick, 40) << "the blink goes on from where it was";
    EXPECT_TRUE(g.state().link.pending);
    EXPECT_EQ(g.state().score.longest, 10);
    EXPECT_FALSE(g.state().score.newLongest);
    EXPECT_TRUE(platform.sounds.empty()) << "the jingle sounds already";
}

}  // namespace
}  // namespace vh::test

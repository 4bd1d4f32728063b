// The floating labels: their points and places for the three causes, and
// their drawing, colours and rise on the back screen. Every link is made by
// play: a board laid out from text, Space at the cursor, the clock run on.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/decimal.h"
#include "render/label_places.h"
#include "render/board_oracle.h"
#include "support/in_play.h"
#include "support/link_at_cursor.h"

namespace vh::test {
namespace {

TEST(Halves, GoToTheEvenNeighbour) {
    const struct {
        int twice, whole;
    } cases[] = {{31, 16}, {81, 40}, {131, 66}, {65, 32}, {195, 98}, {92, 46},
                 {0, 0},   {1, 0},   {3, 2},    {-1, 0},  {-3, -2}};
    for (const auto& k : cases) EXPECT_EQ(halveToEven(k.twice), k.whole) << k.twice << " / 2";
}

// Which dropped piece a chain's labels start from: the last one, columns
// outer and rows inner, whose code the link also holds.
TEST(ChainCell, IsTheLastDroppedPieceTheLinkAlsoHolds) {
    struct Drop {
        int r, c;
        Code v;
    };
    const struct {
        const char* what;
        std::vector<Drop> dropped;
        LabelCell at;
    } cases[] = {
        // (3, 4) comes after (7, 2); no dip is linked
        {"last qualifying cell",
         {{7, 2, PIECE_BACK}, {3, 4, PIECE_BACK}, {2, 5, PIECE_DIP}, {8, 3, CELL_EMPTY}},
         {4, 3}},
        {"qualifying cell in row 10", {{10, 2, PIECE_SLASH}}, {2, 10}},
        {"nothing qualifies", {{4, 4, PIECE_PEAK}}, {NO_CELL, NO_CELL}},
    };
    for (const auto& k : cases) {
        BoardGrid<Code> link, dropped;
        link.fill(CELL_NONE);
        link(5, 1) = PIECE_BACK;
        link(6, 2) = PIECE_SLASH;
        dropped.fill(CELL_NONE);
        for (const Drop& d : k.dropped) dropped(d.r, d.c) = d.v;
        const LabelCell at = lastDroppedMatch(link, dropped);
        EXPECT_EQ((std::vector<int>{at.col, at.row}), (std::vector<int>{k.at.col, k.at.row})) << k.what;
    }
}

struct Places {
    int px, py, cx, cy;
    bool operator==(const Places&) const = default;
};

void PrintTo(const Places& p, std::ostream* os) {
    *os << "(" << p.px << ", " << p.py << ", " << p.cx << ", " << p.cy << ")";
}

class LinkLabels : public BoardTest {
protected:
    LinkLabels() {
        g.rng.Seed(1);  // the rows the rise builds are the same on every run
        inPlay(g, platform);
    }
    Places places() const { return {view.labelPlaces.pointsX, view.labelPlaces.pointsY, view.labelPlaces.countX, view.labelPlaces.countY}; }
    // Space at (col, row), played on until the swap's search has run.
    void swapAt(int col, int row) {
        walkCursorTo(g, col, row);
        g.act(Action::Swap);
        EXPECT_TRUE(sim::runUntil(g, [this] { return !g.state().swap.active; }, 10000));
    }
    // The next row blinks in: the board is laid out over it, then its blink
    // ends with the search.
    void aNewRowBlinksIn(std::initializer_list<const char*> rows) {
        playOnUntil([this] { return g.state().timers.on(T_BLINK); });
        board(rows);
        playOnUntil([this] { return !g.state().timers.on(T_BLINK); });
        EXPECT_EQ(g.state().link.cause, LinkCause::NewRow);
    }
};

struct SwapCase {
    int linked, col, row;
    int points;
    Places at;
};

void PrintTo(const SwapCase& k, std::ostream* os) {
    *os << k.linked << " pieces, column " << k.col << " row " << k.row;
}

class AfterASwap : public LinkLabels, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(AfterASwap, TheLabelsStartFromTheCursorsUpperCell) {
    const SwapCase& k = GetParam();
    const LinkAtCursor laid(k.col, k.row, k.linked);
    board(laid.rows());
    walkCursorTo(g, k.col, k.row);
    ASSERT_TRUE(swapIntoALink(g));
    ASSERT_EQ(g.state().link.length, k.linked);
    ASSERT_EQ(g.state().link.cause, LinkCause::Swap);
    EXPECT_EQ(places(), k.at);
    EXPECT_EQ(g.state().score.points, k.points);
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterASwap,
                         ::testing::Values(SwapCase{5, 3, 5, 500, {46, 45, 57, 61}},
                                           // 1200 across the columns: flush left, centred, flush right
                                           SwapCase{6, 1, 5, 1200, {0, 45, 16, 61}},
                                           SwapCase{6, 2, 5, 1200, {16, 45, 32, 61}},
                                           SwapCase{6, 3, 5, 1200, {40, 45, 56, 61}},
                                           SwapCase{6, 4, 5, 1200, {66, 45, 82, 61}},
                                           SwapCase{6, 5, 5, 1200, {81, 45, 98, 61}},
                                           // under the cursor in rows 1 to 3, a row above it from row 4
                                           SwapCase{6, 3, 1, 1200, {40, 30, 56, 46}},
                                           SwapCase{6, 3, 3, 1200, {40, 60, 56, 76}},
                                           SwapCase{6, 3, 4, 1200, {40, 30, 56, 46}},
                                           SwapCase{6, 3, 9, 1200, {40, 105, 56, 121}},
                                           // a two-digit count starts 11 pixels right of its points
                                           SwapCase{10, 1, 5, 6000, {0, 45, 11, 61}},
                                           SwapCase{50, 5, 5, 230000, {59, 45, 81, 61}}));

TEST_F(LinkLabels, AfterANewRowFromTheFirstLinkedColumnOfRowTen) {
    // Row 9's back diagonal is linked, but row 10's first linked cell is in column 3.
    aNewRowBlinksIn({"\\^^.^", "..vv."});
    ASSERT_EQ(g.state().link.length, 6);
    EXPECT_EQ(places(), (Places{40, 120, 56, 136}));
}

TEST_F(LinkLabels, AfterANewRowWithNoLinkedCellInRowTenTheColumnStays) {
    board(LinkAtCursor(3, 5, 5).rows());
    ASSERT_TRUE(swapIntoALink(g));
    ASSERT_EQ(places(), (Places{46, 45, 57, 61}));
    ASSERT_TRUE(playedToItsClear(g));  // the diagonal stays: no bonus moves the labels
    aNewRowBlinksIn({"^....", "vvvvv", "....."});
    ASSERT_EQ(g.state().link.length, 6);
    EXPECT_EQ(places(), (Places{46, 120, 62, 136}));
}

TEST_F(LinkLabels, AChainStartsFromTheLastDroppedPieceThatTheLinkAlsoHolds) {
    // Space at (5, 9) links row 10's peaks; a second Space at (2, 9) floats
    // row 9's dip over the link, and once it drops in, row 9's peaks and
    // diagonal link along its top edge.
    board({"^v^^^", "^^^^/"});
    swapAt(5, 9);
    ASSERT_EQ(g.state().link.length, 5);
    ASSERT_EQ(places(), (Places{92, 105, 103, 121}));
    swapAt(2, 9);
    ASSERT_EQ(g.state().floating(10, 2), PIECE_DIP);
    ASSERT_TRUE(playedToItsClear(g));
    ASSERT_TRUE(g.state().link.pending);
    ASSERT_EQ(g.state().link.cause, LinkCause::Chain);
    ASSERT_EQ(g.state().link.length, 5);
    EXPECT_EQ(g.state().link.dropped(10, 2), PIECE_DIP);
    // From column 2; row 10 keeps the height the labels had risen to.
    EXPECT_EQ(places(), (Places{21, 74, 32, 90}));
}

TEST_F(LinkLabels, SamePointsKeepThePlacesAndMorePiecesPlaceThemAgain) {
    // Space at (3, 5) links row 6 and the peak beside the cursor: 1200. Space
    // at (1, 9) links row 9 as well.
    board({".....", ".....", ".....", ".....", "^.v..", "vv\\vv", ".....", ".....", "\\vvvv", "v...."});
    swapAt(3, 5);
    ASSERT_EQ(places(), (Places{40, 45, 56, 61}));
    playOnUntil([this] { return view.labelPlaces.pointsY < 45; });  // risen meanwhile
    const std::uint64_t searches = g.linkSearches();
    swapAt(5, 1);  // two empty cells: the same link
    ASSERT_EQ(g.linkSearches(), searches + 1);
    ASSERT_EQ(g.state().link.length, 6);
    const int y = view.labelPlaces.pointsY;
    EXPECT_LT(y, 45);
    EXPECT_EQ(places(), (Places{40, y, 56, y + 16}));

    swapAt(1, 9);  // eleven pieces: 7700
    ASSERT_EQ(g.state().link.length, 11);
    EXPECT_EQ(places(), (Places{0, 105, 11, 121}));
}

// The labels on the back screen, one step of the link's blink or hold at a
// time, each step its slot firing: what the frame of that step draws over
// the board, and how far the step moves them on.
class DrawLabels : public LinkLabels {
protected:
    static constexpr int RED = 16, BLUE = 17;

    // The back screen composed without labels and the labels expected put on
    // it where the game has placed them; then the labels drawn.
    ::testing::AssertionResult drawn(const std::string& points, const std::string& count, int countStrip) {
        view.composeBackground();
        Surface e = view.backScreen;
        if (!points.empty()) number(e, points, view.labelPlaces.pointsX, view.labelPlaces.pointsY, RED);
        if (!count.empty()) number(e, count, view.labelPlaces.countX, view.labelPlaces.countY, countStrip);
        view.drawLabels();
        return sameImage(view.backScreen, e);
    }
    // The slot fired once; how far the labels rose with it.
    int risenBy(int slot) {
        const int y = view.labelPlaces.pointsY, cy = view.labelPlaces.countY;
        g.fireSlot(slot);
        EXPECT_EQ(view.labelPlaces.countY - cy, view.labelPlaces.pointsY - y) << "the count rises with the points";
        return y - view.labelPlaces.pointsY;
    }
    // A key that draws a frame of the labels without moving them on.
    void heldFrame() {
        const Places before = places();
        platform.shown.clear();
        g.act(Action::MoveLeft);
        ASSERT_FALSE(platform.shown.empty());
        EXPECT_EQ(platform.shown.back(), &view.screen);
        EXPECT_EQ(places(), before);
    }
};

TEST_F(DrawLabels, ALinksBlinkAndHoldShowItsPointsInRedAndRiseEveryFifthTick) {
    board(LinkAtCursor(3, 5, 10).rows());
    ASSERT_TRUE(swapIntoALink(g));
    ASSERT_EQ(g.state().link.clearTick, 0);
    ASSERT_TRUE(g.state().score.newLongest);  // the game's first link: its count in red too
    for (int tick = 0; tick < g.rules().linkBlinkTicks; ++tick) {
        ASSERT_EQ(g.state().link.clearTick, tick);
        if (tick == 0)
            EXPECT_TRUE(drawn("", "", RED)) << "tick 0 draws no labels";
        else
            EXPECT_TRUE(drawn("6000", "10", RED)) << "tick " << tick;
        if (tick == 10) heldFrame();
        EXPECT_EQ(risenBy(T_CLEAR), tick != 0 && tick % 5 == 0 ? 1 : 0) << "tick " << tick;
    }
    EXPECT_TRUE(drawn("6000", "10", RED));
    g.fireSlot(T_CLEAR);  // the clear
    ASSERT_EQ(g.state().labels.phase, LabelPhase::Hold);
    ASSERT_EQ(g.state().link.length, 0) << "no chain";

    // The hold shows the count the labels were placed with.
    for (int tick = g.rules().linkBlinkTicks; g.state().timers.on(T_POINTS); ++tick) {
        ASSERT_EQ(g.state().labels.tick, tick);
        EXPECT_TRUE(drawn("6000", "10", RED)) << "hold, tick " << tick;
        if (tick == 160) heldFrame();
        if (g.state().labels.count == g.state().labels.length) break;
        EXPECT_EQ(risenBy(T_POINTS), (tick + 1) % 5 == 0 ? 1 : 0) << "hold, tick " << tick;
    }
    g.fireSlot(T_POINTS);  // the hold's last frame shows no labels
    EXPECT_FALSE(g.state().timers.on(T_POINTS));
    EXPECT_TRUE(drawn("", "", RED));
}

TEST_F(DrawLabels, ALinkNoLongerThanTheLongestCountsInBlue) {
    // The link of six at (3, 5), then one of five at (1, 9).
    board({".....", ".....", ".....", ".....", "^.v..", "vv\\vv", ".....", ".....", "\\vvvv", "v...."});
    ASSERT_TRUE(swapIntoALink(g));
    ASSERT_TRUE(playedToItsClear(g));
    playOnUntil([this] { return !g.state().timers.on(T_POINTS); });
    walkCursorTo(g, 1, 9);
    ASSERT_TRUE(swapIntoALink(g));
    ASSERT_EQ(g.state().link.length, 5);
    ASSERT_FALSE(g.state().score.newLongest);
    for (int i = 0; i < 3; ++i) g.fireSlot(T_CLEAR);
    EXPECT_TRUE(drawn("500", "5", BLUE));
    while (g.state().link.clearTick != g.rules().linkBlinkTicks) g.fireSlot(T_CLEAR);
    g.fireSlot(T_CLEAR);  // the clear
    ASSERT_EQ(g.state().labels.phase, LabelPhase::Hold);
    g.fireSlot(T_POINTS);
    EXPECT_TRUE(drawn("500", "5", BLUE));
}

TEST_F(DrawLabels, TheAllClearBonusStandsAlone) {
    // Space at (3, 5) links every piece on the board.
    board({"..v..", "vv.vv", ".....", ".....", ".....", "....."});
    ASSERT_TRUE(swapIntoALink(g));
    ASSERT_TRUE(playedToItsClear(g));
    EXPECT_EQ(g.state().score.points, 10000);
    EXPECT_EQ((std::vector<int>{view.labelPlaces.pointsX, view.labelPlaces.pointsY}), (std::vector<int>{35, 67}));
    EXPECT_TRUE(drawn("10000", "", RED));
    g.fireSlot(T_POINTS);
    EXPECT_TRUE(drawn("10000", "", RED));
}

TEST_F(DrawLabels, LabelsRisenPastTheTopEdgeAreCut) {
    // A link at the top: its labels start at y 30 and rise out of the board
    // during the hold.
    board(LinkAtCursor(3, 1, 6).rows());
    walkCursorTo(g, 3, 1);
    ASSERT_TRUE(swapIntoALink(g));
    ASSERT_EQ(places(), (Places{40, 30, 56, 46}));
    ASSERT_TRUE(playedToItsClear(g));
    while (view.labelPlaces.pointsY > -9) g.fireSlot(T_POINTS);
    ASSERT_TRUE(g.state().timers.on(T_POINTS));
    EXPECT_TRUE(drawn("1200", "6", RED));
}

}  // namespace
}  // namespace vh::test

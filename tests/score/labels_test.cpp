// The floating labels: their points and places for the three causes, and
// their drawing, colours and rise on the back screen.

#include <gtest/gtest.h>

#include <vector>

#include "render/board_oracle.h"
#include "core/decimal.h"

namespace vh::test {
namespace {

TEST(Halves, GoToTheEvenNeighbour) {
    const struct {
        int twice, whole;
    } cases[] = {{31, 16}, {81, 40}, {131, 66}, {65, 32}, {195, 98}, {92, 46}, {0, 0}, {1, 0}, {3, 2}, {-1, 0}, {-3, -2}};
    for (const auto& k : cases) EXPECT_EQ(halveToEven(k.twice), k.whole) << k.twice << " / 2";
}

class PlaceLabelsTest : public BoardTest {
protected:
    struct Places {
        int px, py, cx, cy;
        bool operator==(const Places&) const = default;
    };
    Places places() const { return {g.POINTS_X, g.POINTS_Y, g.COUNT_X, g.COUNT_Y}; }

    Places afterSwap(int linked, int col, int row) {
        g.LINKED = linked;
        g.CHECK_CAUSE = 0;
        g.CUR_COL = col, g.CUR_ROW = row;
        g.SHOWN_POINTS = 0;
        g.placeLabels();
        return places();
    }
};

TEST_F(PlaceLabelsTest, AfterASwapFromTheCursorsUpperCell) {
    const struct {
        int linked, col, row;
        int points;
        Places at;
    } cases[] = {
        {5, 3, 5, 500, {46, 45, 57, 61}},
        // 1200 across the columns: flush left, centred, flush right
        {6, 1, 5, 1200, {0, 45, 16, 61}},
        {6, 2, 5, 1200, {16, 45, 32, 61}},
        {6, 3, 5, 1200, {40, 45, 56, 61}},
        {6, 4, 5, 1200, {66, 45, 82, 61}},
        {6, 5, 5, 1200, {81, 45, 98, 61}},
        // under the cursor in rows 1 to 3, a row above it from row 4
        {6, 3, 1, 1200, {40, 30, 56, 46}},
        {6, 3, 3, 1200, {40, 60, 56, 76}},
        {6, 3, 4, 1200, {40, 30, 56, 46}},
        {6, 3, 9, 1200, {40, 105, 56, 121}},
        // a two-digit count starts 11 pixels right of its points
        {10, 1, 5, 6000, {0, 45, 11, 61}},
        {50, 5, 5, 230000, {59, 45, 81, 61}},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(afterSwap(k.linked, k.col, k.row), k.at) << k.linked << " pieces, column " << k.col << " row " << k.row;
        EXPECT_EQ(g.POINTS, k.points);
        EXPECT_EQ(g.SHOWN_POINTS, k.points);
        EXPECT_EQ(g.SHOWN_LINKED, k.linked);
    }
}

TEST_F(PlaceLabelsTest, AfterANewRowFromTheFirstLinkedColumnOfRowTen) {
    g.POINTS_X = 7, g.POINTS_Y = 33;
    g.LINKED = 6;
    g.CHECK_CAUSE = 1;
    g.LINK(9, 1) = PIECE_BACK;  // not row 10
    g.LINK(10, 3) = g.LINK(10, 4) = PIECE_PEAK;
    g.placeLabels();
    EXPECT_EQ(places(), (Places{40, 120, 56, 136}));

    g.LINK(10, 3) = g.LINK(10, 4) = CELL_NONE;
    g.POINTS_X = 7, g.POINTS_Y = 33;
    g.SHOWN_POINTS = 0;
    g.placeLabels();
    EXPECT_EQ(places(), (Places{7, 120, 24, 136})) << "no linked cell in row 10 keeps the column";
}

TEST_F(PlaceLabelsTest, AChainFromTheLastDroppedPieceThatTheLinkAlsoHolds) {
    struct Drop {
        int r, c;
        Code v;
    };
    const struct {
        const char* what;
        std::vector<Drop> dropped;
        Places at;  // from places (20, 50)
    } cases[] = {
        // columns outer, rows inner: (3, 4) comes after (7, 2); no 9 is linked
        {"last qualifying cell", {{7, 2, PIECE_BACK}, {3, 4, PIECE_BACK}, {2, 5, PIECE_DIP}, {8, 3, CELL_EMPTY}},
         {66, 60, 82, 76}},
        {"qualifying cell in row 10", {{10, 2, PIECE_SLASH}}, {16, 50, 32, 66}},
        {"nothing qualifies", {{4, 4, PIECE_PEAK}}, {20, 50, 36, 66}},
    };
    for (const auto& k : cases) {
        g.LINK.fill(CELL_NONE);
        g.LINK(5, 1) = PIECE_BACK;
        g.LINK(6, 2) = PIECE_SLASH;
        g.DROPPED.fill(CELL_NONE);
        for (const Drop& d : k.dropped) g.DROPPED(d.r, d.c) = d.v;
        g.POINTS_X = 20, g.POINTS_Y = 50, g.COUNT_X = g.COUNT_Y = -99;
        g.LINKED = 6;
        g.CHECK_CAUSE = 2;
        g.SHOWN_POINTS = 0;
        g.placeLabels();
        EXPECT_EQ(places(), k.at) << k.what;
    }
}

TEST_F(PlaceLabelsTest, SamePointsOrAnUnknownCauseKeepThePlacesButPlaceTheCountAgain) {
    afterSwap(6, 3, 5);  // 1200 at (40, 45)
    g.POINTS_Y = 41;     // risen meanwhile
    g.COUNT_X = g.COUNT_Y = -99;
    g.CUR_COL = 1, g.CUR_ROW = 9;
    g.placeLabels();
    EXPECT_EQ(places(), (Places{40, 41, 56, 57}));

    g.LINKED = 7;  // more pieces joined: 2100
    g.CHECK_CAUSE = 3;
    g.COUNT_X = g.COUNT_Y = -99;
    g.placeLabels();
    EXPECT_EQ(g.POINTS, 2100);
    EXPECT_EQ(places(), (Places{40, 41, 56, 57}));
    EXPECT_EQ(g.SHOWN_POINTS, 2100);
    EXPECT_EQ(g.SHOWN_LINKED, 7);

    g.LINKED = 8;
    g.CHECK_CAUSE = 0;
    g.placeLabels();
    EXPECT_EQ(places(), (Places{0, 105, 16, 121}));
}

class DrawLabelsTest : public BoardTest {
protected:
    DrawLabelsTest() {
        g.POINTS = 1200, g.LINKED = 6, g.SHOWN_LINKED = 6;
        g.POINTS_X = 40, g.POINTS_Y = 45, g.COUNT_X = 56, g.COUNT_Y = 61;
    }
};

TEST_F(DrawLabelsTest, BothPhasesColoursAndTheRiseAfterDrawing) {
    const struct {
        const char* what;
        int phase, clearTick, floatTick, hold, newMax;
        int points, linked, pointsY;
        const char* pointsText;  // nullptr: nothing drawn
        const char* countText;   // nullptr: no count label
        int countStrip;
        int rise;
    } cases[] = {
        {"blink, tick 0", 0, 0, 0, 0, 0, 1200, 6, 45, nullptr, nullptr, 0, 0},
        {"blink, tick 3", 0, 3, 0, 0, 0, 1200, 6, 45, "1200", "6", 17, 0},
        {"blink, tick 5", 0, 5, 0, 0, 0, 1200, 6, 45, "1200", "6", 17, 1},
        {"blink, tick 10 held", 0, 10, 0, 1, 0, 1200, 6, 45, "1200", "6", 17, 0},
        {"blink, new maximum", 0, 4, 0, 0, 1, 1200, 6, 45, "1200", "6", 16, 0},
        {"blink, a chain's count", 0, 150, 0, 0, 0, 6000, 10, 45, "6000", "10", 17, 1},
        {"hold, shows the count it was placed with", 1, 0, 155, 0, 0, 1200, 0, 45, "1200", "6", 17, 1},
        {"hold, tick 156", 1, 0, 156, 0, 1, 1200, 0, 45, "1200", "6", 16, 0},
        {"hold, held frame", 1, 0, 160, 1, 0, 1200, 0, 45, "1200", "6", 17, 0},
        {"all-clear bonus stands alone", 1, 0, 160, 0, 0, 10000, 0, 45, "10000", nullptr, 0, 1},
        {"no labels", 2, 5, 155, 0, 0, 1200, 6, 45, nullptr, nullptr, 0, 0},
        {"past the top edge", 0, 5, 0, 0, 0, 1200, 6, -9, "1200", "6", 17, 1},
    };
    for (const auto& k : cases) {
        g.FLOAT_PHASE = k.phase, g.CLEAR_TICK = k.clearTick, g.FLOAT_TICK = k.floatTick;
        g.NEW_MAX = k.newMax;
        g.POINTS = k.points, g.LINKED = k.linked;
        g.POINTS_Y = k.pointsY, g.COUNT_Y = k.pointsY + 16;
        view.composeBackground();
        Surface e = view.backScreen;
        if (k.pointsText) number(e, k.pointsText, 40, k.pointsY, 16);
        if (k.countText) number(e, k.countText, 56, k.pointsY + 16, k.countStrip);
        view.drawLabels();
        // A held frame shows the labels without moving them on.
        if (k.hold == 0) g.riseLabels();
        EXPECT_TRUE(sameImage(view.backScreen, e)) << k.what;
        EXPECT_EQ(g.POINTS_Y, k.pointsY - k.rise) << k.what;
        EXPECT_EQ(g.COUNT_Y, k.pointsY + 16 - k.rise) << k.what;
    }
}

}  // namespace
}  // namespace vh::test

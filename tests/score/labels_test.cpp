// The floating labels: their points and places for the three causes, and
// their drawing, colours and rise on the back screen.

#include <gtest/gtest.h>

#include <vector>

#include "render/board_oracle.h"
#include "core/decimal.h"

namespace vh::test {
namespace {

// halveToEven takes twice a value and returns the half, with an exact .5 going to the even
// neighbour. So 31 (15.5) gives 16, 81 (40.5) gives 40 and -3 (-1.5) gives -2, while an even input
// such as 92 halves exactly.
TEST(Halves, GoToTheEvenNeighbour) {
    const struct {
        int twice, whole;
    } cases[] = {{31, 16}, {81, 40}, {131, 66}, {65, 32}, {195, 98}, {92, 46}, {0, 0}, {1, 0}, {3, 2}, {-1, 0}, {-3, -2}};
    for (const auto& k : cases) EXPECT_EQ(halveToEven(k.twice), k.whole) << k.twice << " / 2";
}

class PlaceLabelsTest : public BoardTest {
protected:
    // Puts the points label's and the count label's top-left corners in one value, so a single
    // EXPECT_EQ with the defaulted == checks all four.
    struct Places {
        int px, py, cx, cy;
        bool operator==(const Places&) const = default;
    };
    Places places() const { return {g.labels.pointsX, g.labels.pointsY, g.labels.countX, g.labels.countY}; }

    // Zeroing labels.points first matters because placeLabels keeps the points label in place when
    // the points are unchanged. Without it, a 1200 left from the previous case would pin the
    // place.
    Places afterSwap(int linked, int col, int row) {
        g.link.length = linked;
        g.link.cause = LinkCause::Swap;
        g.cursor.col = col, g.cursor.row = row;
        g.labels.points = 0;
        g.placeLabels();
        return places();
    }
};

// In every case the count sits 16 pixels below the points. Rows step 15 pixels: row 1 gives y 30
// and row 3 gives 60, row 4 drops back to 30, and rows 5 and 9 give 45 and 105. The scores pinned
// here are 500 for five pieces, 1200 for six, 6000 for ten and 230000 for fifty.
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
    // Placing the labels also stores the points in both the score and the label, and copies the
    // link's length into labels.linked, which the drawing shows as the count.
    for (const auto& k : cases) {
        EXPECT_EQ(afterSwap(k.linked, k.col, k.row), k.at) << k.linked << " pieces, column " << k.col << " row " << k.row;
        EXPECT_EQ(g.score.points, k.points);
        EXPECT_EQ(g.labels.points, k.points);
        EXPECT_EQ(g.labels.linked, k.linked);
    }
}

// For a new row the labels go to y 120 whatever their earlier place. x comes from the first linked
// cell of row 10, here column 3, which gives 40 just as a swap at column 3 does; the linked cell
// in row 9 is ignored.
TEST_F(PlaceLabelsTest, AfterANewRowFromTheFirstLinkedColumnOfRowTen) {
    g.labels.pointsX = 7, g.labels.pointsY = 33;
    g.link.length = 6;
    g.link.cause = LinkCause::NewRow;
    g.link.cells(9, 1) = PIECE_BACK;  // not row 10
    g.link.cells(10, 3) = g.link.cells(10, 4) = PIECE_PEAK;
    g.placeLabels();
    EXPECT_EQ(places(), (Places{40, 120, 56, 136}));

    // With no linked cell in row 10, x stays at the preset 7. The points are zeroed again so the
    // call places the labels anew instead of keeping a same-points place.
    g.link.cells(10, 3) = g.link.cells(10, 4) = CELL_NONE;
    g.labels.pointsX = 7, g.labels.pointsY = 33;
    g.labels.points = 0;
    g.placeLabels();
    EXPECT_EQ(places(), (Places{7, 120, 24, 136})) << "no linked cell in row 10 keeps the column";
}

// Dropped cells are read column by column with rows inside, and the last one that qualifies places
// the labels as a cursor there would. So (3, 4) gives (66, 60), like a swap at column 4 row 3.
// Back and slash pieces qualify here, a dip or an empty cell does not. A cell in row 10 moves only
// x (column 2 gives 16), and with nothing qualifying the points stay at (20, 50).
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
        g.link.cells.fill(CELL_NONE);
        g.link.cells(5, 1) = PIECE_BACK;
        g.link.cells(6, 2) = PIECE_SLASH;
        g.link.dropped.fill(CELL_NONE);
        for (const Drop& d : k.dropped) g.link.dropped(d.r, d.c) = d.v;
        // The count starts at -99, so each case shows the count being placed again 16 below the
        // points even when the points do not move.
        g.labels.pointsX = 20, g.labels.pointsY = 50, g.labels.countX = g.labels.countY = -99;
        g.link.length = 6;
        g.link.cause = LinkCause::Chain;
        g.labels.points = 0;
        g.placeLabels();
        EXPECT_EQ(places(), k.at) << k.what;
    }
}

// Equal points leave the points label at the height it has risen to (41), even though the cursor
// moved to column 1 row 9, and the count is put 16 below it at 57. Once eight pieces change the
// points, the place comes from the cursor again: column 1 row 9 gives (0, 105).
TEST_F(PlaceLabelsTest, SamePointsKeepThePlacesButPlaceTheCountAgain) {
    afterSwap(6, 3, 5);  // 1200 at (40, 45)
    g.labels.pointsY = 41;     // risen meanwhile
    g.labels.countX = g.labels.countY = -99;
    g.cursor.col = 1, g.cursor.row = 9;
    g.placeLabels();
    EXPECT_EQ(places(), (Places{40, 41, 56, 57}));

    g.link.length = 8;  // more pieces joined: 3200
    g.link.cause = LinkCause::Swap;
    g.placeLabels();
    EXPECT_EQ(places(), (Places{0, 105, 16, 121}));
}

class DrawLabelsTest : public BoardTest {
protected:
    DrawLabelsTest() {
        // The labels start as a six-piece swap at column 3 row 5 placed them.
        g.score.points = 1200, g.link.length = 6, g.labels.linked = 6;
        g.labels.pointsX = 40, g.labels.pointsY = 45, g.labels.countX = 56, g.labels.countY = 61;
    }
};

// Blink tick 0 draws nothing. Points always use strip 16, and the count uses 17, or 16 when a new
// longest link was set. In the hold phase the count shows labels.linked, 6, although the link's
// length is 0. The 10000 all-clear case draws the points alone, and a label above the top edge
// still rises, from -9 to -10.
TEST_F(DrawLabelsTest, BothPhasesColoursAndTheRiseAfterDrawing) {
    const struct {
        const char* what;
        LabelPhase phase;
        int clearTick, floatTick, hold, newMax;
        int points, linked, pointsY;
        const char* pointsText;  // nullptr: nothing drawn
        const char* countText;   // nullptr: no count label
        int countStrip;
        int rise;
    } cases[] = {
        {"blink, tick 0", LabelPhase::Blink, 0, 0, 0, 0, 1200, 6, 45, nullptr, nullptr, 0, 0},
        {"blink, tick 3", LabelPhase::Blink, 3, 0, 0, 0, 1200, 6, 45, "1200", "6", 17, 0},
        {"blink, tick 5", LabelPhase::Blink, 5, 0, 0, 0, 1200, 6, 45, "1200", "6", 17, 1},
        {"blink, tick 10 held", LabelPhase::Blink, 10, 0, 1, 0, 1200, 6, 45, "1200", "6", 17, 0},
        {"blink, new maximum", LabelPhase::Blink, 4, 0, 0, 1, 1200, 6, 45, "1200", "6", 16, 0},
        {"blink, a chain's count", LabelPhase::Blink, 150, 0, 0, 0, 6000, 10, 45, "6000", "10", 17, 1},
        {"hold, shows the count it was placed with", LabelPhase::Hold, 0, 155, 0, 0, 1200, 0, 45, "1200", "6", 17, 1},
        {"hold, tick 156", LabelPhase::Hold, 0, 156, 0, 1, 1200, 0, 45, "1200", "6", 16, 0},
        {"hold, held frame", LabelPhase::Hold, 0, 160, 1, 0, 1200, 0, 45, "1200", "6", 17, 0},
        {"all-clear bonus stands alone", LabelPhase::Hold, 0, 160, 0, 0, 10000, 0, 45, "10000", nullptr, 0, 1},
        {"past the top edge", LabelPhase::Blink, 5, 0, 0, 0, 1200, 6, -9, "1200", "6", 17, 1},
    };
    for (const auto& k : cases) {
        // Both heights are reset in each case because riseLabels moved them in the case before.
        g.labels.phase = k.phase, g.link.clearTick = k.clearTick, g.labels.tick = k.floatTick;
        g.score.newLongest = k.newMax;
        g.score.points = k.points, g.link.length = k.linked;
        g.labels.pointsY = k.pointsY, g.labels.countY = k.pointsY + 16;
        // The background is composed again so each case starts from a clean back screen. The
        // expectation is copied from it before drawLabels runs, then gets its digits stamped at x
        // 40 for the points and x 56 for the count.
        view.composeBackground();
        Surface e = view.backScreen;
        if (k.pointsText) number(e, k.pointsText, 40, k.pointsY, 16);
        if (k.countText) number(e, k.countText, 56, k.pointsY + 16, k.countStrip);
        view.drawLabels();
        // A held frame shows the labels without moving them on.
        if (k.hold == 0) g.riseLabels();
        // The image is compared after riseLabels, but drawLabels used the heights from before the
        // rise.
        EXPECT_TRUE(sameImage(view.backScreen, e)) << k.what;
        EXPECT_EQ(g.labels.pointsY, k.pointsY - k.rise) << k.what;
        EXPECT_EQ(g.labels.countY, k.pointsY + 16 - k.rise) << k.what;
    }
}

}  // namespace
}  // namespace vh::test

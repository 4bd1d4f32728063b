// The shipped cell pictures and plate strips, pixel by pixel where their
// look is fixed: the pieces' lines, the cursor's checks, the cell border,
// the corner brackets, the rivets and the incoming-row triangles.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "render/picture_set.h"
#include "ui/picture_loader.h"

namespace vh {
namespace {

const PictureSet& pictures() {
    static const PictureSet set = [] {
        PictureSet s;
        loadPictureSet(s);
        return s;
    }();
    return set;
}

struct Span {
    int x0;
    int x1;
};
using Rows = std::vector<std::vector<Span>>;  // black spans of rows 0 to 14

const Rows kFalling = {
    {{0, 1}},   {{0, 3}},   {{1, 5}},   {{3, 7}},   {{5, 8}},   {{7, 10}},  {{8, 12}},  {{10, 14}},
    {{12, 16}}, {{14, 17}}, {{16, 19}}, {{17, 21}}, {{19, 23}}, {{21, 24}}, {{23, 24}},
};

const Rows kPeak = {
    {}, {}, {}, {}, {}, {},
    {{11, 13}},
    {{10, 14}},
    {{8, 16}},
    {{7, 10}, {14, 17}},
    {{5, 8}, {16, 19}},
    {{3, 7}, {17, 21}},
    {{1, 5}, {19, 23}},
    {{0, 3}, {21, 24}},
    {{0, 1}, {23, 24}},
};

struct PieceCase {
    int k;
    const Rows* rows;
    bool flipped;  // the rows read from the bottom up
};

TEST(CellPictures, PiecesAreBlackExactlyOnTheirLines) {
    const PieceCase cases[] = {{3, &kFalling, false}, {5, &kFalling, true}, {7, &kPeak, false}, {9, &kPeak, true}};
    for (const PieceCase& c : cases) {
        const Surface& p = pictures()(c.k);
        for (int y = 0; y < 15; ++y) {
            const std::vector<Span>& spans = (*c.rows)[c.flipped ? 14 - y : y];
            for (int x = 0; x < 25; ++x) {
                bool inLine = false;
                for (const Span& s : spans) inLine |= x >= s.x0 && x <= s.x1;
                EXPECT_EQ(p.pixel(x, y) == colour::Black, inLine) << "picture " << c.k << " at " << x << "," << y;
            }
        }
    }
}

// Olive where (x div 5) + (y mod 15) is even: runs of 5 along a row that
// shift from row to row, the same in both halves.
TEST(CellPictures, CursorIsOliveChecks) {
    const Surface& p = pictures()(0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 25; ++x)
            EXPECT_EQ(p.pixel(x, y), (x / 5 + y % 15) % 2 == 0 ? colour::Olive : colour::White) << x << "," << y;
}

// Every cell picture has its 1-pixel border and a white inside away from
// its line; the empty cell and its mask are nothing else.
TEST(CellPictures, EmptyCellAndMaskAreBorderOnly) {
    const std::pair<int, Colour> cases[] = {{1, colour::LightGrey}, {2, colour::Black}};
    for (auto [k, border] : cases) {
        const Surface& p = pictures()(k);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 25; ++x) {
                const bool edge = x == 0 || y == 0 || x == 24 || y == 14;
                EXPECT_EQ(p.pixel(x, y), edge ? border : colour::White) << "picture " << k << " at " << x << "," << y;
            }
    }
    // Where no line covers it, a piece keeps the grey border.
    EXPECT_EQ(pictures()(3).pixel(12, 0), colour::LightGrey);
    EXPECT_EQ(pictures()(7).pixel(12, 14), colour::LightGrey);
}

TEST(CellPictures, CornerBracketsAreMagentaLs) {
    std::set<std::pair<int, int>> magenta;
    for (int y : {0, 1, 13, 14})
        for (int x : {0, 1, 2, 3, 4, 5, 19, 20, 21, 22, 23, 24}) magenta.insert({x, y});
    for (int y : {2, 3, 11, 12})
        for (int x : {0, 1, 23, 24}) magenta.insert({x, y});
    const Surface& p = pictures()(11);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 25; ++x)
            EXPECT_EQ(p.pixel(x, y), magenta.count({x, y}) ? colour::Magenta : colour::White) << x << "," << y;
}

struct RivetCase {
    int k;
    std::vector<int> xs;  // counted from each plate's start
    std::vector<int> rows;
};

// A rivet is a white pixel with a black one below and to the right, on
// every one of the five plates that start every 25 pixels.
TEST(CellStrips, RivetsSitOnEveryPlate) {
    const RivetCase cases[] = {
        {12, {2, 12, 22}, {2, 12}},
        {12, {2, 22}, {7}},
        {13, {2, 7, 12, 17, 22}, {2, 12}},
        {13, {2, 22}, {7}},
        {37, {2, 7, 12, 17, 22}, {2, 7, 12}},
        {38, {2, 7, 12, 17, 22}, {2, 7, 12}},
    };
    for (const RivetCase& c : cases) {
        const Surface& p = pictures()(c.k);
        for (int plate = 0; plate < 5; ++plate)
            for (int y : c.rows)
                for (int dx : c.xs) {
                    const int x = 25 * plate + dx;
                    EXPECT_EQ(p.pixel(x, y), colour::White) << "picture " << c.k << " at " << x << "," << y;
                    EXPECT_EQ(p.pixel(x + 1, y + 1), colour::Black) << "picture " << c.k << " at " << x + 1 << "," << y + 1;
                }
    }
    // The plain plates have no rivets inside the middle row.
    for (int plate = 0; plate < 5; ++plate)
        for (int dx : {7, 12, 17}) EXPECT_EQ(pictures()(13).pixel(25 * plate + dx, 7), colour::LightGrey);
}

TEST(CellStrips, IncomingRowHasARedUpTriangleOnEveryPlate) {
    const Surface& p = pictures()(12);
    for (int plate = 0; plate < 5; ++plate) {
        const int px = 25 * plate;
        EXPECT_EQ(p.pixel(px + 12, 6), colour::Red) << "apex of plate " << plate;
        EXPECT_EQ(p.pixel(px + 12, 5), colour::White) << "above the apex of plate " << plate;
        for (int x : {11, 13}) EXPECT_EQ(p.pixel(px + x, 6), colour::White) << "beside the apex of plate " << plate;
        for (int x = 10; x <= 14; ++x) {
            EXPECT_EQ(p.pixel(px + x, 8), colour::Red) << "base of plate " << plate << " at x " << x;
            EXPECT_EQ(p.pixel(px + x, 9), colour::White) << "under the base of plate " << plate << " at x " << x;
        }
        for (int x : {9, 15}) EXPECT_EQ(p.pixel(px + x, 8), colour::White) << "beside the base of plate " << plate;
    }
}

}  // namespace
}  // namespace vh

// The cell pictures: cursor, empty cell, the four pieces, their masks, the
// corner brackets and the two sparkles.

#include <array>
#include <utility>
#include <vector>

#include "tools/art.h"
#include "tools/canvas.h"

namespace vh::art {
namespace {

constexpr int kW = 25;
constexpr int kH = 15;

// A black run of a piece's line: row y, from x0 to x1 inclusive.
struct Run {
    int y;
    int x0;
    int x1;
};

// The falling diagonal, from the top-left corner to the bottom-right corner.
constexpr std::array<Run, 15> kFallingDiagonal = {{
    {0, 0, 1},    {1, 0, 3},    {2, 1, 5},    {3, 3, 7},    {4, 5, 8},
    {5, 7, 10},   {6, 8, 12},   {7, 10, 14},  {8, 12, 16},  {9, 14, 17},
    {10, 16, 19}, {11, 17, 21}, {12, 19, 23}, {13, 21, 24}, {14, 23, 24},
}};

// The peak, from the bottom-left corner up to the middle and down to the
// bottom-right corner.
constexpr std::array<Run, 15> kPeak = {{
    {6, 11, 13}, {7, 10, 14}, {8, 8, 16},
    {9, 7, 10},  {9, 14, 17},
    {10, 5, 8},  {10, 16, 19},
    {11, 3, 7},  {11, 17, 21},
    {12, 1, 5},  {12, 19, 23},
    {13, 0, 3},  {13, 21, 24},
    {14, 0, 1},  {14, 23, 24},
}};

Surface emptyCell() {
    Surface s(kW, kH, colour::White);
    outline(s, 0, 0, kW, kH, colour::LightGrey);
    return s;
}

template <std::size_t N>
Surface piece(const std::array<Run, N>& runs) {
    Surface s = emptyCell();
    for (const Run& r : runs) hline(s, r.x0, r.x1, r.y, colour::Black);
    return s;
}

// Olive and white runs of 5 along a row, shifted by 5 from row to row; the
// lower half repeats the upper one.
Surface cursor() {
    Surface s(kW, 2 * kH, colour::White);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if ((x / 5 + y % kH) % 2 == 0) s.setPixel(x, y, colour::Olive);
    return s;
}

// Magenta L-shaped marks in the four corners.
Surface cornerBrackets() {
    Surface s(kW, kH, colour::White);
    for (int y : {0, 1, 13, 14}) {
        hline(s, 0, 5, y, colour::Magenta);
        hline(s, 19, 24, y, colour::Magenta);
    }
    for (int y : {2, 3, 11, 12}) {
        hline(s, 0, 1, y, colour::Magenta);
        hline(s, 23, 24, y, colour::Magenta);
    }
    return s;
}

using Points = std::vector<std::pair<int, int>>;

// A sparkle: a black ring crossed by a lightning spark two pixels wide,
// given as one run a row, whose pixels alternate red and yellow.
Surface sparkle(const Points& ring, const std::vector<Run>& spark) {
    Surface s(kW, kH, colour::White);
    for (auto [x, y] : ring) s.setPixel(x, y, colour::Black);
    for (const Run& r : spark)
        for (int x = r.x0; x <= r.x1; ++x) s.setPixel(x, r.y, (x + r.y) % 2 ? colour::Red : colour::Yellow);
    return s;
}

// A ring 11 pixels across around (12, 7).
Points largeRing() {
    // One octant of the circle of radius 5, mirrored into all eight.
    const Points octant = {{0, 5}, {1, 5}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {5, 1}, {5, 0}};
    Points ring;
    for (auto [dx, dy] : octant)
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) ring.emplace_back(12 + sx * dx, 7 + sy * dy);
    return ring;
}

// A ring 7 wide and 5 high around (12, 7).
Points smallRing() {
    Points ring;
    for (int x = 10; x <= 14; ++x) {
        ring.emplace_back(x, 5);
        ring.emplace_back(x, 9);
    }
    for (int y = 6; y <= 8; ++y) {
        ring.emplace_back(9, y);
        ring.emplace_back(15, y);
    }
    return ring;
}

// From (13, 0) down to (10, 14): a stroke down to the left, a bar back to
// the right through the middle, and a second stroke down to the left.
const std::vector<Run> kLargeSpark = {
    {0, 13, 14}, {1, 12, 13}, {2, 12, 13},  {3, 11, 12},  {4, 11, 12},  {5, 10, 11},  {6, 10, 14}, {7, 13, 14},
    {8, 12, 13}, {9, 12, 13}, {10, 11, 12}, {11, 11, 12}, {12, 10, 11}, {13, 10, 11}, {14, 10, 10},
};

// The same bolt, shorter: rows 2 to 12.
const std::vector<Run> kSmallSpark = {
    {2, 13, 13}, {3, 12, 13}, {4, 12, 13},  {5, 11, 12},  {6, 11, 14}, {7, 13, 14},
    {8, 12, 13}, {9, 12, 13}, {10, 11, 12}, {11, 11, 12}, {12, 11, 11},
};

}  // namespace

void drawCells(PictureSet& set) {
    set(0) = cursor();
    set(1) = emptyCell();
    set(3) = piece(kFallingDiagonal);
    set(5) = flippedVertically(set(3));
    set(7) = piece(kPeak);
    set(9) = flippedVertically(set(7));
    for (int k : {1, 3, 5, 7, 9}) set(k + 1) = maskOf({&set(k)});
    set(11) = cornerBrackets();
    set(14) = sparkle(largeRing(), kLargeSpark);
    set(15) = sparkle(smallRing(), kSmallSpark);
}

}  // namespace vh::art

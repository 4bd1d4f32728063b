/*
 * Loads the stored pictures once for the whole suite and checks them against the rules the drawing
 * code relies on: each picture's size, that every pixel passes the palette check, and that each
 * mask is pure black and white and matches its pictures. It then draws through masks and AND-draws
 * to confirm those draws leave the expected pixels. The last two tests check what exists without
 * the loader: a default Surfaces, and the window's background and icon as QImages.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "render/picture_set.h"
#include "ui/picture_loader.h"

namespace vh {
namespace {

// The PictureSet is built and loaded once in SetUpTestSuite and deleted in TearDownTestSuite, so
// every test shares it through the static set_; pic(k) reads picture k through the set's call
// operator.
class PictureSetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        set_ = new PictureSet;
        // The loader's result is kept rather than asserted here, so a failed load shows up as a
        // failure of the size test instead of breaking the setup; the other tests don't check
        // complete_.
        complete_ = loadPictureSet(*set_);
    }
    static void TearDownTestSuite() { delete set_; }
    static const Surface& pic(int k) { return (*set_)(k); }

    static PictureSet* set_;
    static bool complete_;
};
PictureSet* PictureSetTest::set_ = nullptr;
bool PictureSetTest::complete_ = false;

// True only for the four extreme pixels; on a 75x19 surface these are (0,0), (74,0), (0,18) and
// (74,18).
bool isCorner(const Surface& s, int x, int y) {
    return (x == 0 || x == s.width() - 1) && (y == 0 || y == s.height() - 1);
}

TEST_F(PictureSetTest, EveryStoredPictureIsThereInItsSize) {
    ASSERT_TRUE(complete_);
    const struct {
        int k, w, h;
    } sizes[] = {{0, 25, 30},  {1, 25, 15},  {11, 25, 15}, {12, 125, 15}, {13, 125, 15}, {15, 25, 15},
                 {16, 110, 16}, {18, 110, 16}, {22, 75, 19}, {24, 75, 19},  {25, 25, 19},  {29, 25, 19},
                 {31, 50, 16},  {33, 50, 16},  {34, 25, 19}, {37, 125, 15}, {39, 50, 15},  {40, 50, 15},
                 {41, 25, 19},  {42, 125, 15}, {43, 125, 15}};
    // Each expectation streams the index, so a failure names the picture whose size is wrong.
    for (const auto& s : sizes) {
        EXPECT_EQ(pic(s.k).width(), s.w) << s.k;
        EXPECT_EQ(pic(s.k).height(), s.h) << s.k;
    }
}

TEST_F(PictureSetTest, EveryPixelIsOneOfTheTwelveColours) {
    for (int k : kStoredPictures)
        for (int y = 0; y < pic(k).height(); ++y)
            for (int x = 0; x < pic(k).width(); ++x)
                ASSERT_TRUE(inPalette(pic(k).pixel(x, y)))
                    << "picture " << k << " at (" << x << ", " << y << ") is " << std::hex << pic(k).pixel(x, y);
}

// Every picture drawn through a mask is white wherever its mask is white, and
// every mask is pure black and white; otherwise the masked draw would leave
// colour fringes.
TEST_F(PictureSetTest, MasksArePureAndTheirPicturesWhiteWhereTheyAreWhite) {
    const struct {
        int picture, mask;
    } pairs[] = {{1, 2},   {3, 4},   {5, 6},   {7, 8},   {9, 10},  {16, 18}, {17, 18}, {22, 24}, {23, 24}, {25, 29},
                 {26, 29}, {27, 29}, {28, 29}, {34, 29}, {35, 29}, {41, 29}, {31, 33}, {32, 33}, {39, 40}};
    // Sizes are asserted before the pixel loops because the mask's coordinates are used to index
    // the picture.
    for (const auto& p : pairs) {
        const Surface& picture = pic(p.picture);
        const Surface& mask = pic(p.mask);
        ASSERT_EQ(picture.width(), mask.width());
        ASSERT_EQ(picture.height(), mask.height());
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                const Colour m = mask.pixel(x, y);
                ASSERT_TRUE(m == colour::Black || m == colour::White) << "mask " << p.mask << " at " << x << "," << y;
                if (m == colour::White) {
                    ASSERT_EQ(picture.pixel(x, y), colour::White)
                        << "picture " << p.picture << " shows through mask " << p.mask << " at " << x << "," << y;
                }
            }
    }
}

// This is stricter than the previous test: a mask must be black exactly where at least one of its
// pictures is non-white. Mask 18 serves pictures 16 and 17, so it is black wherever either one
// draws.
TEST_F(PictureSetTest, CellDigitAndPauseMasksAreBlackExactlyWhereTheirPicturesAreNot) {
    const struct {
        int mask;
        std::vector<int> pictures;
    } masks[] = {{2, {1}}, {4, {3}}, {6, {5}}, {8, {7}}, {10, {9}}, {18, {16, 17}}, {40, {39}}};
    for (const auto& m : masks)
        for (int y = 0; y < pic(m.mask).height(); ++y)
            for (int x = 0; x < pic(m.mask).width(); ++x) {
                bool drawn = false;
                // The flag is ORed over all pictures that share the mask, and the loops run over
                // the mask's size.
                for (int k : m.pictures) drawn |= pic(k).pixel(x, y) != colour::White;
                ASSERT_EQ(pic(m.mask).pixel(x, y), drawn ? colour::Black : colour::White)
                    << "mask " << m.mask << " at " << x << "," << y;
            }
}

// Pictures 24 and 29 must be white at the isCorner pixels and black everywhere else.
TEST_F(PictureSetTest, ButtonMasksLetOnlyTheFourCornersThrough) {
    for (int k : {24, 29}) {
        const Surface& mask = pic(k);
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                ASSERT_EQ(mask.pixel(x, y), isCorner(mask, x, y) ? colour::White : colour::Black) << k << " " << x << "," << y;
    }
}

// On a dark grey strip, the masked draw of picture 23 through mask 24 must leave the background
// only at the four corners. Every other pixel becomes the picture's own pixel, white ones
// included.
TEST_F(PictureSetTest, AMaskedButtonPaintsItsWhitePixelsOpaque) {
    Surface strip(75, 19, colour::DarkGrey);
    drawMasked(strip, 0, 0, 75, 19, pic(23), pic(24));
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 75; ++x)
            ASSERT_EQ(strip.pixel(x, y), isCorner(strip, x, y) ? colour::DarkGrey : pic(23).pixel(x, y));
    EXPECT_EQ(strip.pixel(74, 5), colour::White) << "the pressed button's last column is opaque white";
}

// The letters of a title are white on the pennant and must not let the
// window through, so each row of the title mask is one unbroken black run.
TEST_F(PictureSetTest, TitleMaskCoversThePennantWithoutHoles) {
    // A row is one unbroken run when its black count equals last - first + 1; black at x 3 to 10
    // gives 8 = 10 - 3 + 1, and one hole would give 7.
    const Surface& mask = pic(33);
    int rowsWithPennant = 0;
    for (int y = 0; y < mask.height(); ++y) {
        int first = -1, last = -1, black = 0;
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixel(x, y) == colour::Black) {
                if (first < 0) first = x;
                last = x;
                ++black;
            }
        // Rows without black lie outside the pennant and are skipped; at least twelve rows must
        // hold it.
        if (black == 0) continue;
        ++rowsWithPennant;
        EXPECT_EQ(black, last - first + 1) << "row " << y;
    }
    EXPECT_GE(rowsWithPennant, 12);
    EXPECT_EQ(mask.pixel(49, 8), colour::Black) << "the pennant's point";
    // For pictures 31 and 32, this counts pixels that are white in the picture but covered by
    // black in mask 33. The fixed 50x16 loop matches their listed sizes.
    for (int k : {31, 32}) {
        int white = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 50; ++x) white += mask.pixel(x, y) == colour::Black && pic(k).pixel(x, y) == colour::White;
        EXPECT_GT(white, 20) << "title " << k << " has white letters on its pennant";
    }
}

// Picture 1 sits at (25,15). Drawing it again at (26,16) with source offset (1,1) lines each board
// pixel up with the picture pixel already there, so the board is unchanged.
TEST_F(PictureSetTest, AMaskedEmptyCellInsideAnEmptyCellChangesNothing) {
    Surface board(125, 150);
    blit(board, 25, 15, 25, 15, pic(1), 0, 0, Rop::Copy);
    const Surface before = board;
    drawMasked(board, 26, 16, 23, 13, pic(1), pic(2), 1, 1);
    EXPECT_EQ(board, before);
}

// AND-drawing a picture onto itself keeps it, since x & x == x. A second AND with picture 11 is
// likewise idempotent but must still differ from the piece alone.
TEST_F(PictureSetTest, AndDrawingTheCellAlreadyThereOrTheBracketsTwiceChangesNothingMore) {
    Surface board(125, 150);
    blit(board, 0, 0, 25, 15, pic(7), 0, 0, Rop::Copy);
    const Surface withPiece = board;
    drawAnd(board, 0, 0, 25, 15, pic(7));
    EXPECT_EQ(board, withPiece);
    drawAnd(board, 0, 0, 25, 15, pic(11));
    const Surface once = board;
    drawAnd(board, 0, 0, 25, 15, pic(11));
    EXPECT_EQ(board, once);
    EXPECT_NE(once, withPiece);
}

// A default Surfaces must have five 125x150 boards that are white at their last pixel, and a
// 129x154 dark grey screenFrame. Its runtime pictures must exist with the listed sizes and
// last-pixel colours, while stored picture 3 stays empty.
TEST(Surfaces, StartInTheirSizesAndColours) {
    const Surfaces s;
    for (const Surface* board : {&s.screen, &s.backScreen, &s.boardLayer, &s.pauseSnapshot, &s.tint}) {
        EXPECT_EQ(board->width(), 125);
        EXPECT_EQ(board->height(), 150);
        EXPECT_EQ(board->pixel(124, 149), colour::White);
    }
    EXPECT_EQ(s.screenFrame.width(), 129);
    EXPECT_EQ(s.screenFrame.height(), 154);
    EXPECT_EQ(s.screenFrame.pixel(0, 0), colour::DarkGrey);
    const struct {
        int k, w, h;
        Colour c;
    } runtime[] = {{19, 77, 16, colour::DarkGrey},
                   {20, 44, 16, colour::DarkGrey},
                   {21, 125, 19, colour::DarkGrey},
                   {36, 25, 19, colour::DarkGrey},
                   {30, 125, 15, colour::White}};
    for (const auto& r : runtime) {
        EXPECT_EQ(s.pictures(r.k).width(), r.w) << r.k;
        EXPECT_EQ(s.pictures(r.k).height(), r.h) << r.k;
        EXPECT_EQ(s.pictures(r.k).pixel(r.w - 1, r.h - 1), r.c) << r.k;
    }
    EXPECT_EQ(s.pictures(3).width(), 0) << "stored pictures wait for the loader";
}

TEST(WindowPictures, BackgroundAndIconAreThereInTheirSizes) {
    const QImage background = backgroundPicture();
    EXPECT_EQ(background.width(), 162);
    EXPECT_EQ(background.height(), 243);
    // The icon is converted to ARGB32 so that qAlpha reads a real alpha channel. Its corners must
    // be fully transparent, and its centre either fully transparent or fully opaque.
    const QImage icon = iconPicture().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.width(), 32);
    ASSERT_EQ(icon.height(), 32);
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) EXPECT_EQ(qAlpha(icon.pixel(x, y)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)) == 0 || qAlpha(icon.pixel(16, 16)) == 255, true);
}

}  // namespace
}  // namespace vh

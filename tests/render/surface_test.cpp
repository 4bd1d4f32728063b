/*
 * Tests blit with each raster operation, including clipping on both the destination and source
 * side and copies within one surface. It also tests the drawMasked and drawAnd idioms built on it.
 * numbered() gives every pixel a distinct colour, so a shifted or wrapped copy is caught.
 */
#include <gtest/gtest.h>

#include "render/surface.h"

namespace vh {
namespace {

// A surface whose every pixel is different, so a misplaced copy shows.
Surface numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.setPixel(x, y, static_cast<Colour>(0x010000 * (y + 1) + 0x000100 * (x + 1) + 0x42));
    return s;
}

struct RopCase {
    Rop rop;
    Colour expected;
};

// Source 1100 and destination 1010 in every nibble give the operation's truth
// table.
TEST(RasterOperations, FollowTheirTruthTablesOnAll24Bits) {
    // With source 1100 and destination 1010: Copy gives 1100 (C), And gives 1000 (8), Xor gives
    // 0110 (6), and Erase gives 0100 (4), which is the source AND NOT the destination.
    const RopCase cases[] = {
        {Rop::Copy, 0xCCCCCC},
        {Rop::And, 0x888888},
        {Rop::Xor, 0x666666},
        {Rop::Erase, 0x444444},
    };
    for (const RopCase& c : cases) {
        Surface src(2, 2, 0xCCCCCC), dst(2, 2, 0xAAAAAA);
        blit(dst, 0, 0, 2, 2, src, 0, 0, c.rop);
        EXPECT_EQ(dst.pixel(1, 1), c.expected) << "operation " << static_cast<int>(c.rop);
        EXPECT_EQ(dst.bits()[3] >> 24, 0xFFu) << "the image stays opaque for display";
    }
}

TEST(RasterOperations, ClipAtNegativePlacesWithoutWrapping) {
    const Surface piece = numbered(25, 15);
    Surface board(125, 150, 0x123456);
    // With the destination at (-3,-3), the source is shifted by 3, so board (0,0) gets piece
    // (3,3). Only a 22x12 corner lands on the board, and the clipped pixels must not reappear at
    // column 124 or row 149.
    blit(board, -3, -3, 25, 15, piece, 0, 0, Rop::Copy);
    EXPECT_EQ(board.pixel(0, 0), piece.pixel(3, 3));
    EXPECT_EQ(board.pixel(21, 11), piece.pixel(24, 14));
    EXPECT_EQ(board.pixel(22, 0), 0x123456u);
    EXPECT_EQ(board.pixel(0, 12), 0x123456u);
    // Nothing of the lost columns and rows turns up at the far edges.
    for (int y = 0; y < 150; ++y) EXPECT_EQ(board.pixel(124, y), 0x123456u);
    for (int x = 0; x < 125; ++x) EXPECT_EQ(board.pixel(x, 149), 0x123456u);
}

TEST(RasterOperations, ClipAtTheFarEdgesAndOnTheSourceSide) {
    const Surface piece = numbered(25, 15);
    Surface board(125, 150, 0x123456);
    // At (120,145) only a 5x5 corner of the piece fits, ending at piece (4,4).
    blit(board, 120, 145, 25, 15, piece, 0, 0, Rop::Copy);
    EXPECT_EQ(board.pixel(120, 145), piece.pixel(0, 0));
    EXPECT_EQ(board.pixel(124, 149), piece.pixel(4, 4));
    EXPECT_EQ(board.pixel(119, 149), 0x123456u);

    Surface small(10, 10, 0x123456);
    blit(small, 2, 2, 25, 15, piece, -1, 20, Rop::Copy);  // source rows below the picture
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(small.pixel(x, y), 0x123456u);
    // Source x -2 means destination columns 0 and 1 have no source and keep their colour, and
    // column 2 gets piece (0,0).
    blit(small, 0, 0, 4, 4, piece, -2, 0, Rop::Copy);  // first two columns have no source
    EXPECT_EQ(small.pixel(1, 0), 0x123456u);
    EXPECT_EQ(small.pixel(2, 0), piece.pixel(0, 0));
}

TEST(RasterOperations, InvertingWithWhiteTwiceGivesTheImageBack) {
    const Surface start = numbered(125, 150);
    Surface screen = start;
    const Surface white(125, 150, colour::White);
    blit(screen, 0, 0, 125, 150, white, 0, 0, Rop::Xor);
    // XOR with white flips every RGB bit; kRgbMask drops the bits that ~ also sets outside the
    // colour.
    EXPECT_EQ(screen.pixel(7, 9), ~start.pixel(7, 9) & Surface::kRgbMask);
    blit(screen, 0, 0, 125, 150, white, 0, 0, Rop::Xor);
    EXPECT_EQ(screen, start);
}

TEST(RasterOperations, CopyWithinOneSurfaceReadsTheOldImage) {
    const Surface start = numbered(125, 150);
    Surface layer = start;
    // The source and destination overlap, so the copy must read the old image: row 0 gets old row
    // 3. The copy back down then restores rows 3 to 149.
    blit(layer, 0, 0, 125, 147, layer, 0, 3, Rop::Copy);  // scroll up three pixels
    EXPECT_EQ(layer.pixel(10, 0), start.pixel(10, 3));
    EXPECT_EQ(layer.pixel(10, 146), start.pixel(10, 149));
    blit(layer, 0, 3, 125, 147, layer, 0, 0, Rop::Copy);  // and down again
    EXPECT_EQ(layer.pixel(10, 149), start.pixel(10, 149));
    EXPECT_EQ(layer.pixel(10, 3), start.pixel(10, 3));
}

TEST(DrawingIdioms, MaskedDrawPutsThePictureWhereTheMaskIsBlack) {
    // Where the mask is black the picture's pixel is copied, even opaque white. Where the mask is
    // white the light grey underneath stays.
    Surface picture(3, 1), mask(3, 1, colour::White), dst(3, 1, colour::LightGrey);
    picture.setPixel(0, 0, colour::Red);
    picture.setPixel(1, 0, colour::White);  // opaque white
    mask.setPixel(0, 0, colour::Black);
    mask.setPixel(1, 0, colour::Black);
    drawMasked(dst, 0, 0, 3, 1, picture, mask);
    EXPECT_EQ(dst.pixel(0, 0), colour::Red);
    EXPECT_EQ(dst.pixel(1, 0), colour::White);
    EXPECT_EQ(dst.pixel(2, 0), colour::LightGrey);
}

TEST(DrawingIdioms, AndDrawKeepsOnlyThePicturesBits) {
    // Each expected colour is the bitwise AND of magenta with the colour underneath; because AND
    // is idempotent, the second draw must leave it unchanged.
    const Colour under[] = {colour::White, colour::LightGrey, colour::Black};
    const Colour expected[] = {colour::Magenta, 0xC000C0, colour::Black};
    for (int i = 0; i < 3; ++i) {
        Surface dst(1, 1, under[i]);
        const Surface tint(1, 1, colour::Magenta);
        drawAnd(dst, 0, 0, 1, 1, tint);
        EXPECT_EQ(dst.pixel(0, 0), expected[i]);
        drawAnd(dst, 0, 0, 1, 1, tint);
        EXPECT_EQ(dst.pixel(0, 0), expected[i]) << "a second AND-draw changes nothing";
    }
}

}  // namespace
}  // namespace vh

// The digit strips: ten bold figures in red and in blue, each with a black
// shadow one pixel to the lower right, and their common mask.

#include "tools/art.h"
#include "tools/canvas.h"

namespace vh::art {

namespace {

// Each cell is 11 wide and 16 high. A figure covers x 1 to 8 and y 1 to 13, and its shadow covers
// x 2 to 9 and y 2 to 14. That leaves column 0, column 10 and rows 0 and 15 white, so neighbouring
// figures never touch.
constexpr int kCellW = 11;
constexpr int kGlyphW = 8;
constexpr int kGlyphH = 13;
constexpr int kGlyphX = 1;  // the figure's place in its 11 x 16 cell
constexpr int kGlyphY = 1;

// The figures, 8 x 13, '#' filled.
constexpr const char* kGlyphs[10][kGlyphH] = {
    {"..####..",
     ".######.",
     "###..###",
     "##....##",
     "##....##",
     "##....##",
     "##....##",
     "##....##",
     "##....##",
     "##....##",
     "###..###",
     ".######.",
     "..####.."},
    {"...##...",
     "..###...",
     ".####...",
     "...##...",
     "...##...",
     "...##...",
     "...##...",
     "...##...",
     "...##...",
     "...##...",
     "...##...",
     ".######.",
     ".######."},
    {"..####..",
     ".######.",
     "###..###",
     "##....##",
     "......##",
     ".....###",
     "....###.",
     "...###..",
     "..###...",
     ".###....",
     "###.....",
     "########",
     "########"},
    {"..####..",
     ".######.",
     "###..###",
     "......##",
     "......##",
     "...####.",
     "...####.",
     "......##",
     "......##",
     "##....##",
     "###..###",
     ".######.",
     "..####.."},
    {".....##.",
     "....###.",
     "...####.",
     "..##.##.",
     ".##..##.",
     "##...##.",
     "##...##.",
     "########",
     "########",
     ".....##.",
     ".....##.",
     ".....##.",
     ".....##."},
    {"########",
     "########",
     "##......",
     "##......",
     "##.###..",
     "#######.",
     "###..###",
     "......##",
     "......##",
     "##....##",
     "###..###",
     ".######.",
     "..####.."},
    {"..####..",
     ".######.",
     "###..###",
     "##......",
     "##......",
     "##.###..",
     "#######.",
     "###..###",
     "##....##",
     "##....##",
     "###..###",
     ".######.",
     "..####.."},
    {"########",
     "########",
     "......##",
     ".....###",
     ".....##.",
     "....###.",
     "....##..",
     "...###..",
     "...##...",
     "...##...",
     "...##...",
     "...##...",
     "...##..."},
    {"..####..",
     ".######.",
     "###..###",
     "##....##",
     "###..###",
     ".######.",
     ".######.",
     "###..###",
     "##....##",
     "##....##",
     "###..###",
     ".######.",
     "..####.."},
    {"..####..",
     ".######.",
     "###..###",
     "##....##",
     "##....##",
     "###..###",
     ".#######",
     "..###.##",
     "......##",
     "......##",
     "###..###",
     ".######.",
     "..####.."},
};

// Returns false for any place outside the 8 x 13 figure, so a caller may ask about offsets beyond
// the glyph without reading past the table.
bool filled(int d, int gx, int gy) {
    return gx >= 0 && gy >= 0 && gx < kGlyphW && gy < kGlyphH && kGlyphs[d][gy][gx] == '#';
}

// The strip is 110 x 16, with digit d in the cell that starts at x = d * 11. For d = 3, cx = 34:
// the figure covers x 34 to 41, and its shadow covers x 35 to 42.
Surface digitStrip(Colour figure) {
    Surface s(10 * kCellW, 16, colour::White);
    for (int d = 0; d < 10; ++d) {
        const int cx = d * kCellW + kGlyphX;
        // The shadow first, then the figure over it.
        for (int gy = 0; gy < kGlyphH; ++gy)
            for (int gx = 0; gx < kGlyphW; ++gx)
                if (filled(d, gx, gy)) s.setPixel(cx + gx + 1, kGlyphY + gy + 1, colour::Black);
        // The figure is drawn after the shadow, so where the two overlap the figure wins. The
        // black shows only along the lower and right edges of each stroke.
        for (int gy = 0; gy < kGlyphH; ++gy)
            for (int gx = 0; gx < kGlyphW; ++gx)
                if (filled(d, gx, gy)) s.setPixel(cx + gx, kGlyphY + gy, figure);
    }
    return s;
}

}  // namespace

// Both strips use the same glyphs and the same shadow offset, so their non-white pixels fall in
// the same places. The common mask is black over each figure and its shadow, and white elsewhere.
void drawDigits(PictureSet& set) {
    set(16) = digitStrip(colour::Red);
    set(17) = digitStrip(colour::Blue);
    set(18) = maskOf({&set(16), &set(17)});
}

}  // namespace vh::art

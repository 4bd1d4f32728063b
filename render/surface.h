#pragma once
// A picture surface: a persistent w x h image of 24-bit colours, and the
// rectangle copy with the four raster operations that everything on screen
// is drawn with.

#include <cstdint>
#include <vector>

#include "render/palette.h"

namespace vh {

// The four ways a copied pixel s meets the pixel d it lands on.
enum class Rop {
    Copy,   // d = s
    And,    // d = s AND d
    Xor,    // d = s XOR d
    Erase,  // d = s AND (NOT d)
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Colour background = colour::White);

    int width() const { return w_; }
    int height() const { return h_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    Colour pixel(int x, int y) const { return px_[index(x, y)] & kRgbMask; }
    void setPixel(int x, int y, Colour c) { px_[index(x, y)] = c | kOpaque; }
    void fill(Colour c);

    // Words of the form 0xFFRRGGBB, row by row with no padding, so that a
    // 32-bit RGB image can wrap them without a copy.
    const std::uint32_t* bits() const { return px_.data(); }
    std::uint32_t* bits() { return px_.data(); }

    bool operator==(const Surface&) const = default;

    static constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
    static constexpr std::uint32_t kOpaque = 0xFF000000;

private:
    std::size_t index(int x, int y) const;

    int w_ = 0;
    int h_ = 0;
    std::vector<std::uint32_t> px_;
};

// One rectangle copy. The parts of the rectangle that fall outside either
// surface are skipped; negative places are normal. A copy within one surface
// reads the source as it was before the copy.
void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop);

// The sprite idiom: mask with Erase, then the picture with Xor.
// Where the mask is black the picture's pixel lands; where it is white the
// destination stays.
void drawMasked(Surface& dst, int dx, int dy, int w, int h, const Surface& picture, const Surface& mask,
                int sx = 0, int sy = 0);

// The tint idiom: picture AND destination. (The picture with Erase, then
// again with Xor, leaves the same pixels, s ^ (s & ~d) = s & d, in two copies.)
void drawAnd(Surface& dst, int dx, int dy, int w, int h, const Surface& picture, int sx = 0, int sy = 0);

}  // namespace vh

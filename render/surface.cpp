/*
 * Holds a surface's pixels and does the clipped rectangle copy that the sprite and tint idioms are
 * built on. Each word gets the opaque byte when it is constructed, filled, set or blitted, so
 * bits() reads as 0xFFRRGGBB words. drawMasked and drawAnd are nothing but one or two calls to
 * blit.
 */
#include "render/surface.h"

#include <algorithm>
#include <cassert>

namespace vh {

// A negative size becomes zero, which gives an empty surface with no pixels.
Surface::Surface(int width, int height, Colour background)
    : w_(std::max(width, 0)), h_(std::max(height, 0)),
      px_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), background | kOpaque) {}

std::size_t Surface::index(int x, int y) const {
    // Only debug builds check the bounds, so callers must keep x and y inside the surface.
    assert(contains(x, y) && "pixel outside the surface");
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x);
}

void Surface::fill(Colour c) { std::fill(px_.begin(), px_.end(), c | kOpaque); }

namespace {

template <class Op>
void blitRows(std::uint32_t* d, int dstride, const std::uint32_t* s, int sstride, int w, int h, Op op) {
    // The op works on whole words, so Erase's NOT clears the alpha byte (FF & ~FF = 00); the
    // result is masked to 24 bits and the opaque byte is set again.
    for (int y = 0; y < h; ++y, d += dstride, s += sstride)
        for (int x = 0; x < w; ++x) d[x] = (op(s[x], d[x]) & Surface::kRgbMask) | Surface::kOpaque;
}

}  // namespace

void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
    // Clip against the source, then the destination, moving both corners together.
    auto clip = [&](int& a, int& b, int& len, int limitA, int limitB) {
        // For example, sx = -3, dx = 10, w = 20 becomes sx = 0, dx = 13, w = 17, and the next line
        // cuts len so that neither rectangle runs past its surface's edge.
        if (a < 0) { b -= a; len += a; a = 0; }
        if (b < 0) { a -= b; len += b; b = 0; }
        len = std::min({len, limitA - a, limitB - b});
    };
    clip(sx, dx, w, src.width(), dst.width());
    clip(sy, dy, h, src.height(), dst.height());
    if (w <= 0 || h <= 0) return;

    // A copy within one surface must read the source as it was.
    Surface snapshot;
    const Surface* from = &src;
    if (&src == &dst) {
        snapshot = src;
        from = &snapshot;
    }
    const std::uint32_t* s = from->bits() + static_cast<std::ptrdiff_t>(sy) * from->width() + sx;
    std::uint32_t* d = dst.bits() + static_cast<std::ptrdiff_t>(dy) * dst.width() + dx;
    const int ss = from->width(), ds = dst.width();
    switch (rop) {
        case Rop::Copy: blitRows(d, ds, s, ss, w, h, [](std::uint32_t a, std::uint32_t) { return a; }); break;
        case Rop::And: blitRows(d, ds, s, ss, w, h, [](std::uint32_t a, std::uint32_t b) { return a & b; }); break;
        case Rop::Xor: blitRows(d, ds, s, ss, w, h, [](std::uint32_t a, std::uint32_t b) { return a ^ b; }); break;
        case Rop::Erase: blitRows(d, ds, s, ss, w, h, [](std::uint32_t a, std::uint32_t b) { return a & ~b; }); break;
    }
}

void drawMasked(Surface& dst, int dx, int dy, int w, int h, const Surface& picture, const Surface& mask, int sx,
                int sy) {
    // Where the mask is black, Erase gives 0 and the Xor lays down the picture's pixel. Where the
    // mask is white, Erase gives ~d, and a white picture pixel then turns it back into d.
    blit(dst, dx, dy, w, h, mask, sx, sy, Rop::Erase);
    blit(dst, dx, dy, w, h, picture, sx, sy, Rop::Xor);
}

// A white picture pixel leaves the destination as it is, and a black one makes it black.
void drawAnd(Surface& dst, int dx, int dy, int w, int h, const Surface& picture, int sx, int sy) {
    blit(dst, dx, dy, w, h, picture, sx, sy, Rop::And);
}

}  // namespace vh

#pragma once
// Expected board images built pixel by pixel from the pictures and the
// drawing rules, independently of the copies the game makes: a game
// on a fake platform with the real pictures, and the per-pixel meaning of
// the copies the frame steps are made of.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/game.h"
#include "render/virtual_screen.h"
#include "session/session.h"
#include "sim/headless_run.h"
#include "support/board_text.h"
#include "support/play_test.h"
#include "ui/picture_loader.h"

namespace vh::test {

inline const PictureSet& realPictures() {
    static const PictureSet set = [] {
        PictureSet s;
        EXPECT_TRUE(loadPictureSet(s));
        return s;
    }();
    return set;
}

// A game to play with the committed pictures and an all-empty board drawn
// on the background layer.
class BoardTest : public PlayTest {
protected:
    BoardTest() {
        for (int k = 0; k < PICTURE_COUNT; ++k)
            if (isStoredPicture(k)) view.pictures(k) = realPictures()(k);
        paintBackground();
    }

    const Surface& pic(int k) const { return view.pictures(k); }

    // The background layer as board holds it.
    void paintBackground() {
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) put(view.boardLayer, pic(g.state().board(r, c)), (c - 1) * 25, (r - 1) * 15);
    }
    // The board laid out from rows (the bottom ones) and drawn on the background layer.
    template <class Rows = std::initializer_list<const char*>>
    void board(const Rows& rows) {
        setBoard(g, rows);
        paintBackground();
    }

    // p copied whole with its top-left at (x, y).
    static void put(Surface& e, const Surface& p, int x, int y) {
        for (int j = 0; j < p.height(); ++j)
            for (int i = 0; i < p.width(); ++i)
                if (e.contains(x + i, y + j)) e.setPixel(x + i, y + j, p.pixel(i, j));
    }
    // Every pixel keeps only the bits that p has there too.
    static void andWith(Surface& e, const Surface& p, int x, int y, int w, int h) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (e.contains(x + i, y + j)) e.setPixel(x + i, y + j, e.pixel(x + i, y + j) & p.pixel(i, j));
    }
    // A value lifted out of its cell: the cell picture of v placed as if its
    // top-left were (x, y), without its border, opaque only where its mask
    // is black.
    void lifted(Surface& e, Code v, int x, int y) const {
        const Surface& p = pic(v);
        const Surface& m = pic(v + 1);
        for (int j = 1; j <= 13; ++j)
            for (int i = 1; i <= 23; ++i)
                if (m.pixel(i, j) == colour::Black && e.contains(x + i, y + j)) e.setPixel(x + i, y + j, p.pixel(i, j));
    }
    void brackets(Surface& e, int x, int y) const { andWith(e, pic(11), x, y, 25, 15); }
    // The glyphs of text from the digit strip k (16 red, 17 blue) side by
    // side from (x, y), opaque where the digit mask is black.
    void number(Surface& e, const std::string& text, int x, int y, int k) const {
        for (std::size_t n = 0; n < text.size(); ++n) {
            const int sx = 11 * (text[n] - '0');
            const int gx = x + 11 * static_cast<int>(n);
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 11; ++i)
                    if (pic(18).pixel(sx + i, j) == colour::Black && e.contains(gx + i, y + j))
                        e.setPixel(gx + i, y + j, pic(k).pixel(sx + i, j));
        }
    }
    static void invert(Surface& e) {
        for (int y = 0; y < e.height(); ++y)
            for (int x = 0; x < e.width(); ++x) e.setPixel(x, y, ~e.pixel(x, y) & 0xFFFFFF);
    }

    // First differing pixel, so a failure says where.
    static ::testing::AssertionResult sameImage(const Surface& got, const Surface& want) {
        if (got.width() != want.width() || got.height() != want.height())
            return ::testing::AssertionFailure() << "sizes differ";
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x)
                if (got.pixel(x, y) != want.pixel(x, y))
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is " << std::hex << got.pixel(x, y) << ", expected "
                           << want.pixel(x, y);
        return ::testing::AssertionSuccess();
    }
};

}  // namespace vh::test

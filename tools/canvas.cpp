/*
 * Drawing helpers for the picture tool. hline and vline check every pixel with contains, so shapes
 * may run past a surface's edges and are clipped there. fillRect and outline are built from those
 * two lines, with both end points included. maskOf derives a mask from one or more pictures,
 * flippedVertically mirrors a picture top to bottom, and toImage and savePng turn a surface into a
 * PNG file.
 */
#include "tools/canvas.h"

#include <QFile>

namespace vh::art {

void hline(Surface& s, int x0, int x1, int y, Colour c) {
    for (int x = x0; x <= x1; ++x)
        if (s.contains(x, y)) s.setPixel(x, y, c);
}

void vline(Surface& s, int x, int y0, int y1, Colour c) {
    for (int y = y0; y <= y1; ++y)
        if (s.contains(x, y)) s.setPixel(x, y, c);
}

void fillRect(Surface& s, int x, int y, int w, int h, Colour c) {
    for (int j = y; j < y + h; ++j) hline(s, x, x + w - 1, j, c);
}

void outline(Surface& s, int x, int y, int w, int h, Colour c) {
    hline(s, x, x + w - 1, y, c);
    hline(s, x, x + w - 1, y + h - 1, c);
    vline(s, x, y, y + h - 1, c);
    vline(s, x + w - 1, y, y + h - 1, c);
}

// Each of the two pixels is clipped on its own, so a rivet on the last row or column still gets
// its white pixel.
void rivet(Surface& s, int x, int y) {
    if (s.contains(x, y)) s.setPixel(x, y, colour::White);
    if (s.contains(x + 1, y + 1)) s.setPixel(x + 1, y + 1, colour::Black);
}

// The mask takes its size from the first picture, and every picture is read over that area, so
// each must be at least that large.
Surface maskOf(std::initializer_list<const Surface*> pictures) {
    const Surface& first = **pictures.begin();
    Surface mask(first.width(), first.height(), colour::White);
    for (const Surface* p : pictures)
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (p->pixel(x, y) != colour::White) mask.setPixel(x, y, colour::Black);
    return mask;
}

// Row y goes to row height - 1 - y. For a 15-row cell, row 0 becomes row 14 and row 7 stays where
// it is.
Surface flippedVertically(const Surface& s) {
    Surface out(s.width(), s.height());
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) out.setPixel(x, s.height() - 1 - y, s.pixel(x, y));
    return out;
}

QImage toImage(const Surface& s) {
    QImage image(s.width(), s.height(), QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) image.setPixel(x, y, s.pixel(x, y) | Surface::kOpaque);
    return image;
}

bool savePng(const QImage& image, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return image.save(&file, "PNG");
}

}  // namespace vh::art

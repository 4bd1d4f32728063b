#pragma once
// Small drawing helpers for the picture tool. Everything is whole pixels in
// palette colours; end points are included.

#include <initializer_list>

#include <QImage>
#include <QString>

#include "render/surface.h"

namespace vh::art {

void hline(Surface& s, int x0, int x1, int y, Colour c);
void vline(Surface& s, int x, int y0, int y1, Colour c);
void fillRect(Surface& s, int x, int y, int w, int h, Colour c);
void outline(Surface& s, int x, int y, int w, int h, Colour c);

// A rivet: a white pixel with a black one below and to the right.
void rivet(Surface& s, int x, int y);

// Black wherever any of the pictures is not white, white elsewhere.
Surface maskOf(std::initializer_list<const Surface*> pictures);

Surface flippedVertically(const Surface& s);

QImage toImage(const Surface& s);
bool savePng(const QImage& image, const QString& path);

}  // namespace vh::art

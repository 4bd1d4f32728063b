#pragma once
// Turns the pictures compiled into the program into the picture set.

#include <QIcon>
#include <QImage>

#include "render/picture_set.h"

namespace vh {

// Fills every stored pictures entry from the program's resources. Returns
// false if a picture is missing or has the wrong size; that entry then stays
// white in its proper size so that drawing still works.
bool loadPictureSet(PictureSet& set);

// The window's background picture and the program icon.
QImage backgroundPicture();
QIcon programIcon();
QImage iconPicture();

Surface surfaceFromImage(const QImage& image);

}  // namespace vh

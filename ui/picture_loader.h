#pragma once
// Turns the pictures compiled into the program into the picture set.

#include <future>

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

// Every surface of the window in its size, the stored pictures decoded and
// the background laid on the window's image, made on a thread of their own
// from construction on, while the window loads its fonts on the other core.
class PictureDecoding {
public:
    PictureDecoding();
    struct Outcome {
        bool picturesComplete;  // as loadPictureSet returns
        bool backgroundLoaded;
    };
    // Waits for the decoding and moves every surface in. Once only.
    Outcome takeInto(Surfaces& surfaces);

private:
    struct Decoded {
        Surfaces surfaces;
        Outcome outcome{};
    };
    std::future<Decoded> decoded_;
};

}  // namespace vh

/*
 * Decodes the pictures compiled into the program's resources into surfaces. PictureDecoding starts
 * that work, and lays the background onto the window's image, on a thread of its own as soon as it
 * is constructed. takeInto then waits for the thread and moves the finished surfaces to the
 * caller.
 */
#include "ui/picture_loader.h"

namespace vh {

Surface surfaceFromImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Surface s(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Only the bits that Surface::kRgbMask keeps are stored for each pixel.
        for (int x = 0; x < rgb.width(); ++x) s.setPixel(x, y, line[x] & Surface::kRgbMask);
    }
    return s;
}

bool loadPictureSet(PictureSet& set) {
    bool complete = true;
    for (int k : kStoredPictures) {
        const QImage image(QStringLiteral(":/pictures/%1.png").arg(k));
        const PictureSize size = pictureSize(k);
        // A picture that did not load comes out as a null image of size 0×0, so it fails this
        // check just as a picture of the wrong size does.
        if (image.width() == size.w && image.height() == size.h) {
            set(k) = surfaceFromImage(image);
        } else {
            set(k) = Surface(size.w, size.h, colour::White);
            complete = false;
        }
    }
    return complete;
}

PictureDecoding::PictureDecoding()
    : decoded_(std::async(std::launch::async, [] {
          Decoded d;
          d.outcome.picturesComplete = loadPictureSet(d.surfaces.pictures);
          const QImage background = backgroundPicture();
          d.outcome.backgroundLoaded = !background.isNull();
          if (d.outcome.backgroundLoaded)
              blit(d.surfaces.windowImage, 0, 0, background.width(), background.height(), surfaceFromImage(background),
                   0, 0, Rop::Copy);
          return d;
      })) {}

PictureDecoding::Outcome PictureDecoding::takeInto(Surfaces& surfaces) {
    // get() waits for the thread and leaves the future without a shared state, which is why
    // takeInto may be called only once.
    Decoded d = decoded_.get();
    surfaces = std::move(d.surfaces);
    return d.outcome;
}

QImage backgroundPicture() { return QImage(QStringLiteral(":/background.png")); }

QImage iconPicture() { return QImage(QStringLiteral(":/icon.png")); }

QIcon programIcon() { return QIcon(QPixmap::fromImage(iconPicture())); }

}  // namespace vh

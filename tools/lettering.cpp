#include "tools/art.h"

namespace vh::art {
void drawLettering(PictureSet& set) {
    for (int k : {31, 32, 33, 39, 40, 42, 43}) set(k) = Surface(pictureSize(k).w, pictureSize(k).h);
}
}  // namespace vh::art

#include "tools/art.h"

namespace vh::art {
void drawButtons(PictureSet& set) {
    for (int k : {22, 23, 24, 25, 26, 27, 28, 29, 34, 35, 41}) set(k) = Surface(pictureSize(k).w, pictureSize(k).h);
}
}  // namespace vh::art

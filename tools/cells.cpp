#include "tools/art.h"

namespace vh::art {
void drawCells(PictureSet& set) {
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15}) set(k) = Surface(pictureSize(k).w, pictureSize(k).h);
}
}  // namespace vh::art

#include "tools/art.h"

namespace vh::art {
void drawStrips(PictureSet& set) {
    for (int k : {12, 13, 37, 38}) set(k) = Surface(pictureSize(k).w, pictureSize(k).h);
}
}  // namespace vh::art

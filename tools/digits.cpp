#include "tools/art.h"

namespace vh::art {
void drawDigits(PictureSet& set) {
    for (int k : {16, 17, 18}) set(k) = Surface(pictureSize(k).w, pictureSize(k).h);
}
}  // namespace vh::art

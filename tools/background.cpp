#include "tools/art.h"

namespace vh::art {
Surface drawBackground() { return Surface(BACKGROUND_W, BACKGROUND_H, colour::LightGrey); }
}  // namespace vh::art

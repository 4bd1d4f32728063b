#include "tools/art.h"

namespace vh::art {
QImage drawIcon() {
    QImage icon(ICON_SIZE, ICON_SIZE, QImage::Format_ARGB32);
    icon.fill(0xFFC0C0C0);
    return icon;
}
}  // namespace vh::art

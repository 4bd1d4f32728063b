// The icon for the desktop's icon theme: the 32 x 32 picture, and the
// standard sizes that are whole multiples of it, each of its pixels grown
// into a square block so that it stays as sharp as the original.

#include <QDir>
#include <QImage>

#include "render/picture_set.h"
#include "tools/art.h"
#include "tools/canvas.h"

namespace vh::art {

bool saveHicolorIcons(const QImage& icon, const QString& themeDir, const QString& name) {
    bool ok = true;
    for (int factor : {1, 2, 4, 8}) {
        const int n = ICON_SIZE * factor;
        const QString sizeDir = QStringLiteral("%1x%1/apps").arg(n);
        ok &= QDir(themeDir).mkpath(sizeDir);
        // FastTransformation is nearest neighbour: no blending between pixels.
        const QImage scaled = icon.scaled(n, n, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        ok &= savePng(scaled, QDir(themeDir).filePath(sizeDir + "/" + name + ".png"));
    }
    return ok;
}

}  // namespace vh::art

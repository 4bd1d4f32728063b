// vornhaze-assets: draws the picture set, the window background and the icon,
// and synthesises the sounds, into an assets folder.
//
//   vornhaze-assets [assets-dir] [--contact-sheet sheet.png]
//   vornhaze-assets --icons theme-dir icon-name
//
// Without a folder it writes into the source tree's assets/. With --icons it
// writes only the icon at the icon theme's sizes, as icon-name.png, which the
// build installs.

#include <cstdio>
#include <filesystem>

#include <QGuiApplication>
#include <QPainter>

#include "tools/art.h"
#include "tools/canvas.h"

namespace {

using namespace vh;

// All pictures side by side on grey, enlarged three times, for looking at.
QImage contactSheet(const PictureSet& set, const Surface& background, const QImage& icon) {
    const int scale = 3, pad = 6, columns = 4, cellW = 125 * scale + pad, cellH = 30 * scale + pad;
    const int rows = (static_cast<int>(kStoredPictures.size()) + columns - 1) / columns;
    QImage sheet(columns * cellW + pad + BACKGROUND_W * 2 + pad, std::max(rows * cellH + pad, BACKGROUND_H * 2 + 2 * pad),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x60, 0x60, 0x60));
    QPainter p(&sheet);
    int i = 0;
    for (int k : kStoredPictures) {
        const QImage img = art::toImage(set(k));
        const int x = pad + (i % columns) * cellW, y = pad + (i / columns) * cellH;
        p.drawImage(QRect(x, y, img.width() * scale, img.height() * scale), img);
        p.setPen(Qt::white);
        p.drawText(x + img.width() * scale + 2, y + 10, QString::number(k));
        ++i;
    }
    const int bx = columns * cellW + pad;
    p.drawImage(QRect(bx, pad, BACKGROUND_W * 2, BACKGROUND_H * 2), art::toImage(background));
    p.drawImage(QRect(bx, pad + BACKGROUND_H * 2 + pad - 80, ICON_SIZE * 2, ICON_SIZE * 2), icon);
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    // Lettering needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::filesystem::path out = VORNHAZE_ASSETS_DIR;
    QString sheetPath, themeDir, iconName;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--contact-sheet" && i + 1 < args.size())
            sheetPath = args[++i];
        else if (args[i] == "--icons" && i + 2 < args.size()) {
            themeDir = args[++i];
            iconName = args[++i];
        }
        else
            out = args[i].toStdString();
    }

    if (!themeDir.isEmpty()) {
        if (art::saveHicolorIcons(art::drawIcon(), themeDir, iconName)) return 0;
        std::fprintf(stderr, "vornhaze-assets: the icons could not be written\n");
        return 1;
    }

    PictureSet set;
    art::drawCells(set);
    art::drawStrips(set);
    art::drawButtons(set);
    art::drawDigits(set);
    art::drawLettering(set);
    const Surface background = art::drawBackground();
    const QImage icon = art::drawIcon();

    std::filesystem::create_directories(out / "pictures");
    bool ok = true;
    for (int k : kStoredPictures) {
        const PictureSize size = pictureSize(k);
        if (set(k).width() != size.w || set(k).height() != size.h) {
            std::fprintf(stderr, "picture %d is %dx%d, not %dx%d\n", k, set(k).width(), set(k).height(), size.w, size.h);
            ok = false;
        }
        ok &= art::savePng(art::toImage(set(k)), QString::fromStdString((out / "pictures" / (std::to_string(k) + ".png")).string()));
    }
    ok &= art::savePng(art::toImage(background), QString::fromStdString((out / "background.png").string()));
    ok &= art::savePng(icon, QString::fromStdString((out / "icon.png").string()));

    std::error_code made;
    std::filesystem::create_directories(out / "WAVE", made);
    if (made) std::fprintf(stderr, "vornhaze-assets: cannot make %s: %s\n", (out / "WAVE").string().c_str(), made.message().c_str());
    ok &= !made && art::synthesiseSounds(out);

    if (!sheetPath.isEmpty()) ok &= contactSheet(set, background, icon).save(sheetPath);
    if (!ok) std::fprintf(stderr, "vornhaze-assets: some files could not be written\n");
    return ok ? 0 : 1;
}

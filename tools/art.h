#pragma once
// The drawing of every stored picture and the synthesis of every sound.
// Each function draws its group of pictures into the set; masks are derived
// from their pictures with maskOf so that the two can never disagree.

#include <filesystem>

#include <QImage>

#include "render/picture_set.h"

namespace vh::art {

void drawCells(PictureSet& set);      // 0 to 11, 14, 15
void drawStrips(PictureSet& set);     // 12, 13, 37, 38
void drawButtons(PictureSet& set);    // 22 to 29, 34, 35, 41
void drawDigits(PictureSet& set);     // 16 to 18
void drawLettering(PictureSet& set);  // 31 to 33, 39, 40, 42, 43 (on strip 37)
Surface drawBackground();             // the window's 162 x 243 background
QImage drawIcon();                    // 32 x 32, transparent where alpha is 0

// Writes the icon as themeDir/NxN/apps/name.png at N = 32, 64, 128, 256.
bool saveHicolorIcons(const QImage& icon, const QString& themeDir, const QString& name);

// Writes each sound of the game where the program looks for it, under
// assetsDir. False when a file could not be written (each is said on stderr).
bool synthesiseSounds(const std::filesystem::path& assetsDir);

}  // namespace vh::art

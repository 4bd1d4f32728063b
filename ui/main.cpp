#include <QApplication>

#include "ui/picture_loader.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vh::Surfaces surfaces;
    return vh::loadPictureSet(surfaces.Picture2) ? 0 : 1;
}

// The yardstick for start-up and memory: a bare Qt window of the game's size
// with the game's menu bar (its captions, so the same Japanese font is
// loaded) and nothing else.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "ui/texts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    QMenu* game = window.menuBar()->addMenu(QString::fromUtf8(vh::text::MENU_GAME));
    for (const char* item : {vh::text::MENU_START, vh::text::MENU_PAUSEG, vh::text::MENU_STOPG})
        game->addAction(QString::fromUtf8(item));
    game->addAction(QString::fromUtf8(vh::text::MENU_QUIT), &app, &QApplication::quit);
    QMenu* option = window.menuBar()->addMenu(QString::fromUtf8(vh::text::MENU_OPTION));
    for (const char* item : {vh::text::MENU_SE, vh::text::MENU_VERSION}) option->addAction(QString::fromUtf8(item));
    window.setFixedSize(160, 265);
    window.show();
    return app.exec();
}

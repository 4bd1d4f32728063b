// The yardstick for start-up and memory: a bare Qt window of the game's size
// with a menu bar and nothing else.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.menuBar()->addMenu("Game")->addAction("Quit", &app, &QApplication::quit);
    window.setFixedSize(160, 265);
    window.show();
    return app.exec();
}

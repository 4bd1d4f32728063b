#include "ui/zoom.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "render/layout.h"
#include "ui/surface_view.h"
#include "ui/texts.h"

namespace vh {

namespace L = layout;

int ZoomController::automaticFactor(int availableHeight, int menuBarHeight) {
    // The window's frame is not known before it shows; the menu bar and the
    // client area are what the game adds to the screen.
    int factor = MIN;
    for (int n = MIN + 1; n <= MAX; ++n)
        if (2 * (L::CLIENT_H * n + menuBarHeight) <= availableHeight) factor = n;
    return factor;
}

ZoomController::ZoomController(QMainWindow& window) : QObject(&window), window_(window) {
    menu_ = new QMenu(QString::fromUtf8(text::MENU_ZOOM), &window);
    group_ = new QActionGroup(this);
    for (int n = MIN; n <= MAX; ++n) {
        QAction* a = menu_->addAction(QString::fromUtf8(text::MENU_ZOOM_FACTORS[n - 1]));
        a->setCheckable(true);
        group_->addAction(a);
        connect(a, &QAction::triggered, this, [this, n] { choose(n); });
        items_[n - 1] = a;
    }
    // Not menu items: one step bigger or smaller from wherever the window is.
    zoomIn_ = new QAction(this);
    zoomIn_->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut_ = new QAction(this);
    zoomOut_->setShortcuts(QKeySequence::ZoomOut);
    connect(zoomIn_, &QAction::triggered, this, [this] { choose(std::min(factor() + 1, MAX)); });
    connect(zoomOut_, &QAction::triggered, this, [this] { choose(std::max(factor() - 1, MIN)); });
    window.addAction(zoomIn_);
    window.addAction(zoomOut_);
}

int ZoomController::factorOf(std::string_view text) {
    return text.size() == 1 && inRange(text[0] - '0') ? text[0] - '0' : 0;
}

void ZoomController::setChosen(int factor) { chosen_ = inRange(factor) ? factor : 0; }

void ZoomController::setForThisRun(int factor) { forThisRun_ = inRange(factor) ? factor : 0; }

int ZoomController::factor() const {
    if (forThisRun_) return forThisRun_;
    if (chosen_) return chosen_;
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    return screen ? automaticFactor(screen->availableGeometry().height(), window_.menuBar()->sizeHint().height()) : MIN;
}

void ZoomController::choose(int n) {
    if (!inRange(n)) return;
    chosen_ = n;
    forThisRun_ = 0;
    apply();
}

void ZoomController::apply() {
    const int n = factor();
    items_[n - 1]->setChecked(true);
    for (SurfaceView* v : window_.findChildren<SurfaceView*>()) v->setZoom(n);
    const QRect before = window_.frameGeometry();
    const QSize frame = before.size() - window_.geometry().size();
    window_.setFixedSize(L::CLIENT_W * n, L::CLIENT_H * n + window_.menuBar()->sizeHint().height());
    if (!window_.isVisible()) return;
    // The window grows from where it stands, moved back onto its screen
    // where it would stick out.
    const QScreen* screen = window_.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window_.size() + frame.expandedTo({0, 0});
    QPoint corner = before.topLeft();
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - outer.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - outer.height())));
    if (corner != before.topLeft()) window_.move(corner);
}

}  // namespace vh

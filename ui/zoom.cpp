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
#include "ui/key_table.h"
#include "ui/surface_view.h"
#include "ui/texts.h"

namespace vh {

namespace L = layout;

// A desktop's usual title bar and borders, for the frame of a window not
// yet shown: the window manager tells the real one only once it is.
constexpr QSize USUAL_FRAME{10, 40};

int ZoomController::automaticFactor(int screenHeight, int menuBarHeight) {
    // The menu bar and the client area are what the game adds to the screen.
    int factor = MIN;
    for (int n = MIN + 1; n <= MAX; ++n)
        if (3 * (L::CLIENT_H * n + menuBarHeight) <= 2 * screenHeight) factor = n;
    return factor;
}

int ZoomController::largestFitting(QSize freeArea, QSize frame, int menuBarHeight) {
    int factor = MIN;
    for (int n = MIN + 1; n <= MAX; ++n)
        if (L::CLIENT_W * n + frame.width() <= freeArea.width() &&
            L::CLIENT_H * n + menuBarHeight + frame.height() <= freeArea.height())
            factor = n;
    return factor;
}

// The menu bar's height: fixed by the window when it is to be the same in
// every language, else what its captions need.
static int menuBarHeight(const QMainWindow& window) {
    const QMenuBar* bar = window.menuBar();
    return std::max(bar->sizeHint().height(), bar->minimumHeight());
}

ZoomController::ZoomController(QMainWindow& window, int& chosen)
    : QObject(&window), window_(window), chosen_(chosen) {
    menu_ = new QMenu(text::shown(text::MENU_ZOOM), &window);
    group_ = new QActionGroup(this);
    for (int n = MIN; n <= MAX; ++n) {
        QAction* a = menu_->addAction(text::shown(text::MENU_ZOOM_FACTORS[n - 1]));
        a->setCheckable(true);
        group_->addAction(a);
        connect(a, &QAction::triggered, this, [this, n] { choose(n); });
        items_[n - 1] = a;
    }
    // Not menu items: one step bigger or smaller from wherever the window is.
    zoomIn_ = new QAction(this);
    zoomIn_->setShortcuts(keysOf(DeskCommand::ZoomIn));
    zoomOut_ = new QAction(this);
    zoomOut_->setShortcuts(keysOf(DeskCommand::ZoomOut));
    connect(zoomIn_, &QAction::triggered, this, [this] { choose(std::min(factor() + 1, largestFitting())); });
    connect(zoomOut_, &QAction::triggered, this, [this] { choose(std::max(factor() - 1, MIN)); });
    window.addAction(zoomIn_);
    window.addAction(zoomOut_);
}

void ZoomController::showTexts() {
    menu_->setTitle(text::shown(text::MENU_ZOOM));
    for (int n = MIN; n <= MAX; ++n) items_[n - 1]->setText(text::shown(text::MENU_ZOOM_FACTORS[n - 1]));
}

int ZoomController::factorOf(std::string_view text) {
    return text.size() == 1 && inRange(text[0] - '0') ? text[0] - '0' : 0;
}


void ZoomController::setForThisRun(int factor) { forThisRun_ = inRange(factor) ? factor : 0; }

static const QScreen* screenOf(const QMainWindow& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

QSize ZoomController::frame() const {
    if (!window_.isVisible()) return USUAL_FRAME;
    return (window_.frameGeometry().size() - window_.geometry().size()).expandedTo({0, 0});
}

int ZoomController::largestFitting() const {
    const QScreen* screen = screenOf(window_);
    return screen ? largestFitting(screen->availableGeometry().size(), frame(), menuBarHeight(window_)) : MAX;
}

int ZoomController::factor() const {
    const QScreen* screen = screenOf(window_);
    const int wanted = forThisRun_ ? forThisRun_
                       : chosen_   ? chosen_
                       : screen    ? automaticFactor(screen->geometry().height(), menuBarHeight(window_))
                                   : MIN;
    return std::min(wanted, largestFitting());
}

void ZoomController::choose(int n) {
    if (!inRange(n)) return;
    chosen_ = n;
    forThisRun_ = 0;
    apply();
}

void ZoomController::apply() {
    const int fitting = largestFitting();
    for (int k = MIN; k <= MAX; ++k) items_[k - 1]->setEnabled(k <= fitting);
    const int n = factor();
    items_[n - 1]->setChecked(true);
    // The factor in force chosen again changes nothing.
    if (n == shown_) return;
    shown_ = n;
    for (SurfaceView* v : window_.findChildren<SurfaceView*>()) v->setZoom(n);
    const QRect before = window_.frameGeometry();
    window_.setFixedSize(L::CLIENT_W * n, L::CLIENT_H * n + menuBarHeight(window_));
    if (!window_.isVisible()) return;
    // The window keeps its centre as it grows or shrinks, and stays wholly
    // on its screen.
    const QScreen* screen = window_.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window_.size() + frame();
    QPoint corner = before.center() - QPoint(outer.width() / 2, outer.height() / 2);
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - outer.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - outer.height())));
    window_.move(corner);
}

}  // namespace vh

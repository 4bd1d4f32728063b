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
#include "ui/stage.h"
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

int ZoomController::fullScreenFactor(QSize screen, int menuBarHeight) {
    int factor = MIN;
    while (L::CLIENT_W * (factor + 1) <= screen.width() && L::CLIENT_H * (factor + 1) + menuBarHeight <= screen.height())
        ++factor;
    return factor;
}

ZoomController::ZoomController(QMainWindow& window, int& chosen, std::optional<bool>& fullScreen)
    : QObject(&window), window_(window), chosen_(chosen), fullChosen_(fullScreen) {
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
    zoomOut_ = new QAction(this);
    connect(zoomIn_, &QAction::triggered, this, [this] { choose(std::min(factor() + 1, largestFitting())); });
    connect(zoomOut_, &QAction::triggered, this, [this] { choose(std::max(factor() - 1, MIN)); });
    window.addAction(zoomIn_);
    window.addAction(zoomOut_);
    fullScreen_ = new QAction(text::shown(text::MENU_FULL_SCREEN), this);
    fullScreen_->setCheckable(true);
    connect(fullScreen_, &QAction::triggered, this, [this](bool on) { chooseFullScreen(on); });
    window.addAction(fullScreen_);
}

void ZoomController::showTexts() {
    menu_->setTitle(text::shown(text::MENU_ZOOM));
    for (int n = MIN; n <= MAX; ++n) items_[n - 1]->setText(text::shown(text::MENU_ZOOM_FACTORS[n - 1]));
    fullScreen_->setText(text::shown(text::MENU_FULL_SCREEN));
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
    // On the whole screen the screen decides; the factors wait for the window.
    if (!inRange(n) || fullScreen()) return;
    chosen_ = n;
    forThisRun_ = 0;
    apply();
}

void ZoomController::chooseFullScreen(bool on) {
    fullChosen_ = on;
    apply();
}

void ZoomController::setViewsZoom(int n) {
    shown_ = n;
    for (SurfaceView* v : window_.findChildren<SurfaceView*>()) v->setZoom(n);
    if (auto* stage = dynamic_cast<Stage*>(window_.centralWidget())) stage->centre();
}

void ZoomController::applyFullScreen() {
    for (QAction* item : items_) item->setEnabled(false);
    const QScreen* screen = screenOf(window_);
    const QSize whole = screen ? screen->geometry().size() : QSize(L::CLIENT_W, L::CLIENT_H + menuBarHeight(window_));
    // Whatever the window was sized to gives way to the screen's size.
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A window not shown yet opens on the whole screen. Without a window
    // manager to honour the state, the window takes the screen's size itself.
    window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
    if (screen) window_.setGeometry(screen->geometry());
    setViewsZoom(fullScreenFactor(whole, menuBarHeight(window_)));
}

void ZoomController::apply() {
    fullScreen_->setChecked(fullScreen());
    if (fullScreen()) {
        applyFullScreen();
        return;
    }
    if (window_.isFullScreen()) {
        window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
        shown_ = 0;  // sized anew for the window
    }
    const int fitting = largestFitting();
    for (int k = MIN; k <= MAX; ++k) items_[k - 1]->setEnabled(k <= fitting);
    const int n = factor();
    items_[n - 1]->setChecked(true);
    // The factor in force chosen again changes nothing.
    if (n == shown_) return;
    setViewsZoom(n);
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

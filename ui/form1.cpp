/*
 * Builds the game's main window and connects Qt to the game. The constructor makes the one-second
 * panel timer and the main loop driver, hands both and the window to the platform, and builds the
 * menus and one SurfaceView per game surface. Every input, whether key, menu, strip, records
 * button or timer, goes through handle, which runs the game's handler and then reschedules the
 * driver. Form_Load must follow construction and Form_Unload ends the run, saving the settings
 * once.
 */
#include "ui/form1.h"

#include <cstdio>

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <chrono>

#include "render/layout.h"
#include "ui/form2.h"
#include "ui/key_map.h"
#include "ui/main_loop_driver.h"
#include "ui/picture_loader.h"
#include "ui/program_places.h"
#include "ui/settings_file.h"
#include "ui/single_instance.h"
#include "ui/surface_view.h"
#include "ui/texts.h"

namespace vh {

namespace L = layout;

Form1::Form1(QWidget* parent) : QMainWindow(parent), game_(platform_) {
    setWindowTitle(QString::fromUtf8(text::CAPTION));
    // A fixed frame: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    panelTimer_ = new QTimer(this);
    panelTimer_->setInterval(1000);
    platform_.usePanelTimer(panelTimer_);
    platform_.setWindow(this);
    // The driver exists before buildMenus and buildControls, whose connections use it.
    driver_ = new MainLoopDriver(game_, this);
    platform_.setLoopDriver(driver_);
    buildMenus();
    buildControls();
}

Form1::~Form1() = default;

void Form1::buildMenus() {
    auto add = [this](QMenu* menu, Menu item, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        actions_[item] = a;
        platform_.addMenu(item, a);
        return a;
    };
    gameMenu_ = menuBar()->addMenu(QString::fromUtf8(text::MENU_GAME));
    add(gameMenu_, Menu::Start, text::MENU_START);
    add(gameMenu_, Menu::Pause, text::MENU_PAUSEG)->setCheckable(true);
    add(gameMenu_, Menu::Stop, text::MENU_STOPG);
    gameMenu_->addSeparator();
    add(gameMenu_, Menu::Quit, text::MENU_QUIT);
    optionMenu_ = menuBar()->addMenu(QString::fromUtf8(text::MENU_OPTION));
    add(optionMenu_, Menu::Sound, text::MENU_SE)->setCheckable(true);
    optionMenu_->addSeparator();
    add(optionMenu_, Menu::About, text::MENU_VERSION);
    actions_[Menu::Game] = gameMenu_->menuAction();
    actions_[Menu::Options] = optionMenu_->menuAction();
    platform_.addMenu(Menu::Game, gameMenu_->menuAction());
    platform_.addMenu(Menu::Options, optionMenu_->menuAction());

    // An open menu holds the game still, and opening it silences the sound.
    for (auto [menu, item] : {std::pair{gameMenu_, Menu::Game}, {optionMenu_, Menu::Options}}) {
        // Suspend on show and resume on hide, so the driver stands still for as long as a menu is
        // open.
        connect(menu, &QMenu::aboutToShow, driver_, &MainLoopDriver::suspend);
        connect(menu, &QMenu::aboutToShow, this, [this, item] { handle([this, item] { game_.menuCommand(item); }); });
        connect(menu, &QMenu::aboutToHide, driver_, &MainLoopDriver::resume);
    }
    for (Menu item : {Menu::Start, Menu::Pause, Menu::Stop, Menu::Quit, Menu::Sound}) {
        QAction* a = actions_[item];
        connect(a, &QAction::triggered, this, [this, a, item] {
            // A checkable action has flipped its own mark before it reports
            // the click; put it back, for the game's handler decides it.
            if (a->isCheckable()) a->setChecked(!a->isChecked());
            handle([this, item] { game_.menuCommand(item); });
        });
    }
    connect(actions_[Menu::About], &QAction::triggered, this, &Form1::showAbout);
}

// Every input comes through here, so the driver is rescheduled after each change a handler makes
// to the game.
void Form1::handle(const std::function<void()>& handler) {
    handler();
    driver_->reschedule();
}

void Form1::showAbout() {
    game_.menuCommand(Menu::About);
    // The suspension lasts until showAbout returns, holding the game still while the modal box
    // runs; the about command reaches the game before the box opens.
    MainLoopDriver::Suspension still(*driver_);
    Form2 about(game_, this);
    about.exec();
}

void Form1::buildControls() {
    // Each view is kept in views_ under its surface's address, so a later lookup must pass the
    // same Surface object; the frame's view nests in the client's and the screen's in the frame's.
    auto show = [this](const Surface& s, QWidget* parent, int x, int y) {
        auto* v = new SurfaceView(s, parent);
        v->move(x, y);
        views_[&s] = v;
        platform_.addView(s, v);
        return v;
    };
    auto* client = show(game_.windowImage, this, 0, 0);
    setCentralWidget(client);
    SurfaceView* frame = show(game_.screenFrame, client, L::FRAME_X, L::FRAME_Y);
    show(game_.screen, frame, L::SCREEN_IN_FRAME, L::SCREEN_IN_FRAME);
    const std::pair<int, QPoint> controls[] = {{19, {L::SCORE_PANEL_X, L::SCORE_PANEL_Y}},
                                               {20, {L::PIECES_PANEL_X, L::PIECES_PANEL_Y}},
                                               {21, {L::STRIP_X, L::STRIP_Y}},
                                               {36, {L::RECORDS_X, L::RECORDS_Y}}};
    for (auto [index, place] : controls) {
        SurfaceView* v = show(game_.pictures(index), client, place.x(), place.y());
        // The tip follows the zone and the state on every move.
        connect(v, &SurfaceView::mouseMoved, this,
                [this, v, index](int x, int) { v->setToolTip(QString::fromUtf8(text::tip(game_.tooltip(index, x)))); });
    }
    // pic::STRIP and pic::RECORDS must name surfaces shown in the loop above, or no view is found
    // for them.
    connect(views_[&game_.pictures(pic::STRIP)], &SurfaceView::mouseDown, this,
            [this](int x, int) { handle([this, x] { game_.stripPressed(x); }); });
    connect(views_[&game_.pictures(pic::RECORDS)], &SurfaceView::mouseDown, this,
            [this](int, int) { handle([this] { game_.recordsPressed(); }); });
    connect(views_[&game_.pictures(pic::RECORDS)], &SurfaceView::mouseUp, this,
            [this](int, int) { handle([this] { game_.recordsReleased(); }); });
    // Each second of the panel timer reaches the game as a tick, through handle like any input.
    connect(panelTimer_, &QTimer::timeout, this, [this] { handle([this] { game_.panelTick(); }); });
}

bool Form1::Form_Load() {
    instance_ = std::make_unique<SingleInstance>();
    // false tells the caller that another copy runs; any other problem SingleInstance reports is
    // only printed, and the game starts anyway.
    if (instance_->anotherRuns()) return false;
    if (!instance_->problem().isEmpty())
        std::fprintf(stderr, "vornhaze: %s; the game starts without it\n", qPrintable(instance_->problem()));

    Game& g = game_;
    const ProgramPlaces places = programPlaces();
    g.APP_DIR = places.APP_DIR;
    g.INI_PATH = places.INI_PATH;
    readSettings(g);
    // The random generator is seeded from the clock's tick count, so runs differ.
    g.rng.Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    platform_.setMenuChecked(Menu::Sound, soundSwitchFromSettings(g));

    loadPictureSet(g.pictures);
    const QImage background = backgroundPicture();
    // A background that fails to load leaves windowImage as it was.
    if (!background.isNull()) BitBlt(g.windowImage, 0, 0, background.width(), background.height(),
                                     surfaceFromImage(background), 0, 0, Rop::SRCCOPY);
    setWindowIcon(programIcon());

    // Size and place: the client area is set directly, the frame follows.
    setFixedSize(L::CLIENT_W, L::CLIENT_H + menuBar()->sizeHint().height());
    // Centred on the primary screen's whole geometry; with no primary screen the window keeps the
    // place Qt gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - frameGeometry().width()) / 2,
             area.y() + (area.height() - frameGeometry().height()) / 2);
    }

    drawFrame();
    g.windowOpened();
    return true;
}

// line fills the rectangle between two corners, ends included, so box draws a ring one pixel wide;
// black outermost, dark grey inside it.
void Form1::drawFrame() {
    Surface& f = game_.screenFrame;
    const int W = f.width(), H = f.height();
    auto line = [&f](int x0, int y0, int x1, int y1, Colour c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) f.setPixel(x, y, c);
    };
    auto box = [&line](int x0, int y0, int x1, int y1, Colour c) {
        line(x0, y0, x1, y0, c);
        line(x0, y1, x1, y1, c);
        line(x0, y0, x0, y1, c);
        line(x1, y0, x1, y1, c);
    };
    box(0, 0, W - 1, H - 1, colour::Black);
    box(1, 1, W - 2, H - 2, colour::DarkGrey);
    // Light cyan where the lines between the rows and columns meet the ring.
    for (int y = 16; y <= 136; y += 15) {
        // Nine marks down each side, at y 16, 31 and so on up to 136, each three pixels tall.
        line(1, y, 1, y + 2, colour::LightCyan);
        line(W - 2, y, W - 2, y + 2, colour::LightCyan);
    }
    // Four marks along the top and bottom, at x 26, 51, 76 and 101, each three pixels wide.
    for (int x = 26; x <= 101; x += 25) {
        line(x, 1, x + 2, 1, colour::LightCyan);
        line(x, H - 2, x + 2, H - 2, colour::LightCyan);
    }
}

// Renders the central widget alone, without the menu bar.
QImage Form1::grabClient() { return centralWidget()->grab().toImage(); }

void Form1::keyPressEvent(QKeyEvent* e) {
    // Every key is mapped to the game's code and shift state and then accepted, so none goes on to
    // the parent widget.
    const int code = gameKeyCode(e->key()), shift = gameShiftState(e->modifiers());
    handle([this, code, shift] { game_.keyDown(code, shift); });
    e->accept();
}

void Form1::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void Form1::Form_Unload() {
    // Only the first call tells the game it closes and writes the settings; later calls return at
    // once.
    if (unloaded_) return;
    unloaded_ = true;
    Game& g = game_;
    g.windowClosing();
    // An installed copy's first save creates its configuration folder.
    QDir().mkpath(QFileInfo(QString::fromStdString(g.INI_PATH)).path());
    writeSettings(g);
    driver_->reschedule();  // no pass runs any more
}

}  // namespace vh

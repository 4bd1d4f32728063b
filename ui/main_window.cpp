#include "ui/main_window.h"

#include <algorithm>
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileDialog>
#include <QMessageBox>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>

#include "core/scoring.h"
#include "core/strip.h"
#include "render/layout.h"
#include "core/hint.h"
#include "core/records.h"
#include "replay/archive.h"
#include "replay/player.h"
#include "replay/replay.h"
#include "replay/replay_text.h"
#include "settings/user_folders.h"
#include "ui/absence_pause.h"
#include "ui/accessible_controls.h"
#include "ui/announcer.h"
#include "ui/board_note.h"
#include "ui/help_window.h"
#include "ui/hint_mark.h"
#include "ui/stats_window.h"
#include "ui/about_box.h"
#include "ui/best_window.h"
#include "ui/key_table.h"
#include "ui/keys_window.h"
#include "ui/language.h"
#include "ui/main_loop_driver.h"
#include "ui/pads.h"
#include "ui/picture_loader.h"
#include "ui/program_places.h"
#include "ui/replay_keeper.h"
#include "ui/replay_menu.h"
#include "ui/replay_reason.h"
#include "ui/replay_watcher.h"
#include "ui/settings_file.h"
#include "ui/single_instance.h"
#include "ui/stage.h"
#include "ui/surface_view.h"
#include "ui/texts.h"
#include "ui/zoom.h"

namespace vh {

namespace L = layout;

// How long the note says a game handed over is the player's, once it runs.
constexpr int NOTE_MS = 2500;

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    // The menu bar connects to the desktop's bus as it is made, which may
    // start a bus of its own by a fork; only then does a second thread start,
    // for a fork must not happen while another thread holds a lock the child
    // still needs.
    menuBar();
    pictureDecoding_ = std::make_unique<PictureDecoding>();
    setWindowTitle(QString::fromUtf8(text::CAPTION));
    // A fixed frame: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    panelTimer_ = new QTimer(this);
    panelTimer_->setInterval(1000);
    platform_.usePanelTimer(panelTimer_);
    platform_.setWindow(this);
    driver_ = new MainLoopDriver(session_.game, clock_, this);
    platform_.setLoopDriver(driver_);
    language_ = new Language(this);
    keeper_ = new ReplayKeeper(session_.game, session_.profile, this);
    watcher_ = new ReplayWatcher(session_.game, session_.profile, session_.view, gamePlatform_, clock_, platform_, *driver_,
                                 *keeper_, this);
    // A record is settled in a pass, the sound switch in a handler: either is
    // saved at once, so an end without a close loses neither.
    connect(driver_, &MainLoopDriver::passed, this, [this] {
        saveSettings();
        showReplayState();
    });
    pads_ = new Pads(this);
    connect(pads_, &Pads::pressed, this, &MainWindow::padPressed);
    connect(pads_, &Pads::unplugged, this, &MainWindow::padUnplugged);
    pads_->setRepeating([this](PadButton b) {
        const std::optional<Command> c = bindings_.commandOf(b, watcher_->watching());
        const Action* a = c ? std::get_if<Action>(&*c) : nullptr;
        return a && isMove(*a);
    });
    buildMenus();
    buildControls();
    new AbsencePause(*this, *actions_[Menu::Pause]);
}

// The watcher may hold the main loop still: it goes before the loop does.
MainWindow::~MainWindow() { delete watcher_; }

void MainWindow::buildMenus() {
    auto add = [this](QMenu* menu, Menu item, const char* caption) {
        QAction* a = menu->addAction(text::shown(caption));
        actions_[item] = a;
        captions_[item] = caption;
        platform_.addMenu(item, a);
        return a;
    };
    gameMenu_ = menuBar()->addMenu(text::shown(text::MENU_GAME));
    captions_[Menu::Game] = text::MENU_GAME;
    add(gameMenu_, Menu::Start, text::MENU_START);
    add(gameMenu_, Menu::Pause, text::MENU_PAUSEG)->setCheckable(true);
    add(gameMenu_, Menu::Stop, text::MENU_STOPG);
    // The day's challenge starts when a game may start.
    dailyAction_ = gameMenu_->addAction(text::shown(text::MENU_DAILY));
    connect(actions_[Menu::Start], &QAction::enabledChanged, dailyAction_, &QAction::setEnabled);
    connect(dailyAction_, &QAction::triggered, this, [this] { startDaily(std::nullopt); });
    practiceAction_ = gameMenu_->addAction(text::shown(text::MENU_PRACTICE));
    connect(actions_[Menu::Start], &QAction::enabledChanged, practiceAction_, &QAction::setEnabled);
    connect(practiceAction_, &QAction::triggered, this, [this] { startKind(GameKind{std::nullopt, true}); });
    // The hint is a key of the window, no item of a menu.
    hintAction_ = new QAction(this);
    hintAction_->setEnabled(false);
    addAction(hintAction_);
    connect(hintAction_, &QAction::triggered, this, &MainWindow::showHint);
    bestAction_ = gameMenu_->addAction(text::shown(text::MENU_BEST));
    connect(bestAction_, &QAction::triggered, this, &MainWindow::showBestWindow, Qt::QueuedConnection);
    statsAction_ = gameMenu_->addAction(text::shown(text::MENU_STATS));
    connect(statsAction_, &QAction::triggered, this, &MainWindow::showStatsWindow, Qt::QueuedConnection);
    // The game menu holds the replay menu: the menu bar has room for two
    // menus at the smallest zoom.
    buildReplayMenu();
    gameMenu_->addMenu(replayMenu_->menu());
    gameMenu_->addSeparator();
    add(gameMenu_, Menu::Quit, text::MENU_QUIT);
    optionMenu_ = menuBar()->addMenu(text::shown(text::MENU_OPTION));
    captions_[Menu::Options] = text::MENU_OPTION;
    add(optionMenu_, Menu::Sound, text::MENU_SE)->setCheckable(true);
    zoom_ = new ZoomController(*this, session_.profile.zoom, session_.profile.fullScreen);
    optionMenu_->addMenu(zoom_->menu());
    optionMenu_->addAction(zoom_->fullScreenAction());
    connect(zoom_->fullScreenAction(), &QAction::triggered, this, [this] { saveSettings(); });
    keysAction_ = optionMenu_->addAction(text::shown(text::MENU_KEYS));
    connect(keysAction_, &QAction::triggered, this, &MainWindow::showKeysWindow, Qt::QueuedConnection);
    // Choosing a language changes only the texts: the game goes on as it was.
    languageMenu_ = language_->buildMenu(optionMenu_);
    optionMenu_->addMenu(languageMenu_);
    connect(language_, &Language::chosen, this, [this](const QString& code) {
        session_.profile.language = code.toStdString();
        saveSettings();
    });
    optionMenu_->addSeparator();
    // How to play: the program's own, not a command of the game.
    helpAction_ = optionMenu_->addAction(text::shown(text::MENU_HELP));
    connect(helpAction_, &QAction::triggered, this, &MainWindow::showHelp);
    add(optionMenu_, Menu::About, text::MENU_VERSION);
    actions_[Menu::Game] = gameMenu_->menuAction();
    actions_[Menu::Options] = optionMenu_->menuAction();
    platform_.addMenu(Menu::Game, gameMenu_->menuAction());
    platform_.addMenu(Menu::Options, optionMenu_->menuAction());

    // An open menu holds the game still, and opening it silences the sound.
    for (auto [menu, item] : {std::pair{gameMenu_, Menu::Game}, {optionMenu_, Menu::Options}}) {
        connect(menu, &QMenu::aboutToShow, driver_, &MainLoopDriver::suspend);
        connect(menu, &QMenu::aboutToShow, this,
                [this, item = item] { handle([this, item] { session_.game.menuCommand(item); }); });
        connect(menu, &QMenu::aboutToHide, driver_, &MainLoopDriver::resume);
    }
    // A replay being watched stands still as well.
    for (QMenu* menu : {gameMenu_, optionMenu_, replayMenu_->menu()}) {
        connect(menu, &QMenu::aboutToShow, watcher_, &ReplayWatcher::hold);
        connect(menu, &QMenu::aboutToHide, watcher_, &ReplayWatcher::release);
    }
    for (Menu item : {Menu::Start, Menu::Pause, Menu::Stop, Menu::Quit, Menu::Sound}) {
        QAction* a = actions_[item];
        connect(a, &QAction::triggered, this, [this, a, item] {
            // A checkable action has flipped its own mark before it reports
            // the click; put it back, for the game's handler decides it.
            if (a->isCheckable()) a->setChecked(!a->isChecked());
            if (watcher_->watching()) {
                // The watched game's pause and stop are the watching's own;
                // a start ends the watching first.
                switch (item) {
                    case Menu::Pause:
                        // A window minimised or hidden only ever pauses, as a game does.
                        watcher_->setPaused(isMinimized() || !isVisible() || !watcher_->paused());
                        return;
                    case Menu::Stop: watcher_->stop(); return;
                    case Menu::Start: watcher_->stop(); break;
                    // The watched game's clock keeps the window open; the player's quit closes it.
                    case Menu::Quit: close(); return;
                    default: break;
                }
            }
            handle([this, item] { session_.game.menuCommand(item); });
            if (item == Menu::Sound) watcher_->soundSwitched();
        });
    }
    // Once the menu's choice has returned: a modal box run inside it would
    // hold a caller that chose it from assistive technology.
    connect(actions_[Menu::About], &QAction::triggered, this, &MainWindow::showAbout, Qt::QueuedConnection);
    showKeys();
}

QAction* MainWindow::actionFor(const Command& command) const {
    if (const Menu* item = std::get_if<Menu>(&command)) return actions_.at(*item);
    if (const ReplayItem* item = std::get_if<ReplayItem>(&command)) return replayMenu_->action(*item);
    if (const DeskCommand* desk = std::get_if<DeskCommand>(&command)) switch (*desk) {
            case DeskCommand::ZoomIn: return zoom_->zoomInAction();
            case DeskCommand::ZoomOut: return zoom_->zoomOutAction();
            case DeskCommand::FullScreen: return zoom_->fullScreenAction();
            case DeskCommand::Help: return helpAction_;
            case DeskCommand::Hint: return hintAction_;
        }
    return nullptr;  // the board's actions are keys of the window, not of an item
}

void MainWindow::showKeys() {
    for (const KeyBinding& b : bindings_.table())
        if (QAction* a = actionFor(b.command)) a->setShortcuts(b.keys);
}

void MainWindow::handle(const std::function<void()>& handler) {
    // A watched replay keeps the game on its own time.
    if (!watcher_->watching()) session_.game.clockTo(clock_.now());
    handler();
    driver_->reschedule();
    accessible_->refresh();
    saveSettings();
    showReplayState();
}

void MainWindow::saveSettings() {
    watcher_->followGame();
    settings_.saveIfChanged(session_.profile);
}

void MainWindow::showHelp() {
    // A game waits while its player reads, as it does in a minimised window.
    if (watcher_->watching()) {
        watcher_->setPaused(true);
    } else if (session_.game.inPlay() && session_.game.state().phase != Phase::Paused) {
        handle([this] { session_.game.menuCommand(Menu::Pause); });
    }
    if (!help_) help_ = new HelpWindow(session_.view.pictures, this);
    help_->present(view(session_.view.screen)->zoom());
}

void MainWindow::showAbout() {
    handle([this] { session_.game.menuCommand(Menu::About); });
    MainLoopDriver::Suspension still(*driver_);
    watcher_->hold();
    AboutBox about([this] { handle([this] { session_.game.aboutBoxClosed(); }); }, this);
    about.exec();
    watcher_->release();
}

template <class Window>
void MainWindow::standStillFor(Window& window, Window*& open) {
    MainLoopDriver::Suspension still(*driver_);
    watcher_->hold();
    open = &window;
    window.exec();
    open = nullptr;
    watcher_->release();
}

std::vector<replay::Kept> MainWindow::shelfGames() const {
    const std::string& folder = keeper_->folder();
    return folder.empty() ? std::vector<replay::Kept>{} : replay::readArchive(folder);
}

void MainWindow::showKeysWindow() {
    KeysWindow keys(bindings_, this);
    connect(&keys, &KeysWindow::changed, this, [this, &keys] {
        bindings_ = keys.bindings();
        session_.profile.keys = bindings_.lines();
        session_.profile.padButtons = bindings_.padLines();
        showKeys();
        saveSettings();
    });
    standStillFor(keys, keysWindow_);
}

void MainWindow::showBestWindow() {
    const Profile& p = session_.profile;
    BestWindow best(shelfGames(), {recordNumber(p.records(1)), recordNumber(p.records(2)), recordNumber(p.records(3))}, this);
    QString chosen;
    connect(&best, &BestWindow::watch, this, [&chosen, &best](const QString& file) {
        chosen = file;
        best.accept();
    });
    standStillFor(best, bestWindow_);
    if (!chosen.isEmpty()) watchFile(QString::fromStdString(folders::withSlash(keeper_->folder())) + chosen);
}

void MainWindow::showStatsWindow() {
    StatsWindow stats(shelfGames(), view(session_.view.screen)->zoom(), this);
    standStillFor(stats, statsWindow_);
}

void MainWindow::buildReplayMenu() {
    replayMenu_ = new ReplayMenu(*this);
    connect(replayMenu_, &ReplayMenu::chosen, this, &MainWindow::replayChosen);
    connect(replayMenu_->menu(), &QMenu::aboutToShow, this, &MainWindow::showReplayState);
    connect(watcher_, &ReplayWatcher::changed, this, &MainWindow::showReplayState);
    connect(watcher_, &ReplayWatcher::playedOn, this, [this] {
        playedOn_ = true;
        showBoardNote();
    });
    connect(keeper_, &ReplayKeeper::kept, this, &MainWindow::showReplayState);
}

void MainWindow::showReplayState() {
    replayMenu_->show(watcher_->menuState());
    const Game& g = session_.game;
    hintAction_->setEnabled(!watcher_->watching() && g.kind().practice && g.inPlay() && g.state().phase == Phase::Playing);
    showTitle();
    for (Menu item : {Menu::Pause, Menu::Stop}) actions_.at(item)->setText(text::shown(captionOf(item)));
    showBoardNote();
    if (accessible_) accessible_->refresh();
}

void MainWindow::replayChosen(ReplayItem item) {
    switch (item) {
        case ReplayItem::Record: watchFile(QString::fromStdString(keeper_->recordGame())); break;
        case ReplayItem::Last: watchFile(QString::fromStdString(keeper_->lastGame())); break;
        case ReplayItem::File:
            // Once the choice has returned: a modal chooser run inside it
            // would hold a caller that chose it from assistive technology.
            QTimer::singleShot(0, this, &MainWindow::chooseReplayFile);
            break;
        case ReplayItem::Pause: watcher_->setPaused(!watcher_->paused()); break;
        case ReplayItem::Normal: watcher_->setSpeed(1); break;
        case ReplayItem::Double: watcher_->setSpeed(2); break;
        case ReplayItem::Quadruple: watcher_->setSpeed(4); break;
        case ReplayItem::Step: watcher_->step(); break;
        case ReplayItem::Back: watcher_->back(); break;
        case ReplayItem::PlayOn: watcher_->playOn(); break;
        case ReplayItem::Stop: watcher_->stop(); break;
    }
    driver_->reschedule();
    accessible_->refresh();
    showReplayState();
}

void MainWindow::chooseReplayFile() {
    MainLoopDriver::Suspension still(*driver_);
    watcher_->hold();
    const QString path = QFileDialog::getOpenFileName(
        this, text::shown(text::REPLAY_CHOOSER_TITLE), QString::fromStdString(keeper_->folder()),
        text::shown(text::REPLAY_CHOOSER_FILTER).arg(QStringLiteral("*") + replay::FILE_EXTENSION));
    watcher_->release();
    if (!path.isEmpty()) watchFile(path);
}

void MainWindow::watchFile(const QString& path) {
    if (path.isEmpty()) return;
    const replay::ReadResult read = replay::readReplayFile(path.toStdString());
    if (read.status != replay::ReadStatus::Ok) {
        const char* said = read.status == replay::ReadStatus::Incompatible ? text::REPLAY_INCOMPATIBLE : text::REPLAY_UNREADABLE;
        MainLoopDriver::Suspension still(*driver_);
        watcher_->hold();
        QMessageBox::warning(this, QString::fromUtf8(text::CAPTION),
                             text::shown(said).arg(path, reasonOf(read.why)));
        watcher_->release();
        return;
    }
    watcher_->watch(read.replay, path.toStdString());
}

void MainWindow::watchFromCommandLine(const replay::Replay& replay, const std::string& file,
                                 std::optional<std::uint32_t> at, bool playOn) {
    watcher_->watch(replay, file, at);
    if (playOn) {
        watcher_->playOn();
        // Given paused: the player resumes with the pause button or key.
        if (!actions_[Menu::Pause]->isChecked() && actions_[Menu::Pause]->isEnabled())
            handle([this] { session_.game.menuCommand(Menu::Pause); });
    }
    driver_->reschedule();
    showReplayState();
}

void MainWindow::pressStrip(int x) {
    if (!watcher_->watching()) {
        handle([this, x] { session_.game.stripPressed(x); });
        return;
    }
    switch (strip::zoneOf(x)) {
        case strip::ZoneId::Left: watcher_->stop(); break;
        case strip::ZoneId::Right: watcher_->setPaused(!watcher_->paused()); break;
        case strip::ZoneId::Middle: break;
    }
    driver_->reschedule();
    showReplayState();
}

const char* MainWindow::tipOf(Control control, int x) const {
    if (control != Control::Strip || !watcher_->watching()) return text::tip(session_.game.tooltip(control, x));
    switch (strip::zoneOf(x)) {
        case strip::ZoneId::Left: return text::TIP_STOP_WATCHING;
        case strip::ZoneId::Middle: return text::TIP_WATCHING;
        case strip::ZoneId::Right: return watcher_->paused() ? text::TIP_RESUME_WATCHING : text::TIP_PAUSE_WATCHING;
    }
    return "";
}

const char* MainWindow::captionOf(Menu item) const {
    if (watcher_->watching() && item == Menu::Pause) return text::MENU_PAUSE_WATCHING;
    if (watcher_->watching() && item == Menu::Stop) return text::MENU_STOP_WATCHING;
    return captions_.at(item);
}

void MainWindow::showBoardNote() {
    if (!note_) return;
    if (noHint_) {
        note_->say(text::shown(text::HINT_NONE));
        if (!noteTimer_->isActive()) noteTimer_->start();
        return;
    }
    if (!playedOn_ || watcher_->watching()) {
        playedOn_ = false;
        noteTimer_->stop();
        note_->hide();
        return;
    }
    // Handed over paused, the board hides under the pause label: the note
    // says how to go on, for as long as it stays paused.
    const Game& g = session_.game;
    const bool paused = g.inPlay() && g.state().phase == Phase::Paused;
    note_->say(text::shown(paused ? text::NOTE_PLAYED_ON_PAUSED : text::NOTE_PLAYED_ON));
    if (paused)
        noteTimer_->stop();
    else if (!noteTimer_->isActive())
        noteTimer_->start();
}

void MainWindow::startDaily(std::optional<Day> day) {
    if (!day) {
        // The player's own calendar's day.
        const QDate today = QDate::currentDate();
        day = Day{today.year(), today.month(), today.day()};
    }
    startKind(GameKind{day});
}

void MainWindow::startKind(const GameKind& kind) {
    if (watcher_->watching()) watcher_->stop();
    handle([this, kind] {
        Game& g = session_.game;
        g.setKind(kind);
        g.act(Action::Start);
        // Refused (a game is under way): the next start is an ordinary one.
        if (g.nextKind() != GameKind{}) g.setKind({});
    });
}

void MainWindow::showHint() {
    const GameState& s = session_.game.state();
    const std::optional<Cursor> place = swapHint(s);
    // A note that there was none is out of date once there is one.
    noHint_ = !place;
    showBoardNote();
    if (place) {
        hintMark_->blinkAt(boardPlace(place->col, place->row, scrollY(s)), view(session_.view.screen)->zoom());
    }
}

void MainWindow::showTitle() {
    const QString name = QString::fromUtf8(text::CAPTION);
    const Game& g = session_.game;
    QString title = name;
    if (watcher_->watching())
        title = watcher_->paused() ? text::shown(text::TITLE_WATCHING_PAUSED).arg(name)
                                   : text::shown(text::TITLE_WATCHING).arg(name).arg(watcher_->menuState().speed);
    else if (g.kind().daily && g.inMainLoop())
        title = text::shown(text::TITLE_DAILY).arg(name, QString::fromStdString(nameOf(*g.kind().daily)));
    else if (g.kind().practice && g.inMainLoop())
        title = text::shown(text::TITLE_PRACTICE).arg(name);
    if (windowTitle() != title) setWindowTitle(title);
}

void MainWindow::buildControls() {
    auto show = [this](const Surface& s, QWidget* parent, int x, int y) {
        auto* v = new SurfaceView(s, parent);
        v->setPlace({x, y});
        views_[&s] = v;
        platform_.addView(s, v);
        return v;
    };
    auto* stage = new Stage(this);
    auto* client = show(session_.view.windowImage, stage, 0, 0);
    stage->setGame(client);
    setCentralWidget(stage);
    pads_->loadOncePainted(client);
    SurfaceView* frame = show(session_.view.screenFrame, client, L::FRAME_X, L::FRAME_Y);
    note_ = new BoardNote(show(session_.view.screen, frame, L::SCREEN_IN_FRAME, L::SCREEN_IN_FRAME));
    noteTimer_ = new QTimer(this);
    noteTimer_->setSingleShot(true);
    noteTimer_->setInterval(NOTE_MS);
    connect(noteTimer_, &QTimer::timeout, this, [this] {
        playedOn_ = false;
        noHint_ = false;
        note_->hide();
    });
    hintMark_ = new HintMark(view(session_.view.screen));
    struct Shown {
        int picture;
        Control control;
        QPoint place;
    };
    const Shown controls[] = {{pic::SCORE_PANEL, Control::ScorePanel, {L::SCORE_PANEL_X, L::SCORE_PANEL_Y}},
                              {pic::PIECES_PANEL, Control::PiecesPanel, {L::PIECES_PANEL_X, L::PIECES_PANEL_Y}},
                              {pic::STRIP, Control::Strip, {L::STRIP_X, L::STRIP_Y}},
                              {pic::RECORDS, Control::Records, {L::RECORDS_X, L::RECORDS_Y}}};
    for (const Shown& c : controls) {
        SurfaceView* v = show(session_.view.pictures(c.picture), client, c.place.x(), c.place.y());
        // The tip follows the zone and the state on every move.
        connect(v, &SurfaceView::mouseMoved, this, [this, v, control = c.control](int x, int) {
            tips_[v] = tipOf(control, x);
            v->setToolTip(text::shown(tips_[v]));
        });
    }
    auto viewOf = [this](int picture) { return views_[&session_.view.pictures(picture)]; };
    connect(viewOf(pic::STRIP), &SurfaceView::mouseDown, this, [this](int x, int) { pressStrip(x); });
    // While a replay is watched, the player's clicks and the window's own
    // panel timer do not reach the game: the replay holds its own.
    auto player = [this](const std::function<void()>& h) {
        if (!watcher_->watching()) handle(h);
    };
    connect(viewOf(pic::RECORDS), &SurfaceView::mouseDown, this,
            [this, player](int, int) { player([this] { session_.game.recordsPressed(); }); });
    connect(viewOf(pic::RECORDS), &SurfaceView::mouseUp, this,
            [this, player](int, int) { player([this] { session_.game.recordsReleased(); }); });
    connect(panelTimer_, &QTimer::timeout, this, [this, player] { player([this] { session_.game.panelTick(); }); });
    accessible_ = new AccessibleControls(
        *viewOf(pic::STRIP), *viewOf(pic::RECORDS), *viewOf(pic::SCORE_PANEL), *viewOf(pic::PIECES_PANEL),
        AccessibleControls::Game{[this](Control control, int x) { return tipOf(control, x); },
                                 [this]() -> const Panels& { return session_.game.state().panels; },
                                 [this](int x) { pressStrip(x); },
                                 [this, player] {
                                     player([this] {
                                         session_.game.recordsPressed();
                                         session_.game.recordsReleased();
                                     });
                                 }});
    connect(driver_, &MainLoopDriver::passed, accessible_, &AccessibleControls::refresh);
    announcer_ = new Announcer(this, [this] { return watcher_->watching(); });
    session_.game.listen(*announcer_);
}

bool MainWindow::load() {
    Game& g = session_.game;
    places_ = programPlaces();
    const ProgramPlaces& places = places_;
    instance_ = std::make_unique<SingleInstance>(places.iniPath);
    if (!instance_->problem().empty()) std::fprintf(stderr, "vornhaze: %s\n", instance_->problem().c_str());
    if (instance_->anotherRuns()) return false;
    if (!places.problem.empty()) std::fprintf(stderr, "vornhaze: %s\n", places.problem.c_str());

    platform_.setSoundFolder(places.appDir);
    settings_.read(session_.profile, places.iniPath);
    bindings_ = Bindings(session_.profile.keys, session_.profile.padButtons);
    showKeys();
    keeper_->open(places.replayFolder, places.replayProblem);
    startLanguage();
    g.rng.Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    g.useProfile(session_.profile);  // its sound switch on the menu

    const PictureDecoding::Outcome pictures = pictureDecoding_->takeInto(session_.view);
    pictureDecoding_.reset();
    if (!pictures.picturesComplete || !pictures.backgroundLoaded)
        std::fprintf(stderr, "vornhaze: pictures compiled into the program cannot be loaded; they show white\n");
    setWindowIcon(programIcon());

    // Size and place: the client area is set directly, the frame follows.
    // The menu bar is as tall in every language, so the window never changes
    // its size when the language does.
    menuBar()->setFixedHeight(tallestMenuBar());
    zoom_->apply();
    if (zoom_->forThisRun() > zoom_->factor())
        std::fprintf(stderr, "vornhaze: --zoom %d does not fit this screen; the window opens at zoom %d\n",
                     zoom_->forThisRun(), zoom_->factor());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centred in the free area, but on a screen smaller than the window
        // the top left corner stays on it, so the menu bar can still be reached.
        const QRect area = screen->availableGeometry();
        move(area.x() + std::max(0, (area.width() - frameGeometry().width()) / 2),
             area.y() + std::max(0, (area.height() - frameGeometry().height()) / 2));
    }

    drawFrame();
    g.windowOpened();
    showReplayState();
    return true;
}

void MainWindow::startLanguage() {
    const StartLanguage start = vh::startLanguage(languageForThisRun_, QString::fromStdString(session_.profile.language), someFontShowsJapanese());
    if (!start.said.empty()) std::fputs(start.said.c_str(), stderr);
    language_->use(start.code);
    // At once, not when Qt's notice of the language arrives: the menu bar's
    // height is measured from these texts before the window shows.
    showTexts();
}

int MainWindow::tallestMenuBar() {
    // A caption's height comes from the fonts its characters need: Japanese
    // ones are taller than Latin ones. The bar is as tall as its tallest
    // caption and a fixed margin, so the captions of every language tell its
    // height without switching languages, which would have every widget show
    // its texts again before the window first shows.
    const QFontMetrics metrics = menuBar()->fontMetrics();
    auto captionsHeight = [&](const QString& code) {
        int height = 0;
        for (Menu item : {Menu::Game, Menu::Options})
            height = std::max(height, metrics.size(Qt::TextShowMnemonic, Language::textIn(code, captions_.at(item))).height());
        return height;
    };
    int tallest = 0;
    for (const QString& code : Language::codes()) tallest = std::max(tallest, captionsHeight(code));
    return menuBar()->sizeHint().height() + tallest - captionsHeight(language_->current());
}

void MainWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) showTexts();
    QMainWindow::changeEvent(e);
}

void MainWindow::showTexts() {
    for (const auto& [item, caption] : captions_) actions_.at(item)->setText(text::shown(captionOf(item)));
    showBoardNote();
    languageMenu_->setTitle(text::shown(text::MENU_LANGUAGE));
    helpAction_->setText(text::shown(text::MENU_HELP));
    keysAction_->setText(text::shown(text::MENU_KEYS));
    dailyAction_->setText(text::shown(text::MENU_DAILY));
    practiceAction_->setText(text::shown(text::MENU_PRACTICE));
    bestAction_->setText(text::shown(text::MENU_BEST));
    statsAction_->setText(text::shown(text::MENU_STATS));
    zoom_->showTexts();
    replayMenu_->showTexts();
    for (const auto& [view, tip] : tips_) view->setToolTip(text::shown(tip));
    accessible_->refresh();
}

void MainWindow::drawFrame() {
    Surface& f = session_.view.screenFrame;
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
        line(1, y, 1, y + 2, colour::LightCyan);
        line(W - 2, y, W - 2, y + 2, colour::LightCyan);
    }
    for (int x = 26; x <= 101; x += 25) {
        line(x, 1, x + 2, 1, colour::LightCyan);
        line(x, H - 2, x + 2, H - 2, colour::LightCyan);
    }
}

QImage MainWindow::grabClient() { return view(session_.view.windowImage)->grab().toImage(); }

void MainWindow::keyPressEvent(QKeyEvent* e) {
    e->accept();
    if (watcher_->watching()) return;  // the replay holds the player's keys
    if (const std::optional<BoardAction> a = bindings_.boardActionOf(e->key(), e->modifiers()))
        handle([this, a = *a] { session_.game.act(a.action, a.held); });
}

void MainWindow::padPressed(PadButton button) {
    if (keysWindow_) {
        keysWindow_->padPressed(button);
        return;
    }
    // An open menu or box holds the game, and a window away from the screen pauses it.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || isMinimized() || !isVisible()) return;
    const std::optional<Command> command = bindings_.commandOf(button, watcher_->watching());
    if (!command) return;
    if (const Action* a = std::get_if<Action>(&*command)) {
        handle([this, a = *a] { session_.game.act(a, Held::Nothing); });
        return;
    }
    QAction* item = actionFor(*command);
    // A player with only a pad has no key to start with: its pause button
    // starts a game when there is none to pause.
    if (*command == Command{Menu::Pause} && !item->isEnabled()) item = actions_.at(Menu::Start);
    if (item->isEnabled()) item->trigger();
}

void MainWindow::padUnplugged() {
    // The player cannot go on without it: the game waits, as for a window minimised.
    if (watcher_->watching()) {
        watcher_->setPaused(true);
        return;
    }
    QAction* pause = actions_.at(Menu::Pause);
    if (pause->isEnabled() && !pause->isChecked()) pause->trigger();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    unload();
    e->accept();
}

void MainWindow::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Game& g = session_.game;
    // A game whose curtain still closes is kept; the player's own values
    // go back before the settings file is written.
    keeper_->close();
    watcher_->close();
    g.windowClosing();
    settings_.save(session_.profile);
    driver_->reschedule();  // no pass runs any more
}

}  // namespace vh

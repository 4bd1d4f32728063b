#pragma once
// The main window: the board in its frame, the two panels, the control strip
// and the records button, and the menu bar.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QTimer>

#include "core/game.h"
#include "replay/archive.h"
#include "session/session.h"
#include "ui/held_screen.h"
#include "ui/key_table.h"
#include "ui/live_clock.h"
#include "ui/program_places.h"
#include "ui/qt_platform.h"
#include "ui/settings_file.h"

class QAction;
class QMenu;
class QTimer;

namespace vh {

class AccessibleControls;
class Announcer;
class BoardNote;
class HelpWindow;
class ReplayKeeper;
class ReplayMenu;
class ReplayWatcher;
enum class ReplayItem;
namespace replay {
struct Replay;
}
class BestWindow;
class HintMark;
class StatsWindow;
class Language;
class Pads;
class MainLoopDriver;
class PictureDecoding;
class SingleInstance;
class SurfaceView;
class ZoomController;
class KeysWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The language of this run only (--lang), set before the window loads;
    // it overrides the remembered one and is not remembered itself.
    void setLanguageForThisRun(const QString& code) { languageForThisRun_ = code; }

    // Loads the window. False when another instance already runs: then the
    // window must not be shown and the program ends.
    bool load();

    Game& game() { return session_.game; }
    // Where the program keeps its sounds, settings and replays, once loaded.
    const ProgramPlaces& places() const { return places_; }
    GameView& gameView() { return session_.view; }
    QAction* action(Menu item) const { return actions_.at(item); }
    QMenu* topMenu(Menu item) const { return item == Menu::Game ? gameMenu_ : optionMenu_; }
    QMenu* languageMenu() const { return languageMenu_; }
    // "How to play" (F1), and its window once it has been opened.
    QAction* helpAction() const { return helpAction_; }
    HelpWindow* helpWindow() const { return help_; }
    Language& language() { return *language_; }
    SurfaceView* view(const Surface& s) const { return views_.at(&s); }
    // The client area as the player sees it.
    QImage grabClient();
    // Runs the main loop's passes; handlers that arm or disarm a slot call
    // its reschedule().
    MainLoopDriver& loopDriver() { return *driver_; }
    ZoomController& zoom() { return *zoom_; }
    AccessibleControls& accessibleControls() { return *accessible_; }
    ReplayMenu& replayMenu() { return *replayMenu_; }
    ReplayWatcher& watcher() { return *watcher_; }
    ReplayKeeper& keeper() { return *keeper_; }
    // The keys in force: the player's where chosen, else the defaults.
    const Bindings& bindings() const { return bindings_; }
    // The keys window's item, and the window while it is open.
    QAction* keysAction() const { return keysAction_; }
    KeysWindow* keysWindow() const { return keysWindow_; }
    // The gamepads.
    Pads& pads() { return *pads_; }
    // Starts the day's challenge of day (today's when none), unless a game
    // is under way; a replay watched ends first.
    void startDaily(std::optional<Day> day);
    QAction* dailyAction() const { return dailyAction_; }
    QAction* practiceAction() const { return practiceAction_; }
    // Practice's hint (H): a swap that links now blinks on the board, or
    // the note says there is none.
    QAction* hintAction() const { return hintAction_; }
    // The ten best window's item, and the window while it is open.
    QAction* bestAction() const { return bestAction_; }
    BestWindow* bestWindow() const { return bestWindow_; }
    QAction* statsAction() const { return statsAction_; }
    StatsWindow* statsWindow() const { return statsWindow_; }

    // Watches a replay read from the command line, once the window has
    // loaded: from its start, or paused at a moment; with playOn, that moment
    // is the player's at once, paused until resumed.
    void watchFromCommandLine(const replay::Replay& replay, const std::string& file, std::optional<std::uint32_t> at,
                              bool playOn);

protected:
    void closeEvent(QCloseEvent* e) override;
    // Every key pressed in the window reaches the game, auto-repeats as presses.
    void keyPressEvent(QKeyEvent* e) override;
    // A new language: every caption and tooltip again in it.
    void changeEvent(QEvent* e) override;

private:
    void buildMenus();
    void buildControls();
    // The item a command's keys are the shortcuts of: none for the board's
    // actions, which the window's key presses give.
    QAction* actionFor(const Command& command) const;
    // Every item shows and answers the keys in force.
    void showKeys();
    // The keys window, modal; the game stands still meanwhile.
    void showKeysWindow();
    // The ten best, modal likewise; a game chosen there is watched once it closes.
    void showBestWindow();
    // The statistics, modal likewise.
    void showStatsWindow();
    // Runs one of the game's modal windows, open pointing to it meanwhile:
    // the game and a watched replay stand still, as while the about box is open.
    template <class Window>
    void standStillFor(Window& window, Window*& open);
    // What the replay shelf holds, through its index; nothing without a shelf.
    std::vector<replay::Kept> shelfGames() const;
    void startLanguage();
    // The height of the menu bar with the tallest captions of any language.
    int tallestMenuBar();
    void showTexts();
    // Runs a handler of the game, then sets the main loop's timer again.
    void handle(const std::function<void()>& handler);
    void showAbout();
    // Opens "How to play", pausing a game in play.
    void showHelp();
    void unload();
    void drawFrame();
    void buildReplayMenu();
    void replayChosen(ReplayItem item);
    // Reads and watches a file chosen in the menu; one it cannot play is
    // said in a small dialog and nothing else changes.
    void watchFile(const QString& path);
    // The file chooser, then the file chosen.
    void chooseReplayFile();
    void showReplayState();
    // Saves what the settings file keeps, unless another game's values are
    // in the game while it is watched.
    void saveSettings();
    // The strip pressed at x, by the mouse or by assistive technology: while
    // a replay is watched, its stop and pause act on the watching.
    void pressStrip(int x);
    // The tooltip of a control with the pointer at x: the strip's speak of
    // the watching while a replay is watched.
    const char* tipOf(Control control, int x) const;
    // Starts a game of that sort, unless a game is under way; a replay
    // watched ends first.
    void startKind(const GameKind& kind);
    void showHint();
    // A pad's button: its command, or its binding while the keys window is open.
    void padPressed(PadButton button);
    // A pad pulled out pauses the game.
    void padUnplugged();
    // The window's title: the game's name, or that a replay is watched and how.
    void showTitle();
    // A menu item's caption: the game menu's pause and stop speak of the
    // watching while a replay is watched.
    const char* captionOf(Menu item) const;
    // The line over the board after a watched game became the player's.
    void showBoardNote();

    ProgramPlaces places_;
    QtPlatform platform_;
    // The game's platform, where a replay may be watched.
    WatchablePlatform gamePlatform_{platform_};
    // The clock the window hands the game at every input and pass of its
    // own (a watched replay hands it its own).
    LiveClock clock_;
    // The window's screen, silent while a replay is played ahead unseen.
    HeldScreen screen_{platform_, gamePlatform_};
    // The game and its view; the view's surfaces are made on the decoding
    // thread while the window starts.
    Session session_{gamePlatform_, screen_, Surfaces(Surfaces::Empty{})};
    // The pictures being decoded, until load() takes them.
    std::unique_ptr<PictureDecoding> pictureDecoding_;
    std::unique_ptr<SingleInstance> instance_;
    SettingsKeeper settings_;
    std::map<Menu, QAction*> actions_;
    // Each menu's caption and each control's tooltip as a text of ui/texts.h,
    // so that a new language can show them again.
    std::map<Menu, const char*> captions_;
    std::map<SurfaceView*, const char*> tips_;
    std::map<const Surface*, SurfaceView*> views_;
    BoardNote* note_ = nullptr;
    Announcer* announcer_ = nullptr;
    QAction* helpAction_ = nullptr;
    HelpWindow* help_ = nullptr;
    // A watched game became the player's; the note says so a while.
    bool playedOn_ = false;
    QTimer* noteTimer_ = nullptr;
    QMenu* gameMenu_ = nullptr;
    QMenu* optionMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    Language* language_ = nullptr;
    std::optional<QString> languageForThisRun_;
    // The language the player chose in the menu, kept in the settings file.
    QTimer* panelTimer_ = nullptr;
    MainLoopDriver* driver_ = nullptr;
    ZoomController* zoom_ = nullptr;
    AccessibleControls* accessible_ = nullptr;
    ReplayKeeper* keeper_ = nullptr;
    ReplayWatcher* watcher_ = nullptr;
    ReplayMenu* replayMenu_ = nullptr;
    Bindings bindings_;
    QAction* keysAction_ = nullptr;
    KeysWindow* keysWindow_ = nullptr;
    Pads* pads_ = nullptr;
    QAction* dailyAction_ = nullptr;
    QAction* practiceAction_ = nullptr;
    QAction* hintAction_ = nullptr;
    HintMark* hintMark_ = nullptr;
    bool noHint_ = false;  // the note says no swap links, a while
    QAction* bestAction_ = nullptr;
    BestWindow* bestWindow_ = nullptr;
    QAction* statsAction_ = nullptr;
    StatsWindow* statsWindow_ = nullptr;
    bool unloaded_ = false;
};

}  // namespace vh

#pragma once
// The main window: the board in its frame, the two panels, the control strip
// and the records button, and the menu bar.

#include <functional>
#include <map>
#include <memory>

#include <QMainWindow>

#include "core/game.h"
#include "ui/qt_platform.h"

class QAction;
class QMenu;
class QTimer;

namespace vh {

class MainLoopDriver;
class SingleInstance;
class SurfaceView;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The Load handler. False when another instance already runs: then the
    // window must not be shown and the program ends.
    bool Form_Load();

    Game& module() { return game_; }
    QAction* action(Menu item) const { return actions_.at(item); }
    QMenu* topMenu(Menu item) const { return item == Menu::Game ? gameMenu_ : optionMenu_; }
    SurfaceView* view(const Surface& s) const { return views_.at(&s); }
    // The client area as the player sees it.
    QImage grabClient();
    // Runs the main loop's passes; handlers that arm or disarm a slot call
    // its reschedule().
    MainLoopDriver& loopDriver() { return *driver_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    // Every key pressed in the window reaches the game, auto-repeats as presses.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildMenus();
    void buildControls();
    // Runs a handler of the game, then sets the main loop's timer again.
    void handle(const std::function<void()>& handler);
    void showAbout();
    void Form_Unload();
    void drawFrame();

    QtPlatform platform_;
    Game game_;
    std::unique_ptr<SingleInstance> instance_;
    std::map<Menu, QAction*> actions_;
    std::map<const Surface*, SurfaceView*> views_;
    QMenu* gameMenu_ = nullptr;
    QMenu* optionMenu_ = nullptr;
    QTimer* panelTimer_ = nullptr;
    MainLoopDriver* driver_ = nullptr;
    bool unloaded_ = false;
};

}  // namespace vh

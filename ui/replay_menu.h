#pragma once
// The replay menu: the games that can be watched (the high score's, the
// last one, a file) and the controls of a game being watched. Each item is
// enabled only while it can work; the watcher says what the moment allows.

#include <map>

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;

namespace vh {

enum class ReplayItem { Record, Last, File, Pause, Normal, Double, Quadruple, Step, Back, PlayOn, Stop };

// What the moment allows, as the menu shows it.
struct ReplayMenuState {
    bool recordExists = false;  // the high score's game was kept
    bool lastExists = false;    // a game was kept at all
    bool liveGame = false;      // the player's own game runs, curtains included
    bool watching = false;
    bool paused = false;
    int speed = 1;              // 1, 2 or 4
    bool moreToCome = false;    // an input of the player is still ahead
    bool canGoBack = false;     // the moment watched is past the start
    bool canPlayOn = false;     // the replayed game is still being played
    bool operator==(const ReplayMenuState&) const = default;
};

class ReplayMenu : public QObject {
    Q_OBJECT
public:
    // The menu, for the game menu to hold; its keys act in the whole window.
    explicit ReplayMenu(QWidget& window);

    QMenu* menu() const { return menu_; }
    QAction* action(ReplayItem item) const { return actions_.at(item); }
    void show(const ReplayMenuState& state);
    // The captions again, in the language chosen now.
    void showTexts();

signals:
    void chosen(ReplayItem item);

private:
    QMenu* menu_;
    QActionGroup* speeds_;
    std::map<ReplayItem, QAction*> actions_;
    std::map<ReplayItem, const char*> captions_;
};

}  // namespace vh

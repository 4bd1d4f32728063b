#pragma once
// The player's zoom: the window grows by a whole factor from 1 to 4 and every
// pixel of the game becomes a square block of that size. The factor wanted
// is the one given for this run on the command line, else the one the player
// chose (kept in the settings file), else the largest that suits the screen;
// the factor in effect is the wanted one lowered, where need be, to the
// largest whose window, frame and all, fits the screen's free area. On the
// whole screen the game takes the largest factor that fits under the menu
// bar, centred on a dark ground.

#include <array>
#include <optional>
#include <string_view>

#include <QObject>
#include <QSize>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace vh {

class ZoomController : public QObject {
    Q_OBJECT
public:
    static constexpr int MIN = 1, MAX = 4;

    // The largest factor whose window, the client area that many times and
    // the menu bar once, fits in two thirds of the screen's height.
    static int automaticFactor(int screenHeight, int menuBarHeight);
    // The largest factor whose window with its frame fits the free area.
    static int largestFitting(QSize freeArea, QSize frame, int menuBarHeight);
    // The largest factor, however large, whose client area fits a whole
    // screen under the menu bar.
    static int fullScreenFactor(QSize screen, int menuBarHeight);
    static bool inRange(int factor) { return factor >= MIN && factor <= MAX; }

    // Adds the submenu of factors, the full screen's item and the steps
    // bigger and smaller to the window (their keys are the window's). The factor the player
    // chooses is kept in chosen (0 for none), the full screen in fullScreen;
    // both must outlive the controller: the profile's.
    ZoomController(QMainWindow& window, int& chosen, std::optional<bool>& fullScreen);

    QMenu* menu() const { return menu_; }
    QAction* fullScreenAction() const { return fullScreen_; }
    bool fullScreen() const { return fullChosen_.value_or(false); }
    // The player switches the whole screen on or off: at once, and kept.
    void chooseFullScreen(bool on);
    // The captions again, in the language chosen now.
    void showTexts();
    QAction* zoomInAction() const { return zoomIn_; }
    QAction* zoomOutAction() const { return zoomOut_; }

    // The factor the player chose, 0 for none; what the settings file keeps.
    int chosen() const { return chosen_; }
    // The factor a text names, "1" to "4"; 0 for anything else.
    static int factorOf(std::string_view text);
    // Given on the command line: in effect for this run, never kept.
    void setForThisRun(int factor);
    int forThisRun() const { return forThisRun_; }
    // The factor in effect.
    int factor() const;
    // The largest factor the window's screen takes now.
    int largestFitting() const;

    // Sizes the window and every view of the game for the factor in effect,
    // keeping the window's centre where it was and the window on its screen.
    void apply();
    // The player picks a factor (menu, keys): in effect at once and kept.
    void choose(int factor);

private:
    QMainWindow& window_;
    QMenu* menu_;
    QActionGroup* group_;
    std::array<QAction*, MAX> items_{};
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* fullScreen_;
    int& chosen_;
    std::optional<bool>& fullChosen_;
    int forThisRun_ = 0;
    int shown_ = 0;  // the factor the window was last sized for
    QSize frame() const;
    void setViewsZoom(int n);
    // The window on the whole screen, the game at its largest factor.
    void applyFullScreen();
};

}  // namespace vh

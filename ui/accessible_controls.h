#pragma once
// The controls as assistive technology sees them: the strip's three buttons
// and the records button are buttons with names and descriptions in the
// words of their tooltips, which follow the state of the game (quit or stop,
// start or playing, pause or resume, this game or the records); the two
// panels are named by their tooltips too. Pressing one of the buttons from
// assistive technology acts as a click on it.

#include <array>
#include <functional>

#include <QObject>

class QAbstractButton;

namespace vh {

class Game;
class SurfaceView;

class AccessibleControls : public QObject {
    Q_OBJECT
public:
    // press: runs a handler of the game as the window runs its mouse handlers.
    AccessibleControls(Game& game, SurfaceView& strip, SurfaceView& records, SurfaceView& scorePanel,
                       SurfaceView& piecesPanel, std::function<void(std::function<void()>)> press);

    // Sets the names and descriptions from the game's state; cheap when
    // nothing changed.
    void refresh();

    // The strip's quit or stop, start, and pause buttons, left to right.
    QAbstractButton* stripButton(int i) const { return strip_[i]; }
    QAbstractButton* recordsButton() const { return records_; }

private:
    Game& game_;
    std::array<QAbstractButton*, 3> strip_{};
    QAbstractButton* records_ = nullptr;
    SurfaceView& scorePanel_;
    SurfaceView& piecesPanel_;
};

}  // namespace vh

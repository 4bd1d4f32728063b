#pragma once
// The controls as assistive technology sees them: the strip's three buttons
// and the records button are buttons with names and descriptions in the
// words of their tooltips, which follow the state of the game (quit or stop,
// start or playing, pause or resume, this game or the records) or of the
// watching of a replay; a button that would do nothing now says it is
// unavailable, and the records button is a toggle, on while the panels show
// the records. The two panels are named by their tooltips too, and carry the
// numbers they show as values, whose changes are told as they happen.
// Pressing one of the buttons from assistive technology acts as a click on it.

#include <array>
#include <functional>

#include <QObject>

#include "core/game_state.h"
#include "core/tooltip.h"

class QAbstractButton;

namespace vh {

class SurfaceView;

class AccessibleControls : public QObject {
    Q_OBJECT
public:
    struct Game {
        // A control's tooltip with the pointer at x, as the window shows it.
        std::function<const char*(Control, int)> tipOf;
        // What the panels show.
        std::function<const Panels&()> panels;
        // A click on the strip at x, and on the records button, as the
        // window takes them.
        std::function<void(int)> pressStrip;
        std::function<void()> pressRecords;
    };
    AccessibleControls(SurfaceView& strip, SurfaceView& records, SurfaceView& scorePanel, SurfaceView& piecesPanel,
                       Game game);

    // Sets the names and descriptions from the game's state; cheap when
    // nothing changed.
    void refresh();

    // The strip's quit or stop, start, and pause buttons, left to right.
    QAbstractButton* stripButton(int i) const { return strip_[i]; }
    QAbstractButton* recordsButton() const { return records_; }

private:
    Game game_;
    std::array<QAbstractButton*, 3> strip_{};
    QAbstractButton* records_ = nullptr;
    SurfaceView& scorePanel_;
    SurfaceView& piecesPanel_;
};

}  // namespace vh

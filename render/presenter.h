#pragma once
// The presenter: turns what happened in a game into what the player sees,
// drawn by its painter. It decides which layers change, which kind of frame
// each step shows and how the strip's buttons stand, from the events alone
// and the state they leave.

#include "core/game_events.h"
#include "render/painter.h"

namespace vh {

class Presenter final : public GameListener {
public:
    // The painter must outlive the presenter.
    explicit Presenter(Painter& painter) : painter_(painter) {}

    void happened(const GameEvent& event) override;

private:
    Painter& painter_;
    // What the buttons and the board show depends on what came before: a
    // game paused (its board hidden), a stop whose button stays held down
    // until its closing curtain has passed, and how the last game ended.
    bool paused_ = false;
    bool stopHeld_ = false;
    bool lost_ = false;
};

}  // namespace vh

#pragma once
// The screen a game in the window draws on: the window's own, but silent
// while a replay is played ahead unseen (its clock is quiet then); the
// window redraws once the player is there again.

#include "render/screen.h"
#include "replay/held_clock.h"

namespace vh {

class HeldScreen : public Screen {
public:
    HeldScreen(Screen& real, const replay::HeldClock& clock) : real_(real), clock_(clock) {}
    void show(const Surface& surface) override {
        if (!clock_.quiet()) real_.show(surface);
    }

private:
    Screen& real_;
    const replay::HeldClock& clock_;
};

}  // namespace vh

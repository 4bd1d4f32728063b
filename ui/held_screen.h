#pragma once
// The screen a game in the window draws on: the window's own, but silent
// while a replay is played ahead unseen (its platform is quiet then); the
// window redraws once the player is there again.

#include "render/screen.h"
#include "ui/watchable_platform.h"

namespace vh {

class HeldScreen : public Screen {
public:
    HeldScreen(Screen& real, const WatchablePlatform& platform) : real_(real), platform_(platform) {}
    void show(const Surface& surface) override {
        if (!platform_.quiet()) real_.show(surface);
    }

private:
    Screen& real_;
    const WatchablePlatform& platform_;
};

}  // namespace vh

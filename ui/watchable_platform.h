#pragma once
// The platform of a game in the window, where a replay may be watched on it:
// every call goes to the real platform, but the sounds of a replay played
// ahead unseen (back ten seconds, --at) and a watched player's quit, which
// was the recorded player's, not the watcher's.

#include "core/platform.h"

namespace vh {

class WatchablePlatform : public Platform {
public:
    explicit WatchablePlatform(Platform& real) : real_(real) {}

    void playSound(const std::string& file, SoundAction action) override;
    void setMenuEnabled(Menu item, bool enabled) override { real_.setMenuEnabled(item, enabled); }
    void setMenuChecked(Menu item, bool checked) override { real_.setMenuChecked(item, checked); }
    bool menuChecked(Menu item) const override { return real_.menuChecked(item); }
    void setPanelTimer(bool on) override { real_.setPanelTimer(on); }
    void closeWindow() override;

    // A replay drives the game, not the player.
    void setWatching(bool watching) { watching_ = watching; }
    bool watching() const { return watching_; }

    // Quiet: no sound and no frame shown, for playing ahead headless in the
    // window; the window redraws afterwards. The window's screen asks
    // quiet() before it shows a frame.
    void setQuiet(bool quiet) { quiet_ = quiet; }
    bool quiet() const { return quiet_; }

private:
    Platform& real_;
    bool watching_ = false;
    bool quiet_ = false;
};

}  // namespace vh

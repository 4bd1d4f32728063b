#pragma once
// The platform a recorded or watched game sees in the window: every call
// goes to the real platform, but the clock. Live, the clock is the real one
// (moved on by a fixed offset after a replay was played on), held still from
// the start of each entry point to its end, so every reading within one is
// the tick the recorder keeps. Driven, it is the replay's own clock, and the
// window's own clock and closing are kept out of the game.

#include "core/platform.h"

namespace vh::replay {

class HeldClock : public Platform {
public:
    explicit HeldClock(Platform& real) : real_(real) {}

    std::uint32_t ticks() override;
    void playSound(const std::string& path, SoundAction action) override;
    void setMenuEnabled(Menu item, bool enabled) override { real_.setMenuEnabled(item, enabled); }
    void setMenuChecked(Menu item, bool checked) override { real_.setMenuChecked(item, checked); }
    bool menuChecked(Menu item) const override { return real_.menuChecked(item); }
    void setPanelTimer(bool on) override { real_.setPanelTimer(on); }
    void closeWindow() override;

    // The recorder holds the clock through each entry point.
    void hold();
    void release();

    // The replay's clock: this tick until the next drive, or goLive.
    void drive(std::uint32_t tick);
    bool driven() const { return driven_; }
    // The real clock again, going on from the tick presented now.
    void goLive();

    // Quiet: no sound and no frame shown, for playing ahead headless in the
    // window (back ten seconds, --at); the window redraws afterwards. The
    // window's screen asks quiet() before it shows a frame.
    void setQuiet(bool quiet) { quiet_ = quiet; }
    bool quiet() const { return quiet_; }

private:
    Platform& real_;
    std::uint32_t offset_ = 0;  // added to the real clock
    std::uint32_t held_ = 0;
    int holds_ = 0;
    bool driven_ = false;
    std::uint32_t drivenTick_ = 0;
    bool quiet_ = false;
};

}  // namespace vh::replay

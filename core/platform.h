#pragma once
// What the game takes from the platform, and nothing more. The Qt front end
// implements it; headless runs and the tests use VirtualPlatform, with a log
// of sounds and menus. The time is not the platform's: whoever drives the
// game hands it its clock.

#include <cstdint>
#include <string>

namespace vh {

// Menu items that the game enables, disables or checks: the game menu and
// its items, the options menu with the sound switch and the about box.
enum class Menu { Game, Start, Pause, Stop, Quit, Options, Sound, About };

// What to do with a sound. One sound plays at a time: a new one stops the
// one playing.
enum class SoundAction {
    Play,       // starts the sound and returns at once
    PlayToEnd,  // returns when the sound has finished
    Stop,       // stops the sound playing, if any
};

class Platform {
public:
    virtual ~Platform() = default;

    // A sound file of se::, relative to the folder the sounds are kept in,
    // which is the platform's to know; "" names no sound.
    virtual void playSound(const std::string& file, SoundAction action) = 0;

    virtual void setMenuEnabled(Menu item, bool enabled) = 0;
    virtual void setMenuChecked(Menu item, bool checked) = 0;
    virtual bool menuChecked(Menu item) const = 0;

    // The timer that ticks once a second while on, for the pieces panel's
    // alternation; switching it on starts its second afresh.
    virtual void setPanelTimer(bool on) = 0;
    // Closes the main window, which ends the program.
    virtual void closeWindow() = 0;
};

}  // namespace vh

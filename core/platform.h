#pragma once
// What the game takes from the platform, and nothing more. The Qt front end
// implements it; headless runs and the tests use VirtualPlatform, with a
// virtual clock and a log of sounds, menus and refreshes.

#include <cstdint>
#include <string>

namespace vh {

class Surface;

// Menu items that the game enables, disables or checks.
enum class Menu { GAME, START, PAUSEG, STOPG, QUIT, OPTION, SE, VERSION };

// Flags of the sound call.
constexpr unsigned SND_SYNC = 0x0000;
constexpr unsigned SND_ASYNC = 0x0001;
constexpr unsigned SND_LOOP = 0x0008;
constexpr unsigned SND_PURGE = 0x0040;

class Platform {
public:
    virtual ~Platform() = default;

    // Milliseconds since start-up; wraps after 2^32.
    virtual std::uint32_t GetTickCount() = 0;
    // One sound at a time: a new sound stops the one playing. SND_SYNC
    // returns when the sound has finished; SND_PURGE stops it.
    virtual void sndPlaySoundA(const std::string& path, unsigned flags) = 0;

    virtual void setMenuEnabled(Menu item, bool enabled) = 0;
    virtual void setMenuChecked(Menu item, bool checked) = 0;
    virtual bool menuChecked(Menu item) const = 0;

    // Shows the surface's image on screen at once, if the surface is shown.
    virtual void Refresh(const Surface& surface) = 0;

    virtual void setTimer1(bool on) = 0;
    // Closes the main window, which ends the program.
    virtual void Unload() = 0;
};

}  // namespace vh

#pragma once
// What the window asks of the sound player, which lives in a module of its
// own (vornhaze-sound.so): the audio library and the sound server's client
// are loaded only once the window is on screen, so that they do not delay
// it. The window reaches the module through two plain functions.

#include <string>

#include "core/platform.h"

namespace vh {

class SoundPort {
public:
    virtual ~SoundPort() = default;
    virtual void play(const std::string& file, SoundAction action) = 0;
};

// A new player, owned by the caller.
using MakeSoundPlayer = SoundPort* (*)();
inline constexpr const char* MAKE_SOUND_PLAYER = "vornhaze_make_sound_player";
// Waits at most deadlineMs for the sound threads of the players that are
// gone; false when one had to be let go (see SoundPlayer::shutDown).
using ShutDownSound = bool (*)(long long deadlineMs);
inline constexpr const char* SHUT_DOWN_SOUND = "vornhaze_shut_down_sound";

}  // namespace vh

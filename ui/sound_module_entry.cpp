// The two entry points of the sound module; nothing else of it is visible
// to the program that loads it.
#include <chrono>
#include <type_traits>

#include <QtGlobal>

#include "ui/sound_player.h"
#include "ui/sound_port.h"

extern "C" {

Q_DECL_EXPORT vh::SoundPort* vornhaze_make_sound_player() {
    return new vh::SoundPlayer;
}

Q_DECL_EXPORT bool vornhaze_shut_down_sound(long long deadlineMs) {
    return vh::SoundPlayer::shutDown(std::chrono::milliseconds(deadlineMs));
}

}  // extern "C"

// The loader calls them through these types.
static_assert(std::is_same_v<decltype(&vornhaze_make_sound_player), vh::MakeSoundPlayer>);
static_assert(std::is_same_v<decltype(&vornhaze_shut_down_sound), vh::ShutDownSound>);

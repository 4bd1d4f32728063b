#pragma once
// The flag words of the sound player's play call. The game speaks of
// SoundAction; the Qt platform turns each action into these.

namespace vh {

constexpr unsigned SND_SYNC = 0x0000;   // returns when the sound has played
constexpr unsigned SND_ASYNC = 0x0001;  // starts the sound and returns
constexpr unsigned SND_LOOP = 0x0008;   // with SND_ASYNC: repeats
constexpr unsigned SND_PURGE = 0x0040;  // stops the sound playing

}  // namespace vh

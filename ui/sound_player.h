#pragma once
// WAV effects with one voice: a new sound stops the one playing. A missing,
// unreadable or odd file, or no sound server, gives silence, and one line on
// stderr that says so the first time.
//
// The sounds go out through one stream kept open (SoundOutput), so a short
// effect is heard as its key is pressed; the window's thread never waits on
// the sound server, and the program still closes at once when it hangs.

#include <chrono>
#include <cstdint>
#include <string>

#include "ui/sound_output.h"
#include "ui/sound_port.h"

namespace vh {

class SoundPlayer : public SoundPort {
public:
    // Play starts the sound and returns; PlayToEnd returns when it has
    // played (never later than a second after its length, so a stuck output
    // cannot hold the window); Stop stops the sound playing. None of them
    // waits on the audio system. file is the system's bytes, which need not
    // be UTF-8.
    void play(const std::string& file, SoundAction action) override;
    void stop();

    // Waits at most deadline for the sound threads of every player that is
    // gone. Every program that makes sound players calls it once, at the end
    // of main. False when a thread stuck in the audio system had to be let
    // go: the audio library's exit handlers would wait on it for ever, so the
    // process must then end at once, without them (std::_Exit), its own work
    // done.
    [[nodiscard]] static bool shutDown(std::chrono::milliseconds deadline);

private:
    SoundOutput output_;
    std::uint64_t lastId_ = 0;
};

}  // namespace vh

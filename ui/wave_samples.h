#pragma once
// A WAV file's samples in the audio output's format.

#include <memory>
#include <string>

#include "ui/sound_output.h"

namespace vh {

struct WaveSamples {
    enum Problem {
        None,
        NotWave,     // not a WAV file with sound in it
        NotTaken,    // a format the output cannot be given (channels and rate say which)
    } problem = NotWave;
    std::shared_ptr<const Pcm> pcm;
    int channels = 0;
    int rate = 0;
    // How long it plays.
    std::chrono::milliseconds length{0};
};

// The file's bytes, decoded and converted.
WaveSamples decodeWave(const std::string& bytes);

}  // namespace vh

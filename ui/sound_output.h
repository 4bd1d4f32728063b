#pragma once
// The audio output: one stream to the sound server, opened at the first
// sound and kept open, with a small buffer of its own, so that an effect
// reaches the server a few milliseconds after its key. One voice: a new
// sound replaces the one playing.
//
// Opening the stream may wait on the sound server for ever (a frozen
// PulseAudio server), so it is done on a thread of the output's own; the
// window's thread only hands samples over. When the server goes away the
// stream is opened again at the next sound, so sound comes back once the
// server does.

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace vh {

// What every sound is converted to before it is handed over: the stream's
// own format, so that mixing is a copy.
struct OutputFormat {
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;
    // Frames per buffer: about 12 ms at the rate above.
    static constexpr int BUFFER_FRAMES = 512;
};

// Interleaved 16-bit samples in the output's format.
using Pcm = std::vector<std::int16_t>;

class SoundOutput {
public:
    SoundOutput();
    // Asks the output's thread to close the stream and end; does not wait
    // for it (see waitForEnded).
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Starts pcm from its beginning in place of whatever plays; id names it
    // for hasPlayed.
    void play(std::shared_ptr<const Pcm> pcm, std::uint64_t id);
    // Silence at once.
    void stop();
    // True once sound id has left the stream (or could not be played, as
    // when there is no sound server), or has been replaced or stopped.
    bool hasPlayed(std::uint64_t id) const;

    // Waits at most deadline for the threads of every output that is gone.
    // False when one is stuck in the audio system and had to be let go: the
    // process must then end without its exit handlers (std::_Exit).
    [[nodiscard]] static bool waitForEnded(std::chrono::milliseconds deadline);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace vh

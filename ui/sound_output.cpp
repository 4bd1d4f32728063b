#include "ui/sound_output.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include <SDL.h>

#include "ui/said_once.h"

namespace vh {

using Clock = std::chrono::steady_clock;

struct SoundOutput::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    // What plays, and how far it has been handed over.
    std::shared_ptr<const Pcm> pcm;
    std::size_t at = 0;
    Clock::time_point firstHandedAt;
    // The latest sound asked for (0 after a stop), and the last one that
    // left the stream, from when on it has been heard.
    std::uint64_t latest = 0;
    std::uint64_t done = 0;
    Clock::time_point doneAt;
    bool wanted = false;  // a sound waits for the stream
    bool quit = false;
    bool ended = false;
};

namespace {

// The threads of outputs that are gone, until they have ended.
std::mutex endingMutex;
std::vector<std::shared_ptr<SoundOutput::Shared>> ending;

// The sound server's client library is shared by every output of the
// process: one opens or closes a stream at a time, and the library is let go
// when the last stream closes.
std::mutex sdlMutex;
int openStreams = 0;

// Where the sounds go: a PulseAudio server (PipeWire serves its protocol
// too), else a sound card's own driver where the machine has one (elsewhere
// that driver only fills stderr). A player's SDL_AUDIODRIVER has the last
// word.
bool audioDriverUp() {
    if (SDL_GetCurrentAudioDriver()) return true;
    if (SDL_getenv("SDL_AUDIODRIVER")) return SDL_AudioInit(nullptr) == 0;
    if (SDL_AudioInit("pulseaudio") == 0) return true;
    std::error_code ignored;
    for (const auto& device : std::filesystem::directory_iterator("/dev/snd", ignored)) {
        const std::string name = device.path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with("p")) return SDL_AudioInit("alsa") == 0;
    }
    return false;
}

constexpr auto kBuffer = std::chrono::microseconds(1'000'000LL * OutputFormat::BUFFER_FRAMES / OutputFormat::RATE);

// Called on SDL's audio thread for every buffer the stream wants.
void fill(void* userdata, Uint8* stream, int bytes) {
    auto* s = static_cast<SoundOutput::Shared*>(userdata);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const std::size_t wanted = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    std::size_t copied = 0;
    {
        const std::lock_guard<std::mutex> hold(s->mutex);
        if (s->pcm) {
            if (s->at == 0) s->firstHandedAt = Clock::now();
            copied = std::min(wanted, s->pcm->size() - s->at);
            std::copy_n(s->pcm->data() + s->at, copied, out);
            s->at += copied;
            if (s->at == s->pcm->size()) {
                // The last samples are heard within this buffer's time and
                // the next, which the server holds meanwhile; the stream
                // asks for its first buffers at once, so the sound's own
                // length from its first samples may come later still.
                const auto length = std::chrono::microseconds(1'000'000LL * static_cast<long long>(s->pcm->size()) /
                                                              (OutputFormat::CHANNELS * OutputFormat::RATE));
                s->doneAt = std::max(Clock::now() + 2 * kBuffer, s->firstHandedAt + length + kBuffer);
                s->pcm.reset();
                s->done = s->latest;
            }
        }
    }
    std::fill(out + copied, out + wanted, std::int16_t{0});
}

// Opens the stream; 0 when there is no sound server. May wait on a frozen
// server for ever.
SDL_AudioDeviceID openStream(SoundOutput::Shared* s) {
    const std::lock_guard<std::mutex> hold(sdlMutex);
    // The program handles its own termination signals, and the stream is
    // named after the game in the sound server's list.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vornhaze");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Vornhaze");
    if (!audioDriverUp()) return 0;
    SDL_AudioSpec want{};
    want.freq = OutputFormat::RATE;
    want.format = AUDIO_S16SYS;
    want.channels = OutputFormat::CHANNELS;
    want.samples = OutputFormat::BUFFER_FRAMES;
    want.callback = fill;
    want.userdata = s;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device != 0) {
        ++openStreams;
        SDL_PauseAudioDevice(device, 0);
    } else if (openStreams == 0) {
        SDL_AudioQuit();
    }
    return device;
}

// Closes the stream. With the last one the client library goes too: after
// the server has gone away its connection is dead, and only a new one
// reaches the server once it is back.
void closeStream(SDL_AudioDeviceID& device) {
    if (device == 0) return;
    const std::lock_guard<std::mutex> hold(sdlMutex);
    SDL_CloseAudioDevice(device);
    device = 0;
    if (--openStreams == 0) SDL_AudioQuit();
}

void run(const std::shared_ptr<SoundOutput::Shared>& s) {
    SDL_AudioDeviceID device = 0;
    std::unique_lock<std::mutex> lock(s->mutex);
    for (;;) {
        s->changed.wait(lock, [&s] { return s->quit || s->wanted; });
        if (s->quit) break;
        s->wanted = false;
        if (device != 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) {
            lock.unlock();
            closeStream(device);
            lock.lock();
        }
        if (device != 0) continue;
        lock.unlock();
        device = openStream(s.get());
        lock.lock();
        if (device == 0) {
            // Nothing will play what waits; a later sound tries again.
            s->pcm.reset();
            s->done = s->latest;
            s->doneAt = Clock::now();
            sayOnce("output", "no audio output was found (is the sound server running?); the game plays without sound");
        }
    }
    lock.unlock();
    closeStream(device);
    // What SDL keeps for this thread (its last error) goes with it.
    SDL_TLSCleanup();
    lock.lock();
    s->ended = true;
    s->changed.notify_all();
}

}  // namespace

SoundOutput::SoundOutput() : shared_(std::make_shared<Shared>()) {
    std::thread([s = shared_] { run(s); }).detach();
}

SoundOutput::~SoundOutput() {
    {
        const std::lock_guard<std::mutex> hold(shared_->mutex);
        shared_->quit = true;
        shared_->pcm.reset();
    }
    shared_->changed.notify_all();
    const std::lock_guard<std::mutex> hold(endingMutex);
    std::erase_if(ending, [](const std::shared_ptr<Shared>& s) {
        const std::lock_guard<std::mutex> own(s->mutex);
        return s->ended;
    });
    ending.push_back(shared_);
}

void SoundOutput::play(std::shared_ptr<const Pcm> pcm, std::uint64_t id) {
    {
        const std::lock_guard<std::mutex> hold(shared_->mutex);
        shared_->pcm = std::move(pcm);
        shared_->at = 0;
        shared_->latest = id;
        shared_->wanted = true;
    }
    shared_->changed.notify_all();
}

void SoundOutput::stop() {
    const std::lock_guard<std::mutex> hold(shared_->mutex);
    shared_->pcm.reset();
    shared_->latest = 0;
}

bool SoundOutput::hasPlayed(std::uint64_t id) const {
    const std::lock_guard<std::mutex> hold(shared_->mutex);
    return shared_->latest != id || (shared_->done == id && Clock::now() >= shared_->doneAt);
}

bool SoundOutput::waitForEnded(std::chrono::milliseconds deadline) {
    const auto until = Clock::now() + deadline;
    const std::lock_guard<std::mutex> hold(endingMutex);
    bool allEnded = true;
    std::erase_if(ending, [&](const std::shared_ptr<Shared>& s) {
        std::unique_lock<std::mutex> own(s->mutex);
        if (s->changed.wait_until(own, until, [&s] { return s->ended; })) return true;
        allEnded = false;  // let go: it ends with the process
        return false;
    });
    return allEnded;
}

}  // namespace vh

#include "ui/sound_player.h"

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "settings/regular_file.h"
#include "ui/said_once.h"
#include "ui/wave_samples.h"

namespace vh {

namespace {
// A synchronous sound never holds the window longer than its length and
// this, nor longer than the limit.
constexpr auto kSyncGrace = std::chrono::milliseconds(1000);
constexpr auto kSyncLimit = std::chrono::milliseconds(5000);
// Far longer than any of the game's sounds.
constexpr std::size_t kLongestWave = 16 << 20;

void sayUnplayable(const std::string& file, const std::string& why) {
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        sayOnce(folder, "the sound folder " + folder + " is missing; the game plays without sound");
    else
        sayOnce(file, "cannot play " + file + ": " + why);
}

// The samples of a WAV file; nothing for a missing, odd or broken file, and
// then said why.
WaveSamples readWave(const std::string& file) {
    const FileRead read = readRegularFile(file, kLongestWave);
    switch (read.kind) {
    case FileRead::Missing:
        sayUnplayable(file, "it does not exist");
        return {};
    case FileRead::NotRegular:
        sayUnplayable(file, "it is not a regular file");
        return {};
    case FileRead::Unreadable:
        sayUnplayable(file, std::strerror(read.error));
        return {};
    case FileRead::Regular:
        break;
    }
    WaveSamples w = decodeWave(read.bytes);
    if (w.problem == WaveSamples::NotWave) sayUnplayable(file, "it is not a WAV file with sound in it");
    // A sound the output cannot take (more channels than it has) is silent
    // alone; every other sound still plays.
    if (w.problem == WaveSamples::NotTaken)
        sayOnce(file, "cannot play " + file + ": the audio output does not take its format (" +
                          std::to_string(w.channels) + " channels, " + std::to_string(w.rate) + " Hz); that sound is silent");
    return w;
}

}  // namespace

bool SoundPlayer::shutDown(std::chrono::milliseconds deadline) { return SoundOutput::waitForEnded(deadline); }

void SoundPlayer::stop() { output_.stop(); }

void SoundPlayer::play(const std::string& file, SoundAction action) {
    if (action == SoundAction::Stop) {
        stop();
        return;
    }
    // Reading and decoding stay here: a plain file never makes them wait.
    const WaveSamples w = readWave(file);
    if (w.problem != WaveSamples::None) {
        stop();
        return;
    }
    const std::uint64_t id = ++lastId_;
    output_.play(w.pcm, id);
    if (action != SoundAction::PlayToEnd) return;

    // Synchronous: wait here until the sound has played, but never longer
    // than its length and the grace. The wait turns the event loop but lets
    // no input through.
    const QDeadlineTimer limit(std::min(w.length + kSyncGrace, kSyncLimit));
    QEventLoop wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
        if (output_.hasPlayed(id) || limit.hasExpired()) wait.quit();
    });
    poll.start(5);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vh

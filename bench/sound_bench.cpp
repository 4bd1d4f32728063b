// From a sound's play call to the moment the sound server's sink plays it,
// on a private PulseAudio server or a private PipeWire server (reached
// through pipewire-pulse, as the game reaches a desktop's PipeWire). The
// sounds are a player's keys: a click, then the cursor moving with a change
// now and then, a third of a second apart, through the game's own sound
// player in this process. The sink's monitor is recorded as it plays, every
// sample stamped with the steady clock that stamps the calls.
//
// Prints one line: the median and the largest delay, how many sounds were
// never heard (lost) and how many were heard shorter than their file (cut).
// "n/a" when that server cannot be started here.
//
//   sound_bench pulseaudio|pipewire [sounds, default 30]
//
// The game reaches both through their PulseAudio protocol; run with
// SDL_AUDIODRIVER=pipewire, it measures SDL's own PipeWire client instead.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "monitor_recording.h"
#include "pipewire_server.h"
#include "pulse_server.h"
#include "ui/sound_player.h"

namespace {

using Clock = vh::test::MonitorRecording::Clock;
using std::chrono::milliseconds;

const std::string kWaveDir = VORNHAZE_WAVE_DIR;

struct Key {
    std::string file;
    milliseconds gap;
};

// A click to start, then moves, every fourth key a change, which is longer.
std::vector<Key> keys(int count) {
    std::vector<Key> k{{"CLICK.WAV", milliseconds(300)}};
    for (int i = 1; i < count; ++i)
        k.push_back(i % 4 == 0 ? Key{"CHANGE.WAV", milliseconds(400)} : Key{"MOVE.WAV", milliseconds(300)});
    return k;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

template <class Server>
std::string measure(const Server& server, int count) {
    // The player's stream goes where a desktop's PULSE_SERVER would send it.
    qputenv("PULSE_SERVER", server.address().toUtf8());
    const std::vector<Key> played = keys(count);
    std::vector<Clock::time_point> at;
    {
        vh::SoundPlayer player;
        for (const Key& key : played) {
            at.push_back(Clock::now());
            player.play(kWaveDir + "/" + key.file, vh::SoundAction::Play);
            std::this_thread::sleep_until(at.back() + key.gap);
        }
    }
    std::vector<double> delays;
    int lost = 0, cut = 0;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Clock::time_point next = at[i] + played[i].gap;
        const auto onset = server.heard().onset(at[i], next);
        if (!onset) {
            ++lost;
            continue;
        }
        delays.push_back(ms(*onset - at[i]));
        if (*server.heard().lastLoud(*onset, next) - *onset < vh::test::MonitorRecording::loudLength(kWaveDir + "/" + played[i].file) - milliseconds(15))
            ++cut;
    }
    if (delays.empty()) return "n/a: not one sound was heard; lost " + std::to_string(lost);
    std::sort(delays.begin(), delays.end());
    const std::size_t n = delays.size();
    const double median = n % 2 ? delays[n / 2] : (delays[n / 2 - 1] + delays[n / 2]) / 2;
    char line[160];
    std::snprintf(line, sizeof line, "median %.1f ms, largest %.1f ms; lost %d, cut %d", median, delays.back(), lost, cut);
    return line;
}

std::string run(const std::string& kind, int count) {
    if (kind == "pulseaudio") {
        const vh::test::PulseServer server;
        return server.up() ? measure(server, count) : "n/a: no private PulseAudio server could be started here";
    }
    const vh::bench::PipeWireServer server;
    if (!server.up()) return "n/a: no private PipeWire server could be started here (" + server.why().toStdString() + ")";
    // Where SDL's own PipeWire client (SDL_AUDIODRIVER=pipewire) finds it.
    qputenv("PIPEWIRE_RUNTIME_DIR", server.path().toUtf8());
    return measure(server, count);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string kind = argc > 1 ? argv[1] : "";
    if (kind != "pulseaudio" && kind != "pipewire") {
        std::fprintf(stderr, "usage: sound_bench pulseaudio|pipewire [sounds, default 30]\n");
        return 2;
    }
    std::printf("%s\n", run(kind, argc > 2 ? std::max(1, std::atoi(argv[2])) : 30).c_str());
    std::fflush(stdout);
    // Like the program: a sound thread stuck in the audio system does not
    // hold the end.
    if (!vh::SoundPlayer::shutDown(milliseconds(500))) std::_Exit(0);
    return 0;
}

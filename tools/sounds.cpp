// The six sound effects, synthesised from band-limited oscillators with
// envelopes and small pitch sweeps, in the spirit of an 8-bit puzzle game, and
// written as 16-bit mono PCM WAV files.
//
// Every sound starts and ends on a zero sample, stays clear of full scale, and
// is scaled to a common RMS level so that none stands out. Everything here is
// deterministic: the one noise source has a fixed seed.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "core/sound.h"
#include "tools/art.h"

namespace vh::art {
namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Buffer = std::vector<double>;

int sampleCount(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

enum class Wave { Sine, Triangle, Square, Pulse25, Pulse12 };

// Amplitude of the k-th harmonic of each wave's Fourier series.
double harmonic(Wave wave, int k) {
    switch (wave) {
        case Wave::Sine: return k == 1 ? 1.0 : 0.0;
        case Wave::Triangle: return k % 2 == 0 ? 0.0 : ((k / 2) % 2 == 0 ? 1.0 : -1.0) / (k * k);
        case Wave::Square: return k % 2 == 0 ? 0.0 : 1.0 / k;
        case Wave::Pulse25: return std::sin(std::numbers::pi * k * 0.25) / k * 1.4;
        case Wave::Pulse12: return std::sin(std::numbers::pi * k * 0.125) / k * 2.0;
    }
    return 0.0;
}

// One note: an oscillator with an exponential pitch sweep and vibrato, shaped
// by a raised-cosine attack, an exponential decay and a raised-cosine release
// that reaches zero on the note's last sample.
struct Note {
    double start = 0.0;     // seconds
    double length = 0.1;    // seconds
    double freq = 440.0;    // Hz at the start
    double endFreq = 0.0;   // Hz at the end of the sweep; 0 holds the pitch
    double sweep = 0.0;     // seconds the sweep takes; 0 is the whole note
    Wave wave = Wave::Square;
    double gain = 1.0;
    double attack = 0.004;  // seconds
    double decay = 0.0;     // time constant in seconds; 0 sustains
    double release = 0.01;  // seconds
    double bright = 4000.0;  // Hz where the harmonics start to roll off
    double vibrato = 0.0;   // depth in semitones
    double vibratoDelay = 0.15;
};

void play(Buffer& out, const Note& n) {
    const int first = sampleCount(n.start);
    const int count = sampleCount(n.length);
    const double sweepTime = n.sweep > 0.0 ? n.sweep : n.length;
    const double nyquistEdge = 0.45 * kRate;
    double phase = 0.0;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double toEnd = static_cast<double>(count - 1 - i) / kRate;

        double f = n.freq;
        if (n.endFreq > 0.0) f *= std::pow(n.endFreq / n.freq, std::min(t / sweepTime, 1.0));
        if (n.vibrato > 0.0 && t > n.vibratoDelay) {
            const double depth = n.vibrato * std::min((t - n.vibratoDelay) / 0.2, 1.0);
            f *= std::pow(2.0, depth / 12.0 * std::sin(kTwoPi * 5.5 * (t - n.vibratoDelay)));
        }

        double v = 0.0;
        for (int k = 1; k * f < nyquistEdge; ++k) {
            const double a = harmonic(n.wave, k);
            if (a == 0.0) continue;
            const double hf = k * f;
            const double rolloff = 1.0 / (1.0 + (hf / n.bright) * (hf / n.bright));
            const double edge = std::min(1.0, (nyquistEdge - hf) / (0.05 * kRate));
            v += a * rolloff * edge * std::sin(k * phase);
        }
        phase = std::fmod(phase + kTwoPi * f / kRate, kTwoPi);

        double env = n.decay > 0.0 ? std::exp(-t / n.decay) : 1.0;
        if (t < n.attack) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / n.attack);
        if (toEnd < n.release) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * toEnd / n.release);
        out[first + i] += n.gain * env * v;
    }
}

// A burst of high-passed white noise from a fixed-seed generator.
void noiseBurst(Buffer& out, double start, double length, double gain, double decay) {
    std::uint32_t state = 0x2545F491u;
    const int first = sampleCount(start);
    const int count = sampleCount(length);
    double previous = 0.0;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 4294967295.0 * 2.0 - 1.0;
        const double t = static_cast<double>(i) / kRate;
        const double toEnd = static_cast<double>(count - 1 - i) / kRate;
        double env = std::exp(-t / decay);
        env *= std::min({1.0, t / 0.001, toEnd / 0.002});
        out[first + i] += gain * env * (white - previous) * 0.5;
        previous = white;
    }
}

// A feedback echo, for a little sparkle.
void echo(Buffer& b, double delay, double feedback) {
    const std::size_t d = static_cast<std::size_t>(sampleCount(delay));
    for (std::size_t i = d; i < b.size(); ++i) b[i] += feedback * b[i - d];
}

// Fades both edges so the first and last samples are exactly zero, then
// scales to the RMS level `rms` unless that would take the peak above `peak`.
void finish(Buffer& b, double fadeIn, double fadeOut, double rms, double peak) {
    const int n = static_cast<int>(b.size());
    const int in = std::max(2, sampleCount(fadeIn));
    const int out = std::max(2, sampleCount(fadeOut));
    for (int i = 0; i < in && i < n; ++i) b[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / (in - 1));
    for (int i = 0; i < out && i < n; ++i) b[n - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / (out - 1));

    double sum = 0.0, top = 0.0;
    for (double v : b) {
        sum += v * v;
        top = std::max(top, std::abs(v));
    }
    const double current = std::sqrt(sum / n);
    if (current <= 0.0) return;
    const double scale = std::min(rms / current, peak / top);
    for (double& v : b) v *= scale;
}

void put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

void put32(std::string& s, std::uint32_t v) {
    put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(s, static_cast<std::uint16_t>(v >> 16));
}

bool writeWave(const std::filesystem::path& path, const Buffer& b) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    std::string s;
    s.reserve(44 + dataBytes);
    s += "RIFF";
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);        // fmt chunk size
    put16(s, 1);         // PCM
    put16(s, 1);         // mono
    put32(s, kRate);
    put32(s, kRate * 2);  // bytes per second
    put16(s, 2);         // bytes per sample frame
    put16(s, 16);        // bits per sample
    s += "data";
    put32(s, dataBytes);
    for (double v : b) {
        const long q = std::clamp(std::lround(v * 32767.0), -32767L, 32767L);
        put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(s.data(), static_cast<std::streamsize>(s.size()));
    return static_cast<bool>(file);
}

// Common loudness, as RMS over the whole sound; the short percussive sounds
// reach a higher peak for it. The soft cursor tick sits a little below, and
// the two tunes too, as their loudest moments stand well above their average.
constexpr double kRms = 0.15;
constexpr double kPeak = 0.89;

// A button: a dry wooden tock with a tick of noise on its front.
Buffer click() {
    Buffer b(sampleCount(0.045));
    play(b, {.length = 0.045, .freq = 1400, .endFreq = 900, .sweep = 0.02, .wave = Wave::Triangle, .gain = 1.0,
             .attack = 0.001, .decay = 0.010, .release = 0.008, .bright = 3000});
    play(b, {.length = 0.045, .freq = 520, .endFreq = 380, .wave = Wave::Sine, .gain = 0.5, .attack = 0.001,
             .decay = 0.012, .release = 0.008});
    noiseBurst(b, 0.0, 0.012, 0.35, 0.003);
    finish(b, 0.0005, 0.003, kRms, kPeak);
    return b;
}

// A cursor step: a soft, round, high tick.
Buffer move() {
    Buffer b(sampleCount(0.035));
    play(b, {.length = 0.035, .freq = midi(88), .endFreq = midi(86), .wave = Wave::Triangle, .gain = 1.0,
             .attack = 0.0015, .decay = 0.009, .release = 0.008, .bright = 2500});
    finish(b, 0.0005, 0.003, kRms * 0.8, kPeak);
    return b;
}

// A swap: a quick upward blip, an octave in 60 ms.
Buffer change() {
    Buffer b(sampleCount(0.1));
    play(b, {.length = 0.1, .freq = midi(69), .endFreq = midi(81), .sweep = 0.06, .wave = Wave::Pulse25, .gain = 1.0,
             .attack = 0.003, .decay = 0.06, .release = 0.025, .bright = 3000});
    play(b, {.length = 0.1, .freq = midi(81), .endFreq = midi(93), .sweep = 0.06, .wave = Wave::Sine, .gain = 0.3,
             .attack = 0.003, .decay = 0.05, .release = 0.025});
    finish(b, 0.001, 0.003, kRms, kPeak);
    return b;
}

// The link jingle: two bars in C at 133 beats a minute, I - IV - V7 - I, a
// lead of bouncing arpeggios over a bass and off-beat chords, landing on the
// tonic at 2.7 s and ringing out by 3.8 s, the length of a link's blink.
Buffer complete() {
    constexpr double kLength = 3.8;
    constexpr double kEighth = 0.225;
    Buffer wet(sampleCount(kLength)), dry(sampleCount(kLength));

    // The lead's dotted-eighth echo would smear the leading note F over the
    // final chord, so that note and the landing stay dry.
    const int melody[] = {76, 79, 84, 79, 77, 81, 84, 81, 79, 83, 86, 89};
    for (int i = 0; i < 11; ++i)
        play(wet, {.start = i * kEighth, .length = 0.21, .freq = midi(melody[i]), .wave = Wave::Pulse25, .gain = 0.5,
                   .attack = 0.004, .decay = 0.22, .release = 0.04, .bright = 3500});
    echo(wet, 1.5 * kEighth, 0.22);
    play(dry, {.start = 11 * kEighth, .length = 0.21, .freq = midi(melody[11]), .wave = Wave::Pulse25, .gain = 0.5,
               .attack = 0.004, .decay = 0.22, .release = 0.04, .bright = 3500});
    // The landing note, held with a gentle vibrato.
    play(dry, {.start = 12 * kEighth, .length = kLength - 12 * kEighth - 0.02, .freq = midi(88), .wave = Wave::Pulse25,
               .gain = 0.5, .attack = 0.004, .decay = 0.6, .release = 0.35, .bright = 3500, .vibrato = 0.25,
               .vibratoDelay = 0.2});

    // Bass, root and fifth on every beat, then the tonic held.
    const int bass[] = {48, 55, 41, 48, 43, 50};
    for (int i = 0; i < 6; ++i)
        play(dry, {.start = i * 2 * kEighth, .length = 0.3, .freq = midi(bass[i]), .wave = Wave::Triangle, .gain = 0.9,
                   .attack = 0.004, .decay = 0.35, .release = 0.05});
    play(dry, {.start = 12 * kEighth, .length = kLength - 12 * kEighth - 0.02, .freq = midi(48), .wave = Wave::Triangle,
               .gain = 0.9, .attack = 0.004, .decay = 0.7, .release = 0.35});

    // Off-beat chords: C, F, G7, and the final C triad held under the lead.
    const int chords[3][2] = {{64, 67}, {65, 69}, {65, 71}};
    for (int i = 0; i < 6; ++i)
        for (int note : chords[i / 2])
            play(dry, {.start = (2 * i + 1) * kEighth, .length = 0.12, .freq = midi(note), .wave = Wave::Pulse12,
                       .gain = 0.16, .attack = 0.003, .decay = 0.06, .release = 0.03, .bright = 2500});
    for (int note : {64, 67, 72})
        play(dry, {.start = 12 * kEighth, .length = kLength - 12 * kEighth - 0.02, .freq = midi(note),
                   .wave = Wave::Pulse12, .gain = 0.14, .attack = 0.01, .decay = 0.5, .release = 0.35, .bright = 2500});
    // A bell on the landing.
    play(dry, {.start = 12 * kEighth, .length = 1.0, .freq = midi(96), .wave = Wave::Sine, .gain = 0.18,
               .attack = 0.002, .decay = 0.3, .release = 0.3});

    for (std::size_t i = 0; i < wet.size(); ++i) wet[i] += dry[i];
    finish(wet, 0.002, 0.3, kRms * 0.85, kPeak);
    return wet;
}

// The all-clear bonus: a run up the scale, two brassy chords and a held,
// shimmering C major chord.
Buffer bonus() {
    constexpr double kLength = 1.35;
    Buffer b(sampleCount(kLength));

    const int run[] = {72, 74, 76, 77, 79, 81, 83, 84};
    for (int i = 0; i < 8; ++i)
        play(b, {.start = i * 0.035, .length = 0.06, .freq = midi(run[i]), .wave = Wave::Pulse25, .gain = 0.35,
                 .attack = 0.002, .decay = 0.05, .release = 0.02, .bright = 4000});

    const int hits[2][2] = {{84, 88}, {86, 89}};
    for (int i = 0; i < 2; ++i)
        for (int note : hits[i])
            play(b, {.start = 0.32 + i * 0.12, .length = 0.1, .freq = midi(note), .wave = Wave::Square, .gain = 0.3,
                     .attack = 0.004, .decay = 0.15, .release = 0.03, .bright = 3000});
    play(b, {.start = 0.32, .length = 0.1, .freq = midi(48), .wave = Wave::Triangle, .gain = 0.7, .attack = 0.004,
             .decay = 0.15, .release = 0.03});
    play(b, {.start = 0.44, .length = 0.1, .freq = midi(50), .wave = Wave::Triangle, .gain = 0.7, .attack = 0.004,
             .decay = 0.15, .release = 0.03});

    const double held = kLength - 0.56 - 0.01;
    for (int note : {88, 91})
        play(b, {.start = 0.56, .length = held, .freq = midi(note), .wave = Wave::Square, .gain = 0.3, .attack = 0.006,
                 .decay = 0.55, .release = 0.3, .bright = 3000, .vibrato = 0.3, .vibratoDelay = 0.12});
    for (int note : {76, 79})
        play(b, {.start = 0.56, .length = held, .freq = midi(note), .wave = Wave::Pulse12, .gain = 0.16, .attack = 0.006,
                 .decay = 0.6, .release = 0.3, .bright = 2500});
    for (int note : {48, 60})
        play(b, {.start = 0.56, .length = held, .freq = midi(note), .wave = Wave::Triangle, .gain = 0.6, .attack = 0.006,
                 .decay = 0.6, .release = 0.3});
    play(b, {.start = 0.56, .length = 0.6, .freq = midi(103), .wave = Wave::Sine, .gain = 0.12, .attack = 0.002,
             .decay = 0.15, .release = 0.2});
    finish(b, 0.002, 0.2, kRms * 0.85, kPeak);
    return b;
}

// One step of the closing curtain: a low buzz falling more than an octave
// over a thud, short enough to restart cleanly every 100 ms.
Buffer gameOver() {
    Buffer b(sampleCount(0.085));
    play(b, {.length = 0.085, .freq = 220, .endFreq = 92, .wave = Wave::Square, .gain = 0.7, .attack = 0.002,
             .decay = 0.05, .release = 0.02, .bright = 1400});
    play(b, {.length = 0.085, .freq = 110, .endFreq = 55, .wave = Wave::Sine, .gain = 0.8, .attack = 0.002,
             .decay = 0.035, .release = 0.02});
    finish(b, 0.001, 0.003, kRms, kPeak);
    return b;
}

}  // namespace

bool synthesiseSounds(const std::filesystem::path& assetsDir) {
    const struct {
        const char* file;
        Buffer samples;
    } sounds[] = {
        {se::CLICK, click()},       {se::MOVE, move()},   {se::CHANGE, change()},
        {se::COMPLETE, complete()}, {se::BONUS, bonus()}, {se::GAMEOVER, gameOver()},
    };
    bool all = true;
    for (const auto& sound : sounds)
        if (!writeWave(assetsDir / sound.file, sound.samples)) {
            std::fprintf(stderr, "vornhaze-assets: could not write %s\n", (assetsDir / sound.file).string().c_str());
            all = false;
        }
    return all;
}

}  // namespace vh::art

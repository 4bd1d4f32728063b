/*
 * Decodes WAV bytes through SDL and converts them in one pass to native 16-bit samples in the
 * output's channel count and rate. A failed load, failed conversion or empty result leaves
 * NotWave, and an unbuildable conversion gives NotTaken.
 */
#include "ui/wave_samples.h"

#include <algorithm>
#include <vector>

#include <SDL.h>

namespace vh {

WaveSamples decodeWave(const std::string& bytes) {
    WaveSamples w;
    SDL_AudioSpec header{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the reader itself.
    if (!in || !SDL_LoadWAV_RW(in, 1, &header, &data, &size)) return w;
    w.channels = header.channels;
    w.rate = header.freq;
    // Converted whole, in one go: SDL's streaming converter keeps back the
    // last few milliseconds of a sound.
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, header.format, header.channels, header.freq, AUDIO_S16SYS, OutputFormat::CHANNELS,
                          OutputFormat::RATE) < 0) {
        SDL_FreeWAV(data);
        w.problem = WaveSamples::NotTaken;
        return w;
    }
    auto pcm = std::make_shared<Pcm>();
    // SDL converts in place and may need len_mult times the source size.
    std::vector<Uint8> work(static_cast<std::size_t>(size) * static_cast<std::size_t>(cvt.len_mult));
    std::copy_n(data, size, work.data());
    SDL_FreeWAV(data);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&cvt) == 0) {
        pcm->resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
        std::copy_n(work.data(), pcm->size() * sizeof(std::int16_t), reinterpret_cast<Uint8*>(pcm->data()));
    }
    // Drops a trailing partial frame, so length counts whole frames.
    pcm->resize(pcm->size() - pcm->size() % OutputFormat::CHANNELS);
    if (pcm->empty()) return w;
    w.problem = WaveSamples::None;
    // For example, 88200 samples at two channels and 44100 Hz give 1000 ms.
    w.length = std::chrono::milliseconds(static_cast<long long>(pcm->size() / OutputFormat::CHANNELS) * 1000 /
                                         OutputFormat::RATE);
    w.pcm = std::move(pcm);
    return w;
}

}  // namespace vh

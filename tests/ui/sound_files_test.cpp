// The committed sound files: well-formed 16-bit mono PCM, of the right
// lengths, starting and ending on silence, never clipped, and evenly loud.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// One decoded file: its sample rate and signed samples. seconds() divides the sample count by the
// rate, so it needs a rate above zero, which readWave checks before returning; 44100 samples at
// 22050 Hz give 2.0 s.
struct Wave {
    int rate = 0;
    std::vector<int> samples;
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Builds an unsigned little-endian number from bytes bytes starting at at, folding from the last
// byte down; the bytes 0x44 0xAC 0x00 0x00 give 44100. The caller keeps at + bytes inside s.
std::uint32_t le(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// Reads a RIFF WAVE file that must hold exactly one "fmt " chunk of 16-bit
// mono PCM at 22050 or 44100 Hz and one "data" chunk; anything else fails.
std::optional<Wave> readWave(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // An unreadable or missing file leaves this string empty, which the size check below rejects.
    const std::string s{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_GE(s.size(), 44u);
    if (s.size() < 44) return std::nullopt;
    EXPECT_EQ(s.substr(0, 4), "RIFF");
    EXPECT_EQ(s.substr(8, 4), "WAVE");
    // The RIFF size counts every byte after its own first eight.
    EXPECT_EQ(le(s, 4, 4), s.size() - 8) << "RIFF size";

    Wave w;
    bool haveFormat = false, haveData = false;
    // Each chunk is an id and a size of four bytes each, then its body; the walk ends once fewer
    // than eight bytes remain for a header.
    for (std::size_t at = 12; at + 8 <= s.size();) {
        const std::string id = s.substr(at, 4);
        const std::size_t size = le(s, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > s.size()) {
            ADD_FAILURE() << "chunk " << id << " runs past the end";
            return std::nullopt;
        }
        if (id == "fmt ") {
            EXPECT_GE(size, 16u);
            EXPECT_EQ(le(s, body, 2), 1u) << "PCM";
            EXPECT_EQ(le(s, body + 2, 2), 1u) << "mono";
            w.rate = static_cast<int>(le(s, body + 4, 4));
            EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
            EXPECT_EQ(le(s, body + 8, 4), static_cast<std::uint32_t>(w.rate) * 2) << "bytes per second";
            EXPECT_EQ(le(s, body + 12, 2), 2u) << "block align";
            EXPECT_EQ(le(s, body + 14, 2), 16u) << "bits per sample";
            haveFormat = true;
        } else if (id == "data") {
            EXPECT_TRUE(haveFormat) << "data before fmt";
            EXPECT_EQ(size % 2, 0u);
            // Each byte pair is cast to a signed 16-bit value, so 0xFFFF becomes -1.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(le(s, body + i, 2)));
            haveData = true;
        }
        // Bodies of odd length carry one pad byte, so a 45-byte chunk at 12 puts the next header
        // at 12 + 8 + 45 + 1 = 66.
        at = body + size + size % 2;
    }
    EXPECT_TRUE(haveFormat && haveData);
    // The checks above only record failures and parsing goes on; this return is what lets the
    // caller's ASSERT stop on a bad file.
    if (!haveFormat || !haveData || w.rate <= 0 || w.samples.empty()) return std::nullopt;
    return w;
}

double rms(const Wave& w) {
    double sum = 0;
    // Squares are summed in double, because a sum of many values near 32767 squared would not fit
    // in an int.
    for (int v : w.samples) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(w.samples.size()));
}

struct Sound {
    const char* name;
    double minSeconds, maxSeconds;
};

// The jingle lasts as long as a link's blink; the closing curtain restarts its
// sound every 100 ms.
constexpr Sound kSounds[] = {
    {"CLICK.WAV", 0.02, 0.08},     {"MOVE.WAV", 0.015, 0.08},  {"CHANGE.WAV", 0.06, 0.15},
    {"COMPLETE.WAV", 3.5, 4.1},    {"BONUS.WAV", 1.0, 1.5},    {"GAMEOVER.WAV", 0.05, 0.0999},
};

TEST(SoundFiles, AreCleanSixteenBitMonoOfTheirLengths) {
    for (const Sound& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        const auto w = readWave(std::filesystem::path(VORNHAZE_WAVE_DIR) / sound.name);
        ASSERT_TRUE(w);
        EXPECT_GE(w->seconds(), sound.minSeconds);
        EXPECT_LE(w->seconds(), sound.maxSeconds);
        // No click on starting or stopping.
        EXPECT_LE(std::abs(w->samples.front()), 64);
        EXPECT_LE(std::abs(w->samples.back()), 64);
        // No clipping: every sample stays below full scale.
        const auto [low, high] = std::minmax_element(w->samples.begin(), w->samples.end());
        // The larger of the two magnitudes is compared, so a deep negative peak counts as much as
        // a positive one.
        EXPECT_LT(std::max(-*low, *high), 32000);
    }
}

TEST(SoundFiles, AreEvenlyLoud) {
    std::vector<double> levels;
    for (const Sound& sound : kSounds) {
        const auto w = readWave(std::filesystem::path(VORNHAZE_WAVE_DIR) / sound.name);
        ASSERT_TRUE(w) << sound.name;
        levels.push_back(rms(*w));
        // The floor is 5% of full scale, 1638.4.
        EXPECT_GT(levels.back(), 32768 * 0.05) << sound.name << " is near silent";
    }
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    // levels follows the order of kSounds, so an iterator's distance from levels.begin() names the
    // matching sound.
    EXPECT_LE(*loudest / *quietest, 2.0) << kSounds[loudest - levels.begin()].name << " against "
                                         << kSounds[quietest - levels.begin()].name;
}

}  // namespace

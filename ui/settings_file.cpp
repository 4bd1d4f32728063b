#include "ui/settings_file.h"

#include <cstdio>

#include "ui/ini_file.h"

namespace vh {
namespace {

// Reads into the field's own characters, as the classic call does with the
// field as its buffer; a value that is not a number falls back to the default.
template <std::size_t N>
void readField(FixedText<N>& field, const char* section, const char* key, const char* fallback,
               const std::string& path) {
    FixedText<N> read = field;
    ini::GetPrivateProfileStringA(section, key, fallback, read.chars.data(), N, path);
    if (!read.number()) ini::copyToBuffer(fallback, read.chars.data(), N);
    field = read;
}

}  // namespace

void readSettings(GameState& gs) {
    readField(gs.SE_FLAG, "STATUS", "SE", "1", gs.INI_PATH);
    readField(gs.RECORD(1), "RECORD", "SCORE", "0", gs.INI_PATH);
    readField(gs.RECORD(2), "RECORD", "PANEL", "0", gs.INI_PATH);
    readField(gs.RECORD(3), "RECORD", "CLEAR_MAX", "0", gs.INI_PATH);
}

void writeSettings(const GameState& gs) {
    const std::string why = ini::WritePrivateProfileStrings({{"STATUS", "SE", gs.SE_FLAG.text()},
                                     {"RECORD", "SCORE", gs.RECORD(1).text()},
                                     {"RECORD", "PANEL", gs.RECORD(2).text()},
                                     {"RECORD", "CLEAR_MAX", gs.RECORD(3).text()}},
                                    gs.INI_PATH);
    // A lost save is said, once, so the player knows why the records are gone.
    if (!why.empty())
        std::fprintf(stderr, "vornhaze: cannot save the settings to %s: %s\n", gs.INI_PATH.c_str(), why.c_str());
}

bool soundSwitchFromSettings(const GameState& gs) { return gs.SE_FLAG.number() == 1; }

}  // namespace vh

#include "ui/settings_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "settings/settings.h"

namespace vh {
namespace {

// Reads into the field's own characters, as the game has always kept them:
// the value (or the default) cut to N - 1 characters and ended by a NUL,
// the characters behind the NUL left as they were. A NUL inside the value
// ends it. A value that is not a number falls back to the default.
template <std::size_t N>
void readField(FixedText<N>& field, const settings::Contents& file, settings::Key key, const char* fallback) {
    auto copy = [&field](const std::string& value) {
        const std::size_t n = std::min({value.size(), N - 1, std::strlen(value.c_str())});
        std::memcpy(field.chars.data(), value.data(), n);
        field.chars[n] = '\0';
    };
    copy(file.value(key).value_or(fallback));
    if (!field.number()) copy(fallback);
}

}  // namespace

settings::Contents readSettings(GameState& gs) {
    settings::Contents file = settings::read(gs.INI_PATH);
    readField(gs.SE_FLAG, file, settings::kSoundSwitch, "1");
    readField(gs.RECORD(1), file, settings::kRecordScore, "0");
    readField(gs.RECORD(2), file, settings::kRecordPanels, "0");
    readField(gs.RECORD(3), file, settings::kRecordLongestLink, "0");
    return file;
}

void writeSettings(const GameState& gs, const std::vector<settings::Value>& windowValues) {
    std::vector<settings::Value> values{{settings::kSoundSwitch, gs.SE_FLAG.text()},
                                        {settings::kRecordScore, gs.RECORD(1).text()},
                                        {settings::kRecordPanels, gs.RECORD(2).text()},
                                        {settings::kRecordLongestLink, gs.RECORD(3).text()}};
    values.insert(values.end(), windowValues.begin(), windowValues.end());
    const std::string why = settings::write(gs.INI_PATH, values);
    // A lost save is said, once, so the player knows why the records are gone.
    if (!why.empty())
        std::fprintf(stderr, "vornhaze: cannot save the settings to %s: %s\n", gs.INI_PATH.c_str(), why.c_str());
}

bool soundSwitchFromSettings(const GameState& gs) { return gs.SE_FLAG.number() == 1; }

}  // namespace vh

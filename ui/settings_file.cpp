#include "ui/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/stat.h>

#include "settings/printable_path.h"
#include "settings/settings.h"
#include "settings/user_folders.h"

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

std::vector<settings::Value> valuesOf(const GameState& gs, const std::vector<settings::Value>& windowValues) {
    std::vector<settings::Value> values{{settings::kSoundSwitch, gs.soundFlag.text()},
                                        {settings::kRecordScore, gs.score.records(1).text()},
                                        {settings::kRecordPanels, gs.score.records(2).text()},
                                        {settings::kRecordLongestLink, gs.score.records(3).text()}};
    values.insert(values.end(), windowValues.begin(), windowValues.end());
    return values;
}

std::string snapshot(const GameState& gs, const std::vector<settings::Value>& windowValues) {
    std::string s;
    for (const settings::Value& v : valuesOf(gs, windowValues))
        s += std::string(v.key.section) + '/' + v.key.name + '=' + v.text + '\n';
    return s;
}

// Writes the settings; why not, or an empty text.
std::string writeFrom(const GameState& gs, const std::vector<settings::Value>& windowValues) {
    // An installed copy's first save makes its configuration folder.
    const std::string folder = folders::folderOf(gs.iniPath);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 && errno == ENOENT) {
        if (std::string why = folders::makeFolder(folder); !why.empty()) return why;
    }
    return settings::write(gs.iniPath, valuesOf(gs, windowValues));
}

void sayRefusal(const GameState& gs, const std::string& why) {
    // A lost save is said, so the player knows why the records are gone.
    std::fprintf(stderr, "vornhaze: cannot save the settings to %s: %s\n", printablePath(gs.iniPath).c_str(), why.c_str());
}

}  // namespace

settings::Contents readSettings(GameState& gs) {
    settings::Contents file = settings::read(gs.iniPath);
    readField(gs.soundFlag, file, settings::kSoundSwitch, "1");
    readField(gs.score.records(1), file, settings::kRecordScore, "0");
    readField(gs.score.records(2), file, settings::kRecordPanels, "0");
    readField(gs.score.records(3), file, settings::kRecordLongestLink, "0");
    return file;
}

void writeSettings(const GameState& gs, const std::vector<settings::Value>& windowValues) {
    if (gs.iniPath.empty()) return;
    if (const std::string why = writeFrom(gs, windowValues); !why.empty()) sayRefusal(gs, why);
}

bool soundSwitchFromSettings(const GameState& gs) { return gs.soundFlag.number() == 1; }

settings::Contents SettingsKeeper::read(GameState& gs) {
    settings::Contents file = readSettings(gs);
    refused_ = file.problem;
    saved_ = snapshot(gs, {});
    if (!refused_.empty())
        std::fprintf(stderr, "vornhaze: the settings file %s cannot be saved: %s; its values are read, but what changes now is lost\n",
                     printablePath(gs.iniPath).c_str(), refused_.c_str());
    return file;
}

void SettingsKeeper::settled(const GameState& gs, const std::vector<settings::Value>& windowValues) {
    saved_ = snapshot(gs, windowValues);
}

void SettingsKeeper::saveIfChanged(const GameState& gs, const std::vector<settings::Value>& windowValues) {
    if (snapshot(gs, windowValues) != saved_) save(gs, windowValues);
}

void SettingsKeeper::save(const GameState& gs, const std::vector<settings::Value>& windowValues) {
    if (gs.iniPath.empty()) return;
    saved_ = snapshot(gs, windowValues);
    const std::string why = writeFrom(gs, windowValues);
    if (!why.empty() && why != refused_) sayRefusal(gs, why);
    refused_ = why;
}

}  // namespace vh

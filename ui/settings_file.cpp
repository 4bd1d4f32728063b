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
#include "ui/key_table.h"
#include "ui/zoom.h"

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

std::vector<settings::Value> valuesOf(const Profile& profile) {
    std::vector<settings::Value> values{{settings::kSoundSwitch, profile.sound.text()},
                                        {settings::kRecordScore, profile.records(1).text()},
                                        {settings::kRecordPanels, profile.records(2).text()},
                                        {settings::kRecordLongestLink, profile.records(3).text()}};
    // The zoom, the full screen and the language are kept only once the
    // player has chosen one.
    if (profile.zoom) values.push_back({settings::kZoom, std::to_string(profile.zoom)});
    if (profile.fullScreen) values.push_back({settings::kFullScreen, *profile.fullScreen ? "1" : "0"});
    if (!profile.language.empty()) values.push_back({settings::kLanguage, profile.language});
    for (const auto& [name, keys] : profile.keys) values.push_back({{settings::kKeysSection, name.c_str()}, keys});
    for (const auto& [name, buttons] : profile.padButtons) values.push_back({{settings::kPadSection, name.c_str()}, buttons});
    return values;
}

std::string snapshot(const Profile& profile) {
    std::string s;
    for (const settings::Value& v : valuesOf(profile))
        s += std::string(v.key.section) + '/' + v.key.name + '=' + v.text + '\n';
    return s;
}

// Writes the settings; why not, or an empty text.
std::string writeFrom(const Profile& profile, const std::string& path) {
    // An installed copy's first save makes its configuration folder.
    const std::string folder = folders::folderOf(path);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 && errno == ENOENT) {
        if (std::string why = folders::makeFolder(folder); !why.empty()) return why;
    }
    return settings::write(path, valuesOf(profile));
}

void sayRefusal(const std::string& path, const std::string& why) {
    // A lost save is said, so the player knows why the records are gone.
    std::fprintf(stderr, "vornhaze: cannot save the settings to %s: %s\n", printablePath(path).c_str(), why.c_str());
}

}  // namespace

settings::Contents readSettings(Profile& profile, const std::string& path) {
    settings::Contents file = settings::read(path);
    readField(profile.sound, file, settings::kSoundSwitch, "1");
    readField(profile.records(1), file, settings::kRecordScore, "0");
    readField(profile.records(2), file, settings::kRecordPanels, "0");
    readField(profile.records(3), file, settings::kRecordLongestLink, "0");
    profile.zoom = ZoomController::factorOf(file.value(settings::kZoom).value_or(""));
    const std::optional<std::string> fullScreen = file.value(settings::kFullScreen);
    profile.fullScreen.reset();
    if (fullScreen == "1" || fullScreen == "0") profile.fullScreen = *fullScreen == "1";
    profile.language = file.value(settings::kLanguage).value_or("");
    profile.keys.clear();
    profile.padButtons.clear();
    for (const KeyBinding& b : defaultKeys()) {
        if (const std::optional<std::string> keys = file.value({settings::kKeysSection, b.name})) profile.keys[b.name] = *keys;
        if (const std::optional<std::string> buttons = file.value({settings::kPadSection, b.name}))
            profile.padButtons[b.name] = *buttons;
    }
    return file;
}

void writeSettings(const Profile& profile, const std::string& path) {
    if (path.empty()) return;
    if (const std::string why = writeFrom(profile, path); !why.empty()) sayRefusal(path, why);
}

settings::Contents SettingsKeeper::read(Profile& profile, const std::string& path) {
    path_ = path;
    settings::Contents file = readSettings(profile, path);
    refused_ = file.problem;
    saved_ = snapshot(profile);
    if (!refused_.empty())
        std::fprintf(stderr, "vornhaze: the settings file %s cannot be saved: %s; its values are read, but what changes now is lost\n",
                     printablePath(path).c_str(), refused_.c_str());
    return file;
}

void SettingsKeeper::saveIfChanged(const Profile& profile) {
    if (snapshot(profile) != saved_) save(profile);
}

void SettingsKeeper::save(const Profile& profile) {
    if (path_.empty()) return;
    saved_ = snapshot(profile);
    const std::string why = writeFrom(profile, path_);
    if (!why.empty() && why != refused_) sayRefusal(path_, why);
    refused_ = why;
}

}  // namespace vh

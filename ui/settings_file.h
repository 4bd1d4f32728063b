#pragma once
// "Vornhaze.ini": the sound switch and the record game, with what the window
// keeps of its own (the zoom), read once when the window loads and written
// whenever one of them changes and when the window unloads, so that an end
// without a close (the display gone) loses nothing.

#include <string>
#include <vector>

#include "core/profile.h"
#include "settings/settings.h"

namespace vh {

// Fills the profile's sound switch and records from the file at path.
// Missing entries and values that are not numbers take the defaults: sound
// on, records 0. Gives the file as read, for the window's own keys.
settings::Contents readSettings(Profile& profile, const std::string& path);

// Writes the profile's sound switch and records to the file at path, each
// as its text up to the first NUL, and the window's own values, keeping
// everything else in the file; an installed copy's first save makes its
// configuration folder. When the file cannot be written, one line on stderr
// names it and says why. Nothing is written without a path.
void writeSettings(const Profile& profile, const std::string& path,
                   const std::vector<settings::Value>& windowValues = {});

// Saves whenever what the file keeps has changed since the last save, and
// says a refusal once, not at every save, until its cause changes. A file
// too big to be saved again is said when it is read, not only at a save.
class SettingsKeeper {
public:
    // Reads the file at path, which later saves write.
    settings::Contents read(Profile& profile, const std::string& path);
    // What the file holds once the window has taken its own values from it.
    void settled(const Profile& profile, const std::vector<settings::Value>& windowValues);
    void saveIfChanged(const Profile& profile, const std::vector<settings::Value>& windowValues = {});
    void save(const Profile& profile, const std::vector<settings::Value>& windowValues = {});

private:
    std::string path_;
    std::string saved_;    // what was last read or saved
    std::string refused_;  // the last refusal said
};

}  // namespace vh

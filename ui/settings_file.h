#pragma once
// "Vornhaze.ini": the player's profile (the sound switch, the record game, the
// zoom and the language chosen), read once when the window loads and written
// whenever one of them changes and when the window unloads, so that an end
// without a close (the display gone) loses nothing.

#include <string>
#include <vector>

#include "core/profile.h"
#include "settings/settings.h"

namespace vh {

// Fills the profile from the file at path. Missing entries and values that
// are not numbers take the defaults: sound on, records 0, no zoom (a factor
// out of range is none) and no language chosen. Gives the file as read.
settings::Contents readSettings(Profile& profile, const std::string& path);

// Writes the profile to the file at path, the sound switch and the records
// each as its text up to the first NUL, the zoom and the language only once
// chosen, keeping
// everything else in the file; an installed copy's first save makes its
// configuration folder. When the file cannot be written, one line on stderr
// names it and says why. Nothing is written without a path.
void writeSettings(const Profile& profile, const std::string& path);

// Saves whenever what the file keeps has changed since the last save, and
// says a refusal once, not at every save, until its cause changes. A file
// too big to be saved again is said when it is read, not only at a save.
class SettingsKeeper {
public:
    // Reads the file at path, which later saves write.
    settings::Contents read(Profile& profile, const std::string& path);
    void saveIfChanged(const Profile& profile);
    void save(const Profile& profile);

private:
    std::string path_;
    std::string saved_;    // what was last read or saved
    std::string refused_;  // the last refusal said
};

}  // namespace vh

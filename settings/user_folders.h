#pragma once
// The user's own folders, found by the XDG Base Directory rules: a folder
// named by its variable when that is an absolute path (a relative one is
// ignored, as the rules say), else its usual place under the home folder.
// The home folder is HOME when that is an absolute path, else the one the
// password database gives this user. Paths are bytes, as the system gives
// them: a folder name need not be UTF-8.

#include <optional>
#include <string>

namespace vh::folders {

struct Found {
    std::string path;     // empty when there is none
    std::string problem;  // then why, for one line
};

Found home();
// XDG_CONFIG_HOME, else ~/.config.
Found configHome();
// XDG_DATA_HOME, else ~/.local/share.
Found dataHome();

// Makes the folder and any missing folder above it, new ones private to the
// user, as the rules ask. Returns why it could not, or an empty text.
std::string makeFolder(const std::string& path);

// The folder with one '/' at its end, ready for a name to follow.
std::string withSlash(std::string folder);

// The folder part of a path ("a/b" of "a/b/c"; "/" of "/c"; "." of "c").
std::string folderOf(const std::string& path);

}  // namespace vh::folders

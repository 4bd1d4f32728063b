#pragma once
// The replay shelf: the folder where finished games are kept, one file a
// game named by its date and time, the newest KEPT of them, and beside them
// the game that holds the record, kept whatever its age.

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include "replay/replay.h"
#include "settings/user_folders.h"

namespace vh::replay {

constexpr std::size_t KEPT = 200;
constexpr const char* RECORD_NAME = "record";  // + FILE_EXTENSION

// replays/ beside the program when its WAVE/ folder is there (a portable
// copy), else $XDG_DATA_HOME/vornhaze/replays (~/.local/share/...).
// programFolder ends with a separator, like appDir.
folders::Found shelfFolder(const std::string& programFolder);

struct Saved {
    std::string path;     // the file written
    std::string problem;  // one line when it could not be, else empty
};

// Writes the replay atomically into folder (made when missing) under the
// local date and time of `when`, removes the oldest beyond KEPT and, when
// holdsRecord, writes it as the record file too.
Saved saveReplay(const std::string& folder, const Replay& replay, bool holdsRecord, std::time_t when);

// The dated replays in folder, newest first (the record file aside).
std::vector<std::string> shelved(const std::string& folder);
// The record file's path in folder (it may not exist).
std::string recordPath(const std::string& folder);

}  // namespace vh::replay

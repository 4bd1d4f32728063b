#pragma once
// The replay shelf: the folder where finished games are kept, one file a
// game named by its date and time, the newest KEPT of them, and beside them
// the ten best games, each day's best challenge and the game that holds the
// record, kept whatever their age.
//
// Several copies of the game may share one shelf (two logins with one data
// folder): each new file claims a name of its own, never another's. "Newest"
// goes by when a file was written, not by its name, which a clock once set
// ahead or a file copied from another machine can make lie.

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include "replay/replay.h"

namespace vh::replay {

constexpr std::size_t KEPT = 200;
constexpr const char* RECORD_NAME = "record";  // + FILE_EXTENSION

struct Saved {
    std::string path;     // the dated file written; empty when none was
    std::string problem;  // one line for the player when something was not kept, else empty
};

// Writes the replay into folder (made when missing) under the local date and
// time of `when` and, when holdsRecord, as the record file too; then prunes
// the shelf to the newest KEPT, the file just written always among them.
// Only regular files of the shelf's own naming that read as replays are
// ever removed.
// A shelf written by hand (the simulator's archives) may be left unpruned.
enum class Pruning { Prune, KeepAll };
Saved saveReplay(const std::string& folder, const Replay& replay, bool holdsRecord, std::time_t when,
                 Pruning pruning = Pruning::Prune);

// A dated replay of the shelf as the folder lists it.
struct Dated {
    timespec written;
    std::string stamp;  // "2026-12-13_09-41-07"
    long long count;    // 1, or the n of a name's "_n"
    std::string path;
    std::string name;
    long long size;
};
// The regular files of the shelf's own naming, newest written first (the
// record file aside); links and anything else are not the shelf's.
std::vector<Dated> datedFiles(const std::string& folder);

// The dated replays in folder, newest written first (the record file aside).
std::vector<std::string> shelved(const std::string& folder);
// The record file's path in folder (it may not exist).
std::string recordPath(const std::string& folder);

}  // namespace vh::replay

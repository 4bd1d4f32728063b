#pragma once
// Where the program finds its sounds and keeps its settings file and its
// replays: the one place that tells a portable copy from an installed one.
//
// A copy with WAVE/ beside it (the build folder, a copy unpacked anywhere)
// keeps everything beside itself, as it always has. An installed copy finds
// its sounds in the shared data folder of its installation, keeps the
// settings in the user's configuration folder and the replays in the user's
// data folder: players cannot write into the installation, and a copy run
// as root must not either.
//
// Paths are the system's bytes: a copy unpacked into a folder whose name is
// not UTF-8 (a Shift-JIS name from a zip made on Windows) finds itself too.

#include <string>

#include "settings/user_folders.h"

namespace vh {

struct ProgramPlaces {
    std::string appDir;   // the folder that holds WAVE/, ending in '/'; empty when unknown
    std::string iniPath;  // the settings file; empty when there is none to keep
    std::string problem;   // why one of them is empty, for one line at start
    std::string replayFolder;   // where finished games are kept; empty when there is none
    std::string replayProblem;  // why there is none
};

// The user's own folders for this program (~/.config/vornhaze and
// ~/.local/share/vornhaze), each empty with its problem when there is none.
struct UserPlaces {
    folders::Found config;
    folders::Found data;
};

// programDir: the folder of the program file. installedDataDir: where an
// installed copy's sounds lie. A copy with neither WAVE/ folder keeps to its
// own folder, so a stray copy behaves as it always did.
ProgramPlaces findProgramPlaces(const std::string& programDir, const std::string& installedDataDir,
                                const UserPlaces& user);

// The folder of the running program, from the bytes the system gives for
// its path, without a final '/'; empty when it cannot be found, and then why.
std::string programFolder(std::string& why);

// The places of the running program.
ProgramPlaces programPlaces();

}  // namespace vh

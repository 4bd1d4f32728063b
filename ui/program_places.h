#pragma once
// Where the program finds its sounds and keeps its settings file.
//
// A copy with WAVE/ beside it (the build folder, a copy unpacked anywhere)
// keeps everything beside itself, as it always has. An installed copy finds
// its sounds in the shared data folder of its installation and keeps the
// settings in the user's configuration folder: players cannot write into
// the installation, and a copy run as root must not either.
//
// Paths are the system's bytes: a copy unpacked into a folder whose name is
// not UTF-8 (a Shift-JIS name from a zip made on Windows) finds itself too.

#include <string>

namespace vh {

struct ProgramPlaces {
    std::string appDir;   // the folder that holds WAVE/, ending in '/'; empty when unknown
    std::string iniPath;  // the settings file; empty when there is none to keep
    std::string problem;   // why one of them is empty, for one line at start
};

// programDir: the folder of the program file. installedDataDir: where an
// installed copy's sounds lie. configDir: the user's configuration folder
// for this program, empty when there is none (configProblem says why). A
// copy with neither WAVE/ folder keeps to its own folder, so a stray copy
// behaves as it always did.
ProgramPlaces findProgramPlaces(const std::string& programDir, const std::string& installedDataDir,
                                const std::string& configDir, const std::string& configProblem = {});

// The folder of the running program, from the bytes the system gives for
// its path, without a final '/'; empty when it cannot be found, and then why.
std::string programFolder(std::string& why);

// The places of the running program.
ProgramPlaces programPlaces();

}  // namespace vh

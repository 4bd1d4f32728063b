#pragma once
// Where the program finds its sounds and keeps its settings file.
//
// A copy with WAVE/ beside it (the build folder, a copy unpacked anywhere)
// keeps everything beside itself, as it always has. An installed copy finds
// its sounds in the shared data folder of its installation and keeps the
// settings in the user's configuration folder: players cannot write into
// the installation, and a copy run as root must not either.

#include <string>

#include <QString>

namespace vh {

struct ProgramPlaces {
    std::string APP_DIR;   // the folder that holds WAVE/, ending in '/'
    std::string INI_PATH;  // the settings file
};

// programDir: the folder of the program file. installedDataDir: where an
// installed copy's sounds lie. configDir: the user's configuration folder
// for this program. A copy with neither WAVE/ folder keeps to its own
// folder, so a stray copy behaves as it always did.
ProgramPlaces findProgramPlaces(const QString& programDir, const QString& installedDataDir, const QString& configDir);

// The places of the running program (needs the application object).
ProgramPlaces programPlaces();

}  // namespace vh

/*
 * Works out from the running program's own path where the sounds, the settings file and the
 * replays live. programFolder reads the path of /proc/self/exe. findProgramPlaces chooses between
 * the program's folder and the installed data folder by which of them holds a WAVE directory.
 * programPlaces joins the two with the user's configuration and data folders.
 */
#include "ui/program_places.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "settings/user_folders.h"

namespace vh {

namespace {

constexpr const char* kIniName = "Vornhaze.ini";
constexpr const char* kReplayFolder = "replays";

// stat follows symbolic links, so a link to a folder counts as a WAVE folder too.
bool holdsSounds(const std::string& dir) {
    struct stat st {};
    return ::stat((dir + "/WAVE").c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The path with "." and "name/.." taken out, as written.
std::string cleaned(const std::string& path) {
    // For example, "a/./b/../c" gives the parts a, then b, which the ".." takes out, then c, so
    // the result is "a/c". A path that cleans down to nothing, such as "a/..", comes back as ".".
    std::vector<std::string> parts;
    std::size_t at = 0;
    // The "<=" lets the last piece be taken too, whether it follows the last slash or is the whole
    // path; a trailing slash yields an empty piece, which is skipped.
    while (at <= path.size()) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string::npos) slash = path.size();
        const std::string part = path.substr(at, slash - at);
        if (part == "..") {
            // A ".." that follows another ".." in a relative path is kept, so "../../x" stays as
            // written; at the root of an absolute path, "/.." is dropped.
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else if (!path.starts_with('/')) {
                parts.push_back(part);
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = slash + 1;
    }
    std::string out = path.starts_with('/') ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out.empty() ? "." : out;
}

}  // namespace

std::string programFolder(std::string& why) {
    std::vector<char> buffer(4096);
    for (;;) {
        // readlink writes no final zero and cuts a long path short without saying so. A result
        // that fills the whole buffer may therefore be cut, so the buffer doubles and the read is
        // tried again.
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) {
            why = std::string("cannot find the program's own folder: /proc/self/exe: ") + std::strerror(errno);
            return {};
        }
        if (static_cast<std::size_t>(n) < buffer.size()) {
            const std::string path(buffer.data(), static_cast<std::size_t>(n));
            // A program file replaced while it runs reads "… (deleted)".
            if (path.empty() || path.front() != '/' || path.ends_with(" (deleted)")) {
                why = "cannot find the program's own folder: its file is gone (" + path + ")";
                return {};
            }
            return folders::folderOf(path);
        }
        buffer.resize(buffer.size() * 2);
    }
}

ProgramPlaces findProgramPlaces(const std::string& programDir, const std::string& installedDataDir,
                                const UserPlaces& user) {
    ProgramPlaces p;
    // Only when the program's own folder has no WAVE and the installed data folder has one; every
    // other case keeps to the program's folder.
    if (!holdsSounds(programDir) && holdsSounds(installedDataDir)) {
        p.appDir = folders::withSlash(cleaned(installedDataDir));
        if (user.config.path.empty())
            p.problem = user.config.problem + "; the settings are not saved";
        else
            p.iniPath = folders::withSlash(user.config.path) + kIniName;
        if (user.data.path.empty())
            p.replayProblem = user.data.problem;
        else
            p.replayFolder = folders::withSlash(user.data.path) + kReplayFolder;
        return p;
    }
    p.appDir = folders::withSlash(programDir);
    // appDir already ends in '/', so the names can be appended directly.
    p.iniPath = p.appDir + kIniName;
    p.replayFolder = p.appDir + kReplayFolder;
    return p;
}

ProgramPlaces programPlaces() {
    std::string why;
    const std::string programDir = programFolder(why);
    // Nothing is written anywhere else in its place, the file system's root least of all.
    if (programDir.empty()) {
        ProgramPlaces none;
        none.problem = why + "; the game plays without sound and saves nothing";
        none.replayProblem = why;
        return none;
    }
    // The install step writes the sounds to this folder, relative to the
    // program's own; the build passes it in.
    const std::string dataDir = folders::withSlash(programDir) + VORNHAZE_DATA_FROM_PROGRAM;
    // The user's folder gets "vornhaze" appended; a folder that was not found stays empty and
    // keeps its problem.
    auto own = [](folders::Found f) {
        if (!f.path.empty()) f.path = folders::withSlash(f.path) + "vornhaze";
        return f;
    };
    return findProgramPlaces(programDir, dataDir, {own(folders::configHome()), own(folders::dataHome())});
}

}  // namespace vh

#include "replay/shelf.h"

#include <algorithm>
#include <cstring>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "replay/archive.h"
#include "replay/replay_text.h"
#include "settings/file_replace.h"
#include "settings/printable_path.h"
#include "settings/user_folders.h"

namespace vh::replay {

namespace {

// "2026-12-13_09-41-07" and, for a second game within the same second, "_2".
constexpr std::size_t STAMP_LENGTH = 19;

bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The stamp and the count of a dated replay's name; false for any other name.
bool datedName(std::string_view name, std::string& stamp, long long& count) {
    const std::string_view ext = FILE_EXTENSION;
    if (name.size() < STAMP_LENGTH + ext.size() || !name.ends_with(ext)) return false;
    const std::string_view stem = name.substr(0, name.size() - ext.size());
    const std::string_view s = stem.substr(0, STAMP_LENGTH);
    static constexpr const char* shape = "dddd-dd-dd_dd-dd-dd";
    for (std::size_t i = 0; i < STAMP_LENGTH; ++i)
        if (shape[i] == 'd' ? (s[i] < '0' || s[i] > '9') : s[i] != shape[i]) return false;
    count = 1;
    const std::string_view rest = stem.substr(STAMP_LENGTH);
    if (!rest.empty()) {
        if (rest.size() > 10 || rest.front() != '_' || !isDigits(rest.substr(1))) return false;
        count = std::stoll(std::string(rest.substr(1)));
    }
    stamp = std::string(s);
    return true;
}

// Newest written first; files written within the same tick of the file
// system's clock go by their names.
bool newer(const Dated& a, const Dated& b) {
    if (a.written.tv_sec != b.written.tv_sec) return a.written.tv_sec > b.written.tv_sec;
    if (a.written.tv_nsec != b.written.tv_nsec) return a.written.tv_nsec > b.written.tv_nsec;
    return a.stamp != b.stamp ? a.stamp > b.stamp : a.count > b.count;
}

}  // namespace

std::vector<Dated> datedFiles(const std::string& folder) {
    std::vector<Dated> out;
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return out;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return out;
    }
    const std::string prefix = folders::withSlash(folder);
    while (const dirent* e = ::readdir(dir)) {
        std::string stamp;
        long long count = 0;
        struct stat st {};
        if (!datedName(e->d_name, stamp, count) || ::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        out.push_back({st.st_mtim, std::move(stamp), count, prefix + e->d_name, e->d_name, static_cast<long long>(st.st_size)});
    }
    ::closedir(dir);
    std::sort(out.begin(), out.end(), newer);
    return out;
}

namespace {

// A file the shelf may remove: one that reads as a replay, of this version
// or another.
bool isReplay(const std::string& path) {
    const ReadStatus status = readReplayFile(path).status;
    return status == ReadStatus::Ok || status == ReadStatus::Incompatible;
}

void prune(const std::string& folder, const std::string& justWritten) {
    // The ten best and each day's best challenge are kept whatever their age.
    const std::vector<Kept> games = readArchive(folder);
    std::set<std::string> spared;
    for (const Kept& g : tenBest(games)) spared.insert(g.file);
    for (const Kept& g : dailyBests(games)) spared.insert(g.file);
    const std::vector<Dated> dated = datedFiles(folder);
    // The file just written is kept whatever its place; the rest fill up KEPT.
    std::size_t kept = 1;
    for (const Dated& d : dated) {
        if (d.path == justWritten) continue;
        if (kept < KEPT) {
            ++kept;
            continue;
        }
        if (!spared.contains(d.name) && isReplay(d.path)) ::unlink(d.path.c_str());
    }
}

}  // namespace

std::string recordPath(const std::string& folder) {
    return folders::withSlash(folder) + RECORD_NAME + FILE_EXTENSION;
}

std::vector<std::string> shelved(const std::string& folder) {
    std::vector<std::string> out;
    for (Dated& d : datedFiles(folder)) out.push_back(std::move(d.path));
    return out;
}

Saved saveReplay(const std::string& folder, const Replay& replay, bool holdsRecord, std::time_t when, Pruning pruning) {
    Saved out;
    if (std::string why = folders::makeFolder(folder); !why.empty()) {
        out.problem = "the game was not kept: " + why;
        return out;
    }
    std::tm local {};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    const std::string text = toText(replay);
    const Created created = createNewFile(folder, "replay", text, [&stamp](int n) {
        // Appended piece by piece: g++ 12 warns wrongly of an overlap on "_" + text.
        std::string name(stamp);
        if (n > 1) name.append(1, '_').append(std::to_string(n));
        return name.append(FILE_EXTENSION);
    });
    if (!created.problem.empty()) {
        out.problem = "the game was not kept: " + created.problem;
        return out;
    }
    out.path = created.path;
    if (holdsRecord) {
        const std::string record = recordPath(folder);
        if (std::string why = replaceFile(record, text); !why.empty())
            out.problem = "the game was kept as " + printablePath(out.path) + ", but not as the record's game " +
                          printablePath(record) + ": " + why;
    }
    if (pruning == Pruning::Prune) prune(folder, out.path);
    return out;
}

}  // namespace vh::replay

#include "replay/shelf.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>

#include "replay/replay_text.h"
#include "settings/file_replace.h"

namespace vh::replay {

namespace {

// "2026-12-13_09-41-07" and, for a second game within the same second, "_2".
constexpr std::size_t STAMP_LENGTH = 19;

bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The stamp and the count of a dated replay's name; false for any other name.
bool datedName(const std::string& name, std::string& stamp, long long& count) {
    const std::string ext = FILE_EXTENSION;
    if (name.size() < STAMP_LENGTH + ext.size() || !name.ends_with(ext)) return false;
    const std::string_view stem(name.data(), name.size() - ext.size());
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

struct Dated {
    std::string stamp;
    long long count;
    std::string path;
};

std::vector<Dated> datedFiles(const std::string& folder) {
    std::vector<Dated> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string stamp;
        long long count = 0;
        const std::string name = entry.path().filename().string();
        if (datedName(name, stamp, count) && entry.is_regular_file(ec)) out.push_back({stamp, count, entry.path().string()});
    }
    // Newest first.
    std::sort(out.begin(), out.end(), [](const Dated& a, const Dated& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.count > b.count;
    });
    return out;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

}  // namespace

folders::Found shelfFolder(const std::string& programFolder) {
    struct stat st {};
    const std::string program = withSlash(programFolder);
    // A portable copy keeps everything beside itself.
    if (::stat((program + "WAVE").c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return {program + "replays", {}};
    folders::Found data = folders::dataHome();
    if (!data.path.empty()) data.path = withSlash(data.path) + "vornhaze/replays";
    return data;
}

std::string recordPath(const std::string& folder) { return withSlash(folder) + RECORD_NAME + FILE_EXTENSION; }

std::vector<std::string> shelved(const std::string& folder) {
    std::vector<std::string> out;
    for (Dated& d : datedFiles(folder)) out.push_back(std::move(d.path));
    return out;
}

Saved saveReplay(const std::string& folder, const Replay& replay, bool holdsRecord, std::time_t when) {
    Saved out;
    if (std::string why = folders::makeFolder(folder); !why.empty()) {
        out.problem = why;
        return out;
    }
    std::tm local {};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    const std::string base = withSlash(folder) + stamp;
    std::string path = base + FILE_EXTENSION;
    for (int n = 2; exists(path); ++n) path = base + "_" + std::to_string(n) + FILE_EXTENSION;

    const std::string text = toText(replay);
    if (std::string why = replaceFile(path, text); !why.empty()) {
        out.problem = why;
        return out;
    }
    out.path = path;
    if (holdsRecord) {
        if (std::string why = replaceFile(recordPath(folder), text); !why.empty()) out.problem = why;
    }
    const std::vector<Dated> dated = datedFiles(folder);
    for (std::size_t i = KEPT; i < dated.size(); ++i) {
        std::error_code ec;
        std::filesystem::remove(dated[i].path, ec);
    }
    return out;
}

}  // namespace vh::replay

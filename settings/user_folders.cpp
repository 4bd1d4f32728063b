/*
 * Finds the home, config and data folders and makes folders on demand. A folder comes from its
 * variable when that holds an absolute path, else from home, which falls back to the password
 * entry of the effective user; a failure comes back as a Found with an empty path and a one-line
 * reason. makeFolder climbs the path recursively before calling mkdir, and every path in its
 * messages passes through printablePath.
 */
#include "settings/user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/printable_path.h"

namespace vh::folders {
namespace {

std::optional<std::string> absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // An unset, empty or relative value all count as not set.
    if (!value || value[0] != '/') return std::nullopt;
    return std::string(value);
}

Found xdgFolder(const char* variable, const char* underHome) {
    if (auto value = absoluteVariable(variable)) return {*value, {}};
    Found h = home();
    if (h.path.empty()) return h;
    return {withSlash(h.path) + underHome, {}};
}

}  // namespace

Found home() {
    if (auto value = absoluteVariable("HOME")) return {*value, {}};
    const uid_t uid = ::geteuid();
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it names no bound, hence the 16384-byte fallback.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // ERANGE means the buffer is too small: it is doubled, up to 1 MiB, and the lookup tried
    // again.
    while ((error = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (found && found->pw_dir && found->pw_dir[0] == '/') return {found->pw_dir, {}};
    std::string why = "HOME is not set to a folder and the password database has no home folder for user " +
                      std::to_string(uid);
    if (error != 0) why += std::string(" (") + std::strerror(error) + ")";
    return {{}, why};
}

Found configHome() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

Found dataHome() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

std::string folderOf(const std::string& path) {
    // Trailing slashes are skipped before the last slash is sought: "a/b/" finds the slash at 1
    // and gives "a".
    const std::size_t slash = path.find_last_not_of('/') == std::string::npos ? 0 : path.rfind('/', path.find_last_not_of('/'));
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string makeFolder(const std::string& path) {
    const std::string shown = printablePath(path);
    struct stat st {};
    // stat follows links, so a link to an existing folder counts as a folder.
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? std::string() : shown + " is not a folder";
    if (errno != ENOENT) return "cannot reach the folder " + shown + ": " + std::strerror(errno);
    // stat failed with ENOENT; lstat tells a dangling link from nothing at all, so the message can
    // say where the link leads.
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::vector<char> target(4096);
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        const std::string to = n > 0 ? printablePath(std::string_view(target.data(), static_cast<std::size_t>(n))) : "?";
        return "the folder " + shown + " is a link to " + to + ", which does not exist";
    }
    const std::string parent = folderOf(path);
    // For "/" and "." folderOf gives the path itself, which ends the recursion.
    if (parent != path) {
        if (std::string why = makeFolder(parent); !why.empty()) return why;
    }
    // EEXIST is accepted as success, since another process may have made the folder in between;
    // the umask may narrow 0700 further.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return "cannot make the folder " + shown + ": " + std::strerror(errno);
    return {};
}

}  // namespace vh::folders

#include "ui/single_instance.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/file_replace.h"
#include "settings/printable_path.h"
#include "settings/user_folders.h"

namespace vh {
namespace {

std::string hostName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

// Failures that mean nothing can be written where the settings file lies.
bool nothingWritable(int error) {
    return error == EROFS || error == EACCES || error == EPERM || error == ENOSPC || error == EDQUOT ||
           error == ENOENT || error == ENOTDIR;
}

// The holder's host as its lock says it (the pid on the first line, the
// host on the second).
std::string holderHost(int fd) {
    char text[512] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    const std::string s(text, static_cast<std::size_t>(n));
    const std::size_t first = s.find('\n');
    if (first == std::string::npos) return {};
    const std::size_t second = s.find('\n', first + 1);
    return s.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

std::string SingleInstance::lockPathOf(const std::string& settingsPath) {
    const std::string file = fileBehind(settingsPath);
    const std::string folder = folders::folderOf(file);
    const std::size_t slash = file.rfind('/');
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    return (folder == "/" ? "/" : folder + "/") + "." + name + ".lock";
}

SingleInstance::SingleInstance(const std::string& settingsPath) {
    if (settingsPath.empty()) return;  // no settings file, nothing to protect
    const std::string path = lockPathOf(settingsPath);
    // An installed copy's first start: its configuration folder is made now,
    // as the first save would. Never the folder a link leads into.
    if (fileBehind(settingsPath) == settingsPath) folders::makeFolder(folders::folderOf(path));
    lock(path);
}

SingleInstance::~SingleInstance() {
    if (fd_ < 0) return;
    // Removed while still held: a copy that opened it meanwhile sees that the
    // name no longer leads to the file it locked and starts over.
    ::unlink(path_.c_str());
    ::close(fd_);
}

void SingleInstance::lock(const std::string& path) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (!nothingWritable(errno))
                problem_ = "cannot make the single-instance lock " + printablePath(path) + ": " + std::strerror(errno) +
                           "; the game starts without it";
            return;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            problem_ = "cannot make the single-instance lock " + printablePath(path) +
                       ": something that is not a lock of the game is in its place; the game starts without it";
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                anotherRuns_ = true;
                const std::string host = holderHost(fd);
                if (!host.empty() && host != hostName())
                    problem_ = "the settings file is in use by a copy of the game on host " + host + " (lock file " +
                               printablePath(path) + "); if no copy runs there, delete that file";
            } else {
                problem_ = "cannot lock " + printablePath(path) + ": " + std::strerror(error) + "; the game starts without the single-instance lock";
            }
            ::close(fd);
            return;
        }
        // The name may have been removed or replaced between the open and the
        // lock (a copy ending, a player clearing it): lock what it names now.
        struct stat now {};
        if (::stat(path.c_str(), &now) != 0 || now.st_ino != st.st_ino || now.st_dev != st.st_dev) {
            ::close(fd);
            continue;
        }
        // Who holds it, for the line a copy on another host says. A full
        // disk leaves it empty, and the lock holds all the same.
        const std::string holder = std::to_string(::getpid()) + "\n" + hostName() + "\n";
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, holder.data(), holder.size(), 0) != static_cast<ssize_t>(holder.size())) {
        }
        fd_ = fd;
        path_ = path;
        return;
    }
    problem_ = "cannot make the single-instance lock " + printablePath(path) + ": it keeps being replaced; the game starts without it";
}

}  // namespace vh

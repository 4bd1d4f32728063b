#include "settings/file_replace.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/printable_path.h"
#include "settings/user_folders.h"

namespace vh {
namespace {

std::string errorText(int error) { return std::strerror(error); }

// Closes a descriptor and, until the rename has happened, removes the
// temporary file it belongs to.
class Temporary {
public:
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    explicit Temporary(std::string name) : name_(std::move(name)) {
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        // Held for the file's whole life: a save that finds a temporary file
        // it cannot lock knows another save is still writing it.
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~Temporary() {
        if (fd_ < 0) return;
        if (!renamed_) ::unlink(name_.c_str());
        ::close(fd_);
    }
    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    void renamed() { renamed_ = true; }

private:
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

bool writeAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool isRandomPart(const char* s) {
    for (int i = 0; i < 6; ++i) {
        const char c = s[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return s[6] == '\0';
}

// Temporary files of this file that a killed save left behind: plain files
// of ours with the exact temporary name that no save holds any more.
// Anything else in the folder is not touched.
void removeLeftovers(const std::string& folder, const std::string& fileName) {
    const std::string prefix = temporaryPrefix(fileName);
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    while (const dirent* e = ::readdir(dir)) {
        if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) != 0 || !isRandomPart(e->d_name + prefix.size()))
            continue;
        const int fd = ::openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace

std::string temporaryPrefix(const std::string& fileName) { return "." + fileName + ".new-"; }

std::string fileBehind(const std::string& path) {
    if (std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free); real)
        return real.get();
    // realpath fails on a link whose file is not there: follow the links by
    // hand, as far as the system itself would (40 of them).
    std::string at = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
        const ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
        if (n <= 0) return at;
        to.resize(static_cast<std::size_t>(n));
        if (to.front() != '/') {
            const std::size_t slash = at.rfind('/');
            if (slash != std::string::npos) to = at.substr(0, slash + 1) + to;
        }
        at = to;
    }
    return path;
}

std::string replaceFile(const std::string& path, const std::string& content) {
    // A link is followed, so the file it names is replaced and the link stays.
    const std::string target = fileBehind(path);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return errorText(errno);
    if (exists) {
        if (!S_ISREG(old.st_mode)) return "it is not a regular file";
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return "the file is read-only";
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errorText(errno);
    }

    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string fileName = target.substr(folder.size());
    if (target != path) {
        // A link whose file is not there yet: its folder must be.
        struct stat dir {};
        if (::stat(folder.empty() ? "." : folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode))
            return "it is a link to " + target + ", whose folder does not exist";
    }
    removeLeftovers(folder.empty() ? "." : folder, fileName);

    Temporary temp(folder + temporaryPrefix(fileName) + "XXXXXX");
    if (temp.fd() < 0) return errorText(errno);

    if (exists) {
        struct stat now {};
        if (::fstat(temp.fd(), &now) != 0) return errorText(errno);
        if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
            ::fchown(temp.fd(), old.st_uid, old.st_gid) != 0)
            return "the new file cannot be given the old one's owner: " + errorText(errno);
        // After the owner, which may clear the set-id bits.
        if (::fchmod(temp.fd(), old.st_mode & 07777) != 0) return errorText(errno);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(temp.fd(), 0666 & ~mask) != 0) return errorText(errno);
    }

    if (!writeAll(temp.fd(), content) || ::fsync(temp.fd()) != 0) return errorText(errno);
    if (::rename(temp.name().c_str(), target.c_str()) != 0) return errorText(errno);
    temp.renamed();
    return {};
}

namespace {

// Tries the names in turn until `claim` takes one; claim returns 0 when it
// did, EEXIST when the name is taken, or another error.
Created claimFirstFree(const std::string& folder, const std::function<std::string(int)>& nameAt,
                       const std::function<int(const std::string&)>& claim) {
    const std::string dir = folders::withSlash(folder);
    // Enough for every game of one second, and an end to a folder whose
    // every name is taken.
    constexpr int TRIES = 100000;
    for (int n = 1; n <= TRIES; ++n) {
        const std::string path = dir + nameAt(n);
        const int error = claim(path);
        if (error == 0) return {path, {}};
        if (error != EEXIST) return {{}, "cannot write " + printablePath(path) + ": " + errorText(error)};
    }
    return {{}, "every name for a new file in " + printablePath(folder) + " is taken"};
}

}  // namespace

Created createNewFile(const std::string& folder, const std::string& kind, const std::string& content,
                      const std::function<std::string(int)>& nameAt) {
    const std::string dir = folders::withSlash(folder);
    auto cannotWrite = [&folder](int error) {
        return Created{{}, "cannot write in " + printablePath(folder) + ": " + errorText(error)};
    };
    // Written as a file without a name, then named once whole: nobody sees it
    // half written, and a writer killed half way leaves nothing behind.
    const int unnamed = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const std::string self = "/proc/self/fd/" + std::to_string(unnamed);
    if (unnamed >= 0 && ::access(self.c_str(), F_OK) == 0) {
        Created created;
        if (!writeAll(unnamed, content) || ::fsync(unnamed) != 0) {
            created = cannotWrite(errno);
        } else {
            created = claimFirstFree(folder, nameAt, [&self](const std::string& path) {
                return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
            });
        }
        ::close(unnamed);
        return created;
    }
    if (unnamed >= 0) ::close(unnamed);

    // A file system without such files: a temporary file of its own.
    removeLeftovers(dir, kind);
    Temporary temp(dir + temporaryPrefix(kind) + "XXXXXX");
    if (temp.fd() < 0) return cannotWrite(errno);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(temp.fd(), 0666 & ~mask) != 0 || !writeAll(temp.fd(), content) || ::fsync(temp.fd()) != 0)
        return cannotWrite(errno);
    return claimFirstFree(folder, nameAt, [&temp](const std::string& path) {
        if (::renameat2(AT_FDCWD, temp.name().c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
            temp.renamed();
            return 0;
        }
        if (errno != EINVAL && errno != ENOSYS) return errno;
        // One that cannot rename without replacing: a second name claims the
        // place as surely, and the temporary one goes.
        return ::link(temp.name().c_str(), path.c_str()) == 0 ? 0 : errno;
    });
}

}  // namespace vh

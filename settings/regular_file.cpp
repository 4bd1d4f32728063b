/*
 * Reads a file only when stat, and again fstat on the opened descriptor, find a regular file,
 * filling FileRead with its kind, errno and bytes; the read loop retries on EINTR and stops at end
 * of file, at an error or at the limit.
 */
#include "settings/regular_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vh {

FileRead readRegularFile(const std::string& path, std::size_t limit) {
    FileRead r;
    struct stat st {};
    // stat never opens, so a pipe cannot make it wait.
    if (::stat(path.c_str(), &st) != 0) {
        r.error = errno;
        // Any other failure, such as EACCES, means something may be there but cannot be reached,
        // so it counts as Unreadable, not Missing.
        r.kind = (errno == ENOENT || errno == ENOTDIR) ? FileRead::Missing : FileRead::Unreadable;
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.kind = FileRead::NotRegular;
        return r;
    }
    // Non-blocking and checked again on the open file: the name may have been
    // replaced by a pipe in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.error = errno;
        r.kind = FileRead::Unreadable;
        return r;
    }
    r.kind = FileRead::Regular;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.kind = FileRead::NotRegular;
    } else {
        char chunk[8192];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                r.error = errno;
                r.kind = FileRead::Unreadable;
                break;
            }
            if (r.bytes.size() + static_cast<std::size_t>(n) > limit) {
                // Keeps exactly limit bytes: with 8192 held, a limit of 10000 and a full chunk of
                // 8192, only 1808 more are appended.
                r.bytes.append(chunk, limit - r.bytes.size());
                r.error = EFBIG;
                r.kind = FileRead::Unreadable;
                break;
            }
            r.bytes.append(chunk, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    // Only the over-limit case keeps its partial bytes; a read error or a file that is not regular
    // leaves bytes empty.
    if (r.kind != FileRead::Regular && r.error != EFBIG) r.bytes.clear();
    return r;
}

}  // namespace vh

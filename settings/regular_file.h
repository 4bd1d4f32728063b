#pragma once
// Reading a file only when it is a plain file. A named pipe, a device or a
// folder in its place is refused before anything waits on it, so no odd
// file can hold the window.

#include <cstddef>
#include <string>

namespace vh {

struct FileRead {
    enum Kind {
        Missing,     // nothing there (or a path through something that is not a folder)
        Regular,     // read whole into bytes
        NotRegular,  // a folder, a pipe, a device, a socket
        Unreadable,  // a plain file that could not be read; error holds errno
    } kind = Missing;
    // The file's bytes when Regular; when the file is longer than the limit
    // (Unreadable with EFBIG), its first limit bytes; otherwise empty.
    std::string bytes;
    int error = 0;
};

// Reads path whole; a file longer than limit is taken as unreadable (EFBIG),
// with its first limit bytes kept.
FileRead readRegularFile(const std::string& path, std::size_t limit);

}  // namespace vh

#pragma once
// The settings file: an INI file of the usual kind, read and edited the way
// the classic profile functions do it. Section and key names match without
// regard to case; every other line of the file is kept as it was, and so is
// a byte-order mark before the first line.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vh::ini {

// The value of key in section, with the spaces around it removed; nothing
// when the section or the key is missing. The first match counts.
std::optional<std::string> lookup(const std::string& content, const std::string& section, const std::string& key);

// The content with key set to value in section: the key's line is rewritten
// in place, a missing key is added at the end of its section, and a missing
// section is added at the end of the file.
std::string withValue(std::string content, const std::string& section, const std::string& key, const std::string& value);

// Reads the file whole; an empty text when it is missing, cannot be read or
// is not a plain file.
std::string readFile(const std::string& path);

// GetPrivateProfileStringA: copies the value (or the default) into the
// buffer, cut to size - 1 characters and followed by a NUL; the characters
// behind the NUL are left as they were.
void GetPrivateProfileStringA(const std::string& section, const std::string& key, const std::string& fallback,
                              char* buffer, std::size_t size, const std::string& path);

// The buffer part of the call: value cut to size - 1 characters, then a NUL.
void copyToBuffer(const std::string& value, char* buffer, std::size_t size);

// Several WritePrivateProfileStringA calls on one file, applied together in
// one atomic replacement. Returns why the file was not written, or an empty
// text. A file that cannot be read, or that is not a plain file, is never
// written: what it holds would be lost.
struct Entry {
    std::string section, key, value;
};
std::string WritePrivateProfileStrings(const std::vector<Entry>& entries, const std::string& path);

}  // namespace vh::ini

/*
 * Ties the settings file to the INI text helpers: read loads it under the kLongestFile guard, and
 * write reads it again, applies every value in order to that text and then hands the result to
 * replaceFile in one step.
 */
#include "settings/settings.h"

#include <cerrno>
#include <cstring>

#include "settings/file_replace.h"
#include "settings/ini_text.h"
#include "settings/regular_file.h"

namespace vh::settings {
namespace {

// Why a file read this way must not be rewritten; empty when it may.
std::string whyNotWritable(const FileRead& file) {
    switch (file.kind) {
    case FileRead::NotRegular:
        return "it is not a regular file";
    case FileRead::Unreadable:
        if (file.error == EFBIG)
            return "it is larger than " + std::to_string(kLongestFile >> 20) + " MB, more than a settings file holds";
        return std::string("it cannot be read: ") + std::strerror(file.error);
    case FileRead::Missing:
    case FileRead::Regular:
        break;
    }
    return {};
}

}  // namespace

std::optional<std::string> Contents::value(Key key) const { return ini::lookup(text, key.section, key.name); }

Contents read(const std::string& path) {
    FileRead file = readRegularFile(path, kLongestFile);
    Contents c;
    // A missing, unreadable or non-regular file yields empty text and no problem here, so its keys
    // simply have no values.
    if (file.kind == FileRead::Unreadable && file.error == EFBIG) c.problem = whyNotWritable(file);
    c.text = std::move(file.bytes);
    return c;
}

std::string write(const std::string& path, const std::vector<Value>& values) {
    // The file as it is now is edited; a missing file counts as empty text, and withValue adds
    // each section and key to it.
    FileRead file = readRegularFile(path, kLongestFile);
    if (std::string why = whyNotWritable(file); !why.empty()) return why;
    for (const Value& v : values) file.bytes = ini::withValue(std::move(file.bytes), v.key.section, v.key.name, v.text);
    return replaceFile(path, file.bytes);
}

}  // namespace vh::settings

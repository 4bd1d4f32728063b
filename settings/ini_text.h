#pragma once
// The text of an INI file of the usual kind. Section and key names match
// without regard to case; every other line of the file is kept as it was,
// and so is a byte-order mark before the first line.

#include <optional>
#include <string>

namespace vh::ini {

// The value of key in section, with the spaces around it removed; nothing
// when the section or the key is missing. The first match counts.
std::optional<std::string> lookup(const std::string& content, const std::string& section, const std::string& key);

// The content with key set to value in section: the key's line is rewritten
// in place (and left alone when it holds the value already, spaces around it
// aside), a missing key is added on a line of its own at the end of its
// section, and a missing section is added at the end of the file.
std::string withValue(std::string content, const std::string& section, const std::string& key, const std::string& value);

}  // namespace vh::ini

/*
 * Writes each byte below 0x20, and DEL, as \xHH in lowercase hex; every other byte, UTF-8
 * included, is copied as it is, so a newline (0x0A) becomes \x0a.
 */
#include "settings/printable_path.h"

namespace vh {

std::string printablePath(std::string_view path) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += HEX[byte >> 4];
            out += HEX[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace vh

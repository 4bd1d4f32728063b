#pragma once
// A text field of exactly N characters, as the settings and records are kept:
// a shorter text is stored left-aligned and padded with spaces, a longer one
// is cut; read as a number, the text counts up to its first NUL.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

template <std::size_t N>
struct FixedText {
    std::array<char, N> chars{};  // all NUL until something is stored

    void store(std::string_view text) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = i < text.size() ? text[i] : ' ';
    }

    // The text up to the first NUL, which is what is written to the file.
    std::string text() const {
        std::size_t n = 0;
        while (n < N && chars[n] != '\0') ++n;
        return std::string(chars.data(), n);
    }

    // A decimal integer of at most 18 digits with optional spaces around it
    // and an optional '+'; nothing for anything else. A record or a switch is
    // never negative, so a '-' makes no number, like a letter does.
    std::optional<long long> number() const { return parseNumber(text()); }

    static std::optional<long long> parseNumber(std::string_view s) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        if (s.empty() || s.size() > 18) return std::nullopt;
        long long v = 0;
        for (char ch : s) {
            if (ch < '0' || ch > '9') return std::nullopt;
            v = v * 10 + (ch - '0');
        }
        return v;
    }
};

}  // namespace vh

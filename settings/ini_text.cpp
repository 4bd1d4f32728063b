#include "settings/ini_text.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace vh::ini {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// One line of the file, without its '\n'.
struct Line {
    std::size_t begin, end;
};

// A UTF-8 byte-order mark that some editors put before the first line; it
// belongs to no line, and stays where it is when the file is written.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::size_t bomLength(const std::string& content) { return content.starts_with(kBom) ? kBom.size() : 0; }

std::vector<Line> splitLines(const std::string& content) {
    std::vector<Line> lines;
    std::size_t pos = bomLength(content);
    while (pos < content.size()) {
        std::size_t nl = content.find('\n', pos);
        if (nl == std::string::npos) nl = content.size();
        lines.push_back({pos, nl});
        pos = nl + 1;
    }
    return lines;
}

// The section a line opens, if it is a section header.
std::optional<std::string> sectionOf(std::string_view line) {
    const std::string t = trimmed(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const std::size_t close = t.find(']');
    return trimmed(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

// The key of a key=value line, and where its value starts.
std::optional<std::pair<std::string, std::size_t>> keyOf(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return std::pair{trimmed(line.substr(0, eq)), eq + 1};
}

struct Found {
    std::optional<std::size_t> keyLine;       // index of the key's line
    std::optional<std::size_t> sectionEnd;    // index after the section's last non-blank line
};

Found find(const std::string& content, const std::vector<Line>& lines, const std::string& section,
           const std::string& key) {
    Found f;
    bool inside = false, seen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view text(content.data() + lines[i].begin, lines[i].end - lines[i].begin);
        if (auto s = sectionOf(text)) {
            if (seen && inside) break;  // only the first section of that name counts
            inside = sameName(*s, section);
            if (inside) {
                seen = true;
                f.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inside) continue;
        if (!trimmed(text).empty()) f.sectionEnd = i + 1;
        if (auto k = keyOf(text); k && sameName(k->first, key)) {
            f.keyLine = i;
            break;
        }
    }
    return f;
}

// Inserts whole lines at a place that is the start of a line or the end of
// the file; a last line without its line break gets one first, so that new
// lines never run on from it.
std::string insertLines(std::string content, std::size_t at, const std::string& lines) {
    if (at > bomLength(content) && content[at - 1] != '\n') content.insert(at++, 1, '\n');
    return content.insert(at, lines);
}

}  // namespace

std::optional<std::string> lookup(const std::string& content, const std::string& section, const std::string& key) {
    const auto lines = splitLines(content);
    const Found f = find(content, lines, section, key);
    if (!f.keyLine) return std::nullopt;
    const Line l = lines[*f.keyLine];
    const std::string_view text(content.data() + l.begin, l.end - l.begin);
    return trimmed(text.substr(keyOf(text)->second));
}

std::string withValue(std::string content, const std::string& section, const std::string& key,
                      const std::string& value) {
    const auto lines = splitLines(content);
    const Found f = find(content, lines, section, key);
    if (f.keyLine) {
        const Line l = lines[*f.keyLine];
        const std::string_view text(content.data() + l.begin, l.end - l.begin);
        std::size_t valueAt = l.begin + keyOf(text)->second;
        std::size_t valueEnd = l.end;
        while (valueAt < valueEnd && isBlank(content[valueAt])) ++valueAt;
        while (valueEnd > valueAt && isBlank(content[valueEnd - 1])) --valueEnd;
        // The same value as read back (spaces around it do not count) leaves
        // the line as it is, so saving twice changes nothing.
        if (content.compare(valueAt, valueEnd - valueAt, trimmed(value)) == 0) return content;
        // The new value takes the place of the old one's trailing spaces too
        // (a padded value would otherwise add its padding at every change);
        // a carriage return, the line's own ending, stays.
        std::size_t spacesEnd = valueEnd;
        while (spacesEnd < l.end && (content[spacesEnd] == ' ' || content[spacesEnd] == '\t')) ++spacesEnd;
        return content.replace(valueAt, spacesEnd - valueAt, value);
    }
    const std::string entry = key + "=" + value + "\n";
    if (f.sectionEnd) {
        const std::size_t at = *f.sectionEnd < lines.size() ? lines[*f.sectionEnd].begin : content.size();
        return insertLines(std::move(content), at, entry);
    }
    const std::size_t end = content.size();
    return insertLines(std::move(content), end, "[" + section + "]\n" + entry);
}

}  // namespace vh::ini

// The settings file: any bytes are read without a crash or a hang; writing
// the values back and reading them again gives the same values; and every
// line that is not one of the game's keys is kept byte for byte.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/ini_text.h"
#include "settings/settings.h"

namespace {

using vh::settings::Key;
// The game's keys and what it writes for a missing one.
struct Owned {
    Key key;
    const char* fallback;
};
constexpr Owned kOwned[] = {{vh::settings::kSoundSwitch, "1"},
                            {vh::settings::kRecordScore, "0"},
                            {vh::settings::kRecordPanels, "0"},
                            {vh::settings::kRecordLongestLink, "0"}};

std::string trimmed(std::string s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.back())) s.pop_back();
    while (!s.empty() && blank(s.front())) s.erase(0, 1);
    return s;
}

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "settings fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// One scratch file for the whole run, on a memory file system when there is one.
const std::string& scratchFile() {
    static const std::string path = [] {
        std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
        std::string tmpl = dir + "/vornhaze-fuzz-XXXXXX";
        if (!mkdtemp(tmpl.data())) fail("no scratch folder", dir);
        return tmpl + "/Vornhaze.ini";
    }();
    return path;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) fail("cannot write the scratch file", path);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// withValue changed only the key's value in its line, or added the entry
// (and its section) as whole new lines; every other byte stays.
void checkKept(const std::string& before, const std::string& after, Key o, const std::string& value) {
    if (after == before) return;
    const std::string entry = std::string(o.name) + "=" + value + "\n";
    for (const std::string& added : {entry, "[" + std::string(o.section) + "]\n" + entry}) {
        for (std::size_t at = after.find(added); at != std::string::npos; at = after.find(added, at + 1)) {
            std::string rest = after;  // NOLINT: a copy to cut the entry out of
            rest.erase(at, added.size());
            // A last line without its line break gets one before new lines.
            if (rest == before || (rest == before + "\n" && !before.ends_with('\n'))) return;
        }
    }
    // Rewritten in place: the same text around one changed value.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::string removed = before.substr(head, before.size() - head - tail);
    if (removed.find('\n') == std::string::npos && after.substr(head, after.size() - head - tail).find('\n') == std::string::npos &&
        vh::ini::lookup(after, o.section, o.name) == trimmed(value))
        return;
    fail("a line we do not own changed", "key " + std::string(o.name) + "\n--- before\n" + before + "\n--- after\n" + after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::string& path = scratchFile();

    // The reader on the bytes as they are.
    writeBytes(path, content);
    const vh::settings::Contents read = vh::settings::read(path);
    if (read.text != content) fail("the file read is not the file", content);

    // The writer keeps every line it does not own, step by step.
    std::vector<vh::settings::Value> values;
    std::string text = content;
    for (const Owned& o : kOwned) {
        values.push_back({o.key, read.value(o.key).value_or(o.fallback)});
        const std::string next = vh::ini::withValue(text, o.key.section, o.key.name, values.back().text);
        checkKept(text, next, o.key, values.back().text);
        text = next;
    }

    // Written through the program's own writer and read again: the same values.
    const std::string why = vh::settings::write(path, values);
    if (!why.empty()) fail("the file was not written", why);
    const vh::settings::Contents again = vh::settings::read(path);
    if (again.text != text) fail("the file written is not the edited text", text);
    for (const vh::settings::Value& v : values)
        if (again.value(v.key) != trimmed(v.text)) fail("a value read back differs", text);
    return 0;
}

#pragma once
// "Vornhaze.ini", the settings file: which keys the game keeps in it, reading
// it once at start and writing the game's values into it. Only the game's
// own keys are ever changed; every other byte of the file stays as it is.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vh::settings {

struct Key {
    const char* section;
    const char* name;
};

// Every key the game keeps, one line each. A key added here is written on a
// line of its own at the end of its section, where older copies of the game,
// which look up their own keys only, pass over it.
inline constexpr Key kSoundSwitch{"STATUS", "SE"};
inline constexpr Key kLanguage{"STATUS", "LANG"};  // "ja", "en": written once the player chose one
inline constexpr Key kRecordScore{"RECORD", "SCORE"};
inline constexpr Key kRecordPanels{"RECORD", "PANEL"};
inline constexpr Key kRecordLongestLink{"RECORD", "CLEAR_MAX"};
// The zoom the player chose, 1 to 4; without it, or out of range, none was.
inline constexpr Key kZoom{"STATUS", "ZOOM"};
// "1" the whole screen, "0" a window; without it, or anything else, none was chosen.
inline constexpr Key kFullScreen{"STATUS", "FULLSCREEN"};
// The keys the player chose: a line for each command, by its name, of its
// keys ("left=A", "hurry=Return; Enter"); a section older copies pass over.
inline constexpr const char* kKeysSection = "KEYS";
// And a gamepad's buttons, as many lines again ("swap=a", "hurry=b; x",
// "zoom-in=" for none).
inline constexpr const char* kPadSection = "PAD";

// A guard for memory, far above any settings file: a longer file still
// gives the values near its top, but is never rewritten, since what lies
// beyond the guard would be lost.
inline constexpr std::size_t kLongestFile = std::size_t{64} << 20;

// The file as it was read.
struct Contents {
    std::string text;     // its bytes; the first kLongestFile of a longer file
    // Set when the file is beyond the guard: its values are read, but it will
    // not be saved, and the player is told at start, not only at exit.
    std::string problem;
    // The value of key, with the spaces around it removed; nothing when the
    // file does not have the key.
    std::optional<std::string> value(Key key) const;
};

// Reads the file. A missing file is no problem: it has no values.
Contents read(const std::string& path);

struct Value {
    Key key;
    std::string text;
};

// Sets each key to its text in one atomic replacement of the file. Returns
// why the file was not written, or an empty text. A file that cannot be read
// whole (unreadable, not a plain file, beyond the guard) is never written.
std::string write(const std::string& path, const std::vector<Value>& values);

}  // namespace vh::settings

/*
 * Turns a replay into line-based text and back. toText writes the start fields one per line, then
 * any daily, practice or continued mark, then the start tick and event count. The events follow as
 * space-separated tokens wrapped at a fixed width, and the outcome and an end line close the text.
 * fromText hands the text to a Reader, which walks it with one cursor and line counter and checks
 * each field's range. It turns tokens back into events with absolute ticks, and at the first
 * problem it returns an empty replay with a status and a described problem.
 */
#include "replay/replay_text.h"

#include <cerrno>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/action.h"
#include "core/records.h"
#include "core/scoring.h"
#include "replay/key_codes.h"
#include "settings/regular_file.h"

namespace vh::replay {

namespace {

// line stays 0 for problems tied to no line, and error carries an errno only when a read failed.
ReadProblem problem(ReadProblem::Kind kind, std::string named = {}, std::size_t line = 0, int error = 0) {
    ReadProblem p;
    p.kind = kind;
    p.named = std::move(named);
    p.line = line;
    p.error = error;
    return p;
}

// The second format keeps the player's actions; the first kept the keys
// pressed, which are read as the actions they gave. The third is the second
// with the sort of game (the day's challenge, practice): only such a game is
// written in it, so that an ordinary game stays readable by the copies that
// read the second.
constexpr const char* FORMAT_LINE = "vornhaze-replay 3";
// toText writes only the third and second lines; the reader also accepts the first, reading its
// key tokens through keyAction.
constexpr const char* SECOND_FORMAT_LINE = "vornhaze-replay 2";
constexpr const char* FIRST_FORMAT_LINE = "vornhaze-replay 1";
// Text that starts with this word but matches none of the three lines is reported as incompatible
// rather than malformed.
constexpr const char* FORMAT_WORD = "vornhaze-replay";
// Tokens are packed onto lines of up to this many characters; a single token longer than that
// still gets a line of its own.
constexpr std::size_t LINE_WIDTH = 100;
// Far more than the longest game (about 6 000 events a minute), and no more
// memory than a reader may take for one file.
constexpr std::uint64_t MAX_EVENTS = 8'000'000;
// A game's file holds about one event for two bytes, passes at a steady pace
// written as one token included; a file that claims far more for its size
// would only make the reader take memory out of proportion to it.
constexpr std::uint64_t MAX_EVENTS_PER_BYTE = 8;
// The longest wait between two events, and the longest replay, that a
// timer can wait for when it is watched (about 24 days).
constexpr std::uint64_t LONGEST_MS = std::numeric_limits<std::int32_t>::max();

// Pairs each menu item with the word written after 'm' in an event token; the reader and the
// writer both scan this one table.
struct MenuName {
    Menu item;
    const char* name;
};
constexpr MenuName MENU_NAMES[] = {
    {Menu::Game, "game"},   {Menu::Start, "start"},     {Menu::Pause, "pause"}, {Menu::Stop, "stop"},
    {Menu::Quit, "quit"},   {Menu::Options, "options"}, {Menu::Sound, "sound"}, {Menu::About, "about"},
};

// A file name on one line: bytes below space and '%' as %XX.
std::string escaped(const std::string& s) {
    // Each escaped byte becomes '%' and two upper-case hex digits, high nibble first; e.g. "a%b"
    // is written "a%25b".
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        // DEL is escaped too, so no byte of the name can break its line; '%' must be escaped so
        // that unescaped can read it back.
        if (c < 0x20 || c == '%' || c == 0x7F) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Any '%' must be followed by exactly two hex digits, which become one byte; a bare '%' near the
// end, or a digit that is not hex, rejects the whole name.
bool unescaped(std::string_view s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // The two characters at i+1 and i+2 must both lie inside s.
        if (i + 2 >= s.size()) return false;
        unsigned v = 0;
        // Parsing only those two characters keeps from_chars out of the text that follows; e.g.
        // "a%25b" gives "a%b".
        const auto [end, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
        if (ec != std::errc{} || end != s.data() + i + 3) return false;
        out += static_cast<char>(v);
        // Skips the two digits just read; the loop's own increment passes the last one.
        i += 2;
    }
    return true;
}

// The text of one event after its delta: nothing for a pass.
std::string eventText(const Input& in) {
    // Each letter here must be the one eventLine reads for that kind, or written replays will not
    // read back.
    switch (in.kind) {
        case Input::Kind::Pass: return {};
        // 'p' an action, 'P' one given with the follow key held.
        case Input::Kind::Act:
            return std::string(1, static_cast<Held>(in.b) == Held::FollowKey ? 'P' : 'p')
                .append(nameOf(static_cast<Action>(in.a)));
        case Input::Kind::Strip: return std::string(1, 's').append(std::to_string(in.a));
        case Input::Kind::RecordsDown: return "d";
        case Input::Kind::RecordsUp: return "u";
        case Input::Kind::Menu:
            for (const MenuName& m : MENU_NAMES)
                if (static_cast<int>(m.item) == in.a) return std::string("m") + m.name;
            // An item value not in MENU_NAMES is written as "mgame", a token the reader accepts.
            return "mgame";
        case Input::Kind::SoundSwitch: return "w";
        case Input::Kind::PanelTick: return "t";
        case Input::Kind::AboutClosed: return "a";
    }
    return {};
}

// Reads the text line by line; every problem is the first one met.
class Reader {
public:
    // Keeps a view, not a copy, so the text must outlive the Reader.
    explicit Reader(std::string_view text) : text_(text) {}

    // Fields come in the fixed order toText writes them; each field call takes exactly one line,
    // so a missing or misplaced line fails at that line.
    ReadResult read() {
        ReadResult r;
        std::string_view line;
        if (!next(line)) return fail(r, ReadStatus::Malformed, problem(ReadProblem::Empty));
        if (!line.starts_with(FORMAT_WORD)) return fail(r, ReadStatus::Malformed, problem(ReadProblem::NotReplay));
        if (line != FORMAT_LINE && line != SECOND_FORMAT_LINE && line != FIRST_FORMAT_LINE)
            return fail(r, ReadStatus::Incompatible, problem(ReadProblem::OtherFormat, printable(line)));
        // Only the first format has key tokens and no rules line; the third alone may have daily
        // and practice lines.
        first_ = line == FIRST_FORMAT_LINE;
        const bool third = line == FORMAT_LINE;
        Replay& p = r.replay;
        std::string_view rest;
        if (!field("game", rest) || rest.empty()) return malformed(r);
        p.version = std::string(rest);
        // The first format kept no rules: they were the ordinary game's.
        if (!first_) {
            if (!field("rules", rest)) return malformed(r);
            const std::optional<Rules> rules = rulesNamed(rest);
            if (!rules) return fail(r, ReadStatus::Incompatible, problem(ReadProblem::OtherRules, printable(rest)));
            p.start.rules = *rules;
        }
        // Scratch space reused by each field that holds numbers.
        std::uint64_t n[3] = {};
        if (!field("generator", rest) || !hex(rest, p.start.generator)) return malformed(r);
        // Each number within what a game can start with, before it reaches the rules.
        if (!field("records", rest) || !numbers(rest, n, 3, HIGHEST_RECORD)) return malformed(r);
        p.start.recordScore = static_cast<long long>(n[0]);
        p.start.recordPieces = static_cast<long long>(n[1]);
        p.start.recordLongest = static_cast<long long>(n[2]);
        // Rise, curtain and blink are the carryover left by earlier games; rise and blink are
        // bounded by values from ORDINARY_RULES, and curtain by the 32-bit range.
        if (!field("rise", rest) || !numbers(rest, n, 1, ORDINARY_RULES.slowestPace())) return malformed(r);
        p.start.carried.riseCount = static_cast<int>(n[0]);
        if (!field("sound", rest) || (rest != "on" && rest != "off")) return malformed(r);
        p.start.sound = rest == "on";
        if (!field("curtain", rest) || !numbers(rest, n, 1, UINT32_MAX)) return malformed(r);
        p.start.carried.curtainLast = static_cast<std::uint32_t>(n[0]);
        if (!field("blink", rest) || !numbers(rest, n, 1, ORDINARY_RULES.rowBlinkFrames)) return malformed(r);
        p.start.carried.blinkFrame = static_cast<int>(n[0]);
        // The line after blink is read ahead. It may be daily, practice, continued or start, and
        // each optional branch reads a further line only when it takes the current one.
        if (!next(line)) return malformed(r);
        // In an older format a daily or practice line falls through to the start check and fails
        // there.
        if (third && line.starts_with("daily ")) {
            p.start.kind.daily = dayNamed(line.substr(6));
            if (!p.start.kind.daily || !next(line)) return malformed(r);
        }
        if (third && line == "practice") {
            p.start.kind.practice = true;
            if (!next(line)) return malformed(r);
        }
        // The first space separates ms from file, so the escaped file name may contain spaces;
        // e.g. "continued 5000 a b.txt" gives ms 5000 and file "a b.txt".
        if (line.starts_with("continued ")) {
            line.remove_prefix(10);
            const std::size_t space = line.find(' ');
            std::uint64_t ms = 0;
            std::string file;
            if (space == std::string_view::npos || !numbers(line.substr(0, space), &ms, 1, LONGEST_MS) ||
                !unescaped(line.substr(space + 1), file) || file.empty())
                return malformed(r);
            p.continuedFrom = ContinuedFrom{file, static_cast<std::uint32_t>(ms)};
            if (!next(line)) return malformed(r);
        }
        // start is the absolute tick of the first event; each token carries only its delta from
        // the event before.
        std::uint64_t start = 0, count = 0;
        if (!line.starts_with("start ") || !numbers(line.substr(6), &start, 1, UINT32_MAX)) return malformed(r);
        if (!field("events", rest) || !numbers(rest, &count, 1, MAX_EVENTS)) return malformed(r);
        // The count is bounded by the text's size before anything is reserved; e.g. a 1 000-byte
        // text may claim at most 8 000 events.
        if (count > text_.size() * MAX_EVENTS_PER_BYTE)
            return fail(r, ReadStatus::Malformed, problem(ReadProblem::TooManyEvents, {}, lineNo_));
        // Runs of passes can expand far beyond their bytes, so the reserve is capped at the text's
        // size and the vector grows past it as needed.
        p.events.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, text_.size())));
        // toText writes the first event's delta as 0, so the first event lands exactly on start.
        std::uint32_t tick = static_cast<std::uint32_t>(start);
        std::uint64_t length = 0, taken = 0;
        // taken counts the file's events, dropped keys included, so the loop stops after exactly
        // count of them.
        while (taken < count) {
            if (!next(line)) return fail(r, ReadStatus::Malformed, problem(ReadProblem::EventsEndEarly, {}, lineNo_));
            if (!eventLine(line, tick, length, taken, p.events, count)) return malformed(r);
        }
        // Even with a count above zero, every event may have been a dropped key; a replay needs
        // its starting event.
        if (p.events.empty()) return fail(r, ReadStatus::Malformed, problem(ReadProblem::NoEvents));
        if (!field("outcome", rest) || !outcome(rest, p)) return malformed(r);
        if (!next(line) || line != "end") return malformed(r);
        // Anything after the end line's newline, even a blank line, is rejected at the line after
        // end.
        if (pos_ < text_.size()) return fail(r, ReadStatus::Malformed, problem(ReadProblem::TextAfterEnd, {}, lineNo_ + 1));
        return r;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t lineNo_ = 0;
    bool first_ = false;  // the first format: keys, not actions

    // Clears the replay so a failed read never returns a half-filled one, and derives the message
    // from why.
    static ReadResult& fail(ReadResult& r, ReadStatus status, ReadProblem why) {
        r.status = status;
        r.why = std::move(why);
        r.problem = describe(r.why);
        r.replay = Replay{};
        return r;
    }
    // lineNo_ is the line just read, or the last line there was when the text ran out, since
    // next() counts only lines it returns.
    ReadResult& malformed(ReadResult& r) { return fail(r, ReadStatus::Malformed, problem(ReadProblem::NotWhole, {}, lineNo_)); }

    // Caps the shown text at 40 characters and turns any byte outside printable ASCII into '?'.
    static std::string printable(std::string_view s) {
        std::string out;
        for (char c : s.substr(0, 40)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
        return out;
    }

    // A last line without its newline is never returned, so a text cut short fails wherever that
    // line was needed.
    bool next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) return false;  // every line ends with its newline
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++lineNo_;
        return true;
    }

    // Needs the name and then exactly one space; the value may be empty, e.g. "game " gives an
    // empty rest, which read rejects for game.
    bool field(std::string_view name, std::string_view& rest) {
        std::string_view line;
        if (!next(line) || line.size() <= name.size() || !line.starts_with(name) || line[name.size()] != ' ')
            return false;
        rest = line.substr(name.size() + 1);
        return true;
    }

    // Decimal digits alone, within [0, high].
    static bool number(std::string_view s, std::uint64_t& out, std::uint64_t high) {
        // The first character must be a digit, which rules out signs and spaces; 20 digits is the
        // length of the largest 64-bit value. Leading zeros are accepted, so "007" reads as 7.
        if (s.empty() || s.size() > 20 || s.front() < '0' || s.front() > '9') return false;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc{} && end == s.data() + s.size() && out <= high;
    }

    // An int, a minus sign allowed.
    static bool whole(std::string_view s, int& out) {
        const bool minus = s.starts_with('-');
        std::uint64_t n = 0;
        // The bound for a minus sign reaches 2147483648, so "-2147483648" reads as INT_MIN; it is
        // negated in long long before being narrowed.
        if (!number(minus ? s.substr(1) : s, n, minus ? 1ULL + INT32_MAX : INT32_MAX)) return false;
        out = minus ? static_cast<int>(-static_cast<long long>(n)) : static_cast<int>(n);
        return true;
    }

    // Reads exactly n numbers separated by single spaces, and the last takes the rest of s; e.g.
    // "1 2 3" with n 3 gives 1, 2, 3, while "1  2 3" fails.
    static bool numbers(std::string_view s, std::uint64_t* out, int n,
                        std::uint64_t high = static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
        for (int i = 0; i < n; ++i) {
            const std::size_t space = i + 1 < n ? s.find(' ') : s.size();
            if (space == std::string_view::npos || !number(s.substr(0, space), out[i], high)) return false;
            s.remove_prefix(i + 1 < n ? space + 1 : space);
        }
        return s.empty();
    }

    // Exactly 16 hex digits, the width toText writes; from_chars reads both cases.
    static bool hex(std::string_view s, std::uint64_t& out) {
        if (s.size() != 16) return false;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
        return ec == std::errc{} && end == s.data() + s.size();
    }

    // The ending word must be one of the three names endingName writes. The numbers take the
    // default bound, the largest long long, so the casts keep their values.
    bool outcome(std::string_view s, Replay& p) {
        Outcome o;
        const std::size_t space = s.find(' ');
        if (space == std::string_view::npos) return false;
        const std::string_view name = s.substr(0, space);
        if (name == "lost") o.ending = Ending::Lost;
        else if (name == "stopped") o.ending = Ending::Stopped;
        else if (name == "capped") o.ending = Ending::Capped;
        else return false;
        std::uint64_t n[3] = {};
        if (!numbers(s.substr(space + 1), n, 3)) return false;
        o.score = static_cast<long long>(n[0]);
        o.pieces = static_cast<long long>(n[1]);
        o.longest = static_cast<long long>(n[2]);
        p.outcome = o;
        return true;
    }

    // Tokens: <delta> a pass, <delta>*<n> n passes that far apart, or
    // <delta><letter>... an input. taken counts the events of the file, kept
    // or not: a key of the first format that did nothing is left out.
    bool eventLine(std::string_view line, std::uint32_t& tick, std::uint64_t& length, std::uint64_t& taken,
                   std::vector<Event>& events, std::uint64_t count) const {
        // A blank line inside the events block holds no token, so it fails rather than being
        // skipped.
        if (line.empty()) return false;
        while (!line.empty()) {
            std::size_t space = line.find(' ');
            if (space == std::string_view::npos) space = line.size();
            std::string_view token = line.substr(0, space);
            // Removes the token and its one separating space; a doubled space leaves an empty
            // token, which fails next.
            line.remove_prefix(space == line.size() ? space : space + 1);
            if (token.empty()) return false;
            std::size_t digits = 0;
            while (digits < token.size() && token[digits] >= '0' && token[digits] <= '9') ++digits;
            std::uint64_t delta = 0;
            // A token that does not start with a digit fails here, because number rejects an empty
            // string.
            if (!number(token.substr(0, digits), delta, LONGEST_MS)) return false;
            token.remove_prefix(digits);
            std::uint64_t repeat = 1;
            Input in;
            bool kept = true;
            if (token.starts_with('*')) {
                // A run may not be zero or larger than the declared count; the taken check below
                // bounds the sum of all runs.
                if (!number(token.substr(1), repeat, count) || repeat == 0) return false;
            } else if (!token.empty()) {
                const char letter = token.front();
                token.remove_prefix(1);
                std::uint64_t a = 0;
                switch (letter) {
                    case 'k': {
                        // Key tokens "k<code>,<shift>" are read only in the first format; a key
                        // that keyAction maps to nothing still counts as an event but is not kept.
                        if (!first_) return false;
                        const std::size_t comma = token.find(',');
                        int code = 0, shift = 0;
                        if (comma == std::string_view::npos || !whole(token.substr(0, comma), code) ||
                            !whole(token.substr(comma + 1), shift))
                            return false;
                        const std::optional<KeyAction> action = keyAction(code, shift);
                        kept = action.has_value();
                        if (kept) in = Input{Input::Kind::Act, static_cast<int>(action->action), static_cast<int>(action->held)};
                        token = {};
                        break;
                    }
                    case 'p':
                    case 'P': {
                        // The whole rest of the token must be an action name, and 'p' and 'P' are
                        // rejected in the first format.
                        const std::optional<Action> action = actionNamed(token);
                        if (first_ || !action) return false;
                        in = Input{Input::Kind::Act, static_cast<int>(*action),
                                   static_cast<int>(letter == 'P' ? Held::FollowKey : Held::Nothing)};
                        token = {};
                        break;
                    }
                    case 's':
                        // The strip's number is bounded to the int range before the cast.
                        if (!number(token, a, INT32_MAX)) return false;
                        in = Input{Input::Kind::Strip, static_cast<int>(a)};
                        token = {};
                        break;
                    case 'm': {
                        bool known = false;
                        for (const MenuName& m : MENU_NAMES)
                            if (token == m.name) {
                                in = Input{Input::Kind::Menu, static_cast<int>(m.item)};
                                known = true;
                            }
                        if (!known) return false;
                        token = {};
                        break;
                    }
                    // These letters take no argument, so anything after them fails the check
                    // below; e.g. "5dx".
                    case 'd': in.kind = Input::Kind::RecordsDown; break;
                    case 'u': in.kind = Input::Kind::RecordsUp; break;
                    case 'w': in.kind = Input::Kind::SoundSwitch; break;
                    case 't': in.kind = Input::Kind::PanelTick; break;
                    case 'a': in.kind = Input::Kind::AboutClosed; break;
                    default: return false;
                }
                if (!token.empty()) return false;
            }
            // The run must fit in what the header promised, so the text never gives more events
            // than count.
            if (taken + repeat > count) return false;
            taken += repeat;
            // delta is at most LONGEST_MS and repeat at most count, so their product fits in 64
            // bits; the total is checked after each token.
            length += delta * repeat;
            if (length > LONGEST_MS) return false;
            for (std::uint64_t i = 0; i < repeat; ++i) {
                // The tick also moves for a dropped key, so later events keep the ticks they were
                // recorded at.
                tick += static_cast<std::uint32_t>(delta);
                if (kept) events.push_back(Event{tick, in});
            }
        }
        return true;
    }
};

}  // namespace

// Writes the fields in exactly the order Reader::read expects them.
std::string toText(const Replay& r) {
    std::string out;
    out.reserve(64 + r.events.size() * 4);
    const GameKind& kind = r.start.kind;
    out += kind == GameKind{} ? SECOND_FORMAT_LINE : FORMAT_LINE;
    out += "\ngame " + r.version;
    out += std::string("\nrules ") + nameOf(r.start.rules);
    char generator[17];
    // Zero-padded to 16 digits, the exact width hex() requires; the buffer holds those digits and
    // the terminator.
    std::snprintf(generator, sizeof generator, "%016llx", static_cast<unsigned long long>(r.start.generator));
    out += "\ngenerator " + std::string(generator);
    out += "\nrecords " + std::to_string(r.start.recordScore) + " " + std::to_string(r.start.recordPieces) + " " +
           std::to_string(r.start.recordLongest);
    out += "\nrise " + std::to_string(r.start.carried.riseCount);
    out += std::string("\nsound ") + (r.start.sound ? "on" : "off");
    out += "\ncurtain " + std::to_string(r.start.carried.curtainLast);
    out += "\nblink " + std::to_string(r.start.carried.blinkFrame) + "\n";
    if (kind.daily) out += "daily " + nameOf(*kind.daily) + "\n";
    if (kind.practice) out += "practice\n";
    if (r.continuedFrom)
        out += "continued " + std::to_string(r.continuedFrom->ms) + " " + escaped(r.continuedFrom->file) + "\n";
    // An empty replay is written with start 0 and events 0, which fromText rejects as having no
    // events.
    const std::uint32_t start = r.events.empty() ? 0 : r.events.front().tick;
    out += "start " + std::to_string(start) + "\nevents " + std::to_string(r.events.size()) + "\n";

    std::string line;
    // Flushes the current line first when a space plus the token would pass LINE_WIDTH; a token is
    // never split.
    auto put = [&](const std::string& token) {
        if (!line.empty() && line.size() + 1 + token.size() > LINE_WIDTH) {
            out += line + "\n";
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += token;
    };
    std::uint32_t tick = start;
    for (std::size_t i = 0; i < r.events.size();) {
        const Event& e = r.events[i];
        // The first event's delta is 0, since tick starts at its own tick.
        const std::uint32_t delta = e.tick - tick;
        std::size_t run = 1;
        // Only passes merge, and only while each gap equals the first delta; e.g. after tick 60,
        // passes at 100, 140, 180 and 220 give "40*4".
        if (e.input.kind == Input::Kind::Pass) {
            // Passes at a steady pace, as one token.
            while (i + run < r.events.size() && r.events[i + run].input.kind == Input::Kind::Pass &&
                   r.events[i + run].tick - r.events[i + run - 1].tick == delta)
                ++run;
        }
        std::string token = std::to_string(delta);
        if (run > 1) {
            token += '*';  // appended: g++ 12 warns wrongly of an overlap on "*" + text
            token += std::to_string(run);
        } else {
            token += eventText(e.input);
        }
        put(token);
        // Moves to the run's last event, so the next delta is measured from it.
        tick = r.events[i + run - 1].tick;
        i += run;
    }
    if (!line.empty()) out += line + "\n";
    // The reader requires an outcome line, so a replay with none is written as a loss with zero
    // counts.
    const Outcome o = r.outcome.value_or(Outcome{});
    out += std::string("outcome ") + endingName(o.ending) + " " + std::to_string(o.score) + " " +
           std::to_string(o.pieces) + " " + std::to_string(o.longest) + "\nend\n";
    return out;
}

ReadResult fromText(std::string_view text) { return Reader(text).read(); }

// Only problems tied to a line append its number.
std::string describe(const ReadProblem& p) {
    // Appended piece by piece: g++ 12 warns wrongly of an overlap on "k" + text.
    std::string at = " (line ";
    at += std::to_string(p.line);
    at += ')';
    switch (p.kind) {
        case ReadProblem::None: return {};
        case ReadProblem::NoSuchFile: return "no such file";
        case ReadProblem::NotPlainFile: return "not a plain file";
        // The shift by 20 gives whole mebibytes, rounded down.
        case ReadProblem::TooLarge: return "too large for a replay (over " + std::to_string(MAX_FILE_BYTES >> 20) + " MB)";
        // The message is the system's text for the errno kept from the read.
        case ReadProblem::CannotRead: return std::string("cannot be read: ") + std::strerror(p.error);
        case ReadProblem::Empty: return "empty file";
        case ReadProblem::NotReplay: return "not a replay (no version line)";
        case ReadProblem::OtherFormat:
            // Names only the format toText writes, though the second and first are read as well.
            return "replay format \"" + p.named + "\", this game reads \"" + FORMAT_LINE + "\"";
        case ReadProblem::OtherRules: return "played by rules \"" + p.named + "\", which this game does not know";
        case ReadProblem::NotWhole: return "not a whole replay" + at;
        case ReadProblem::TooManyEvents: return "more events than a file of its size holds" + at;
        case ReadProblem::EventsEndEarly: return "the events end early" + at;
        case ReadProblem::NoEvents: return "no events";
        case ReadProblem::TextAfterEnd: return "text after the end" + at;
    }
    return {};
}

// Only a regular file's bytes reach the text reader, and its result is returned as is. Every other
// case returns an empty replay with a status and a problem.
ReadResult readReplayFile(const std::string& path) {
    const FileRead file = readRegularFile(path, MAX_FILE_BYTES);
    ReadResult r;
    switch (file.kind) {
        case FileRead::Regular: return fromText(file.bytes);
        case FileRead::Missing:
            r.status = ReadStatus::Missing;
            r.why = problem(ReadProblem::NoSuchFile);
            break;
        case FileRead::NotRegular:
            r.status = ReadStatus::Unreadable;
            r.why = problem(ReadProblem::NotPlainFile);
            break;
        case FileRead::Unreadable:
            r.status = ReadStatus::Unreadable;
            // An EFBIG error from the size-capped read is reported as too large; any other errno
            // is kept for the message.
            r.why = file.error == EFBIG ? problem(ReadProblem::TooLarge) : problem(ReadProblem::CannotRead, {}, 0, file.error);
            break;
    }
    r.problem = describe(r.why);
    return r;
}

}  // namespace vh::replay

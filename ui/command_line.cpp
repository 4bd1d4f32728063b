/*
 * Reads the program's arguments in one pass against a table of options. Each argument is tried
 * first as one of the game's options, then as one of Qt's listed options, then as a joined Qt form
 * such as "-style=fusion", and anything left is refused at once. A game value is checked by its
 * row's Accepted predicate and stored by long name in given, while Qt's arguments are copied in
 * order to forQt. After the pass, each row's needs link is checked unless help or version was
 * asked, and the help is built from the same table, so a new row is both read and listed with no
 * further code.
 */
#include "ui/command_line.h"

#include <algorithm>
#include <charconv>

#include "core/game_kind.h"
#include "ui/language.h"
#include "ui/version.h"
#include "ui/zoom.h"

namespace vh {
namespace {

// The standard options of Qt and of its X11 platform, which Qt reads from
// the same command line; Qt also takes each with two dashes.
struct QtOption {
    const char* name;
    const char* valueName;  // nullptr for an option without a value
    const char* help;
};
// These rows only pass arguments through to Qt and list them in the help; their values are not
// checked here.
constexpr QtOption kQtOptions[] = {
    {"-platform", "NAME[:OPTIONS]", "the window system plugin, e.g. xcb, wayland or offscreen"},
    {"-platformpluginpath", "PATH", "a folder of further platform plugins"},
    {"-platformtheme", "NAME", "the platform theme"},
    {"-plugin", "NAME", "an extra plugin to load"},
    {"-display", "HOST:SCREEN", "the X display to open (X11), in place of DISPLAY"},
    {"-geometry", "GEOMETRY", "the window's place (X11); the same as -qwindowgeometry"},
    {"-qwindowgeometry", "GEOMETRY", "the window's place, e.g. +50+50"},
    {"-qwindowtitle", "TITLE", "the window's title"},
    {"-title", "TITLE", "the window's title (X11)"},
    {"-qwindowicon", "FILE", "the window's icon"},
    {"-icon", "FILE", "the window's icon (X11)"},
    {"-name", "NAME", "the window's class name (X11)"},
    {"-visual", "ID", "the X visual to use (X11)"},
    {"-session", "ID", "the session to restore"},
    {"-style", "STYLE", "the widget style, also as -style=STYLE"},
    {"-stylesheet", "FILE", "a style sheet, also as -stylesheet=FILE"},
    {"-reverse", nullptr, "lay the window out right to left"},
    {"-widgetcount", nullptr, "report the widgets left at exit"},
    {"-nograb", nullptr, "never grab the mouse or keyboard (X11)"},
    {"-dograb", nullptr, "grab even under a debugger (X11)"},
};
// Qt options given as one argument with an equals sign.
constexpr const char* kQtJoinedOptions[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

std::string versionText() {
    return "vornhaze " + std::to_string(version::MAJOR) + "." + std::to_string(version::MINOR) + "." +
           std::to_string(version::REVISION) + "\n";
}

// Pads to width and then always adds two spaces, so a form longer than width is kept whole and
// only pushes its help further right.
std::string padded(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s + "  ";
}

// A row gives a usage part such as "[--zoom N]" or "[--daily [DATE]]", and a help line whose form,
// "-h, --help" or "    --zoom N", is padded to 20 and followed by the help and, for a row with a
// value, its accepted values in brackets; Qt's rows are padded to 24.
std::string helpText(const std::vector<Option>& options) {
    std::string usage = "Usage: vornhaze";
    std::string lines;
    for (const Option& o : options) {
        std::string form = o.shortName ? std::string(o.shortName) + ", " + o.name : std::string("    ") + o.name;
        std::string help = o.help;
        const std::string value = !o.valueName ? "" : o.valueOptional ? std::string(" [") + o.valueName + "]"
                                                                      : std::string(" ") + o.valueName;
        if (o.valueName) help += " (" + o.accepted.said + ")";
        form += value;
        usage += std::string(" [") + o.name + value + "]";
        lines += "  " + padded(form, 20) + help + "\n";
    }
    std::string qt;
    for (const QtOption& o : kQtOptions)
        qt += "  " + padded(std::string(o.name) + (o.valueName ? std::string(" ") + o.valueName : ""), 24) + o.help + "\n";
    return usage + " [Qt's options]\n"
           "A puzzle game: swap line pieces to join the left edge of the board to the right.\n"
           "\n" + lines +
           "\n"
           "Qt's own options, which Qt reads:\n" + qt +
           "\n"
           "Keys: arrows move the cursor, Space swaps, Shift+Up/Down swap and follow,\n"
           "Enter hurries the next row. F2 starts a game, P or Pause pauses it, Ctrl+Q quits,\n"
           "Ctrl+Plus and Ctrl+Minus zoom the window.\n"
           "Watching a replay: Space pauses, 1, 2 and 4 set the speed, N steps to the next input\n"
           "while paused, B goes back ten seconds, C plays on from a paused moment, Esc stops.\n";
}

// Matches a long or short name exactly; readCommandLine has already cut "=value" off a long name.
const Option* findOption(const std::vector<Option>& options, std::string_view name) {
    for (const Option& o : options)
        if (name == o.name || (o.shortName && name == o.shortName)) return &o;
    return nullptr;
}

// Qt takes its options with one dash or two, so "--platform" is cut to "-platform" before the
// table is searched.
const QtOption* findQtOption(std::string_view name) {
    if (name.starts_with("--")) name.remove_prefix(1);
    for (const QtOption& o : kQtOptions)
        if (name == o.name) return &o;
    return nullptr;
}

// True for "-style=fusion" or "--style=fusion", but not for a bare "-style=", whose value would be
// empty.
bool isJoinedQtOption(std::string_view arg) {
    if (arg.starts_with("--")) arg.remove_prefix(1);
    return std::any_of(std::begin(kQtJoinedOptions), std::end(kQtJoinedOptions),
                       [arg](const char* prefix) { return arg.starts_with(prefix) && arg.size() > std::string_view(prefix).size(); });
}

// Japanese and each language whose catalogue the program carries.
std::vector<std::string> languages() {
    std::vector<std::string> codes;
    for (const QString& code : Language::codes()) codes.push_back(code.toStdString());
    return codes;
}

std::string quoted(std::string_view s) {
    // Built by appending: g++ 12 at -O2 warns falsely (-Wrestrict) on "\"" + std::string.
    std::string q(1, '"');
    q.append(s).push_back('"');
    return q;
}

CommandLine refusal(std::string line) {
    CommandLine c;
    c.outcome = CommandLine::Outcome::Refuse;
    c.text = "vornhaze: " + line + "; see vornhaze --help\n";
    return c;
}

}  // namespace

// The game's own options, one row each.
const std::vector<Option>& gameOptions() {
    // Built on the first call and kept for the program's life. The fields follow Option's order:
    // names, value name, accepted values, help, answer, needed option, optional value; so
    // --play-on needs --at, which needs --replay.
    static const std::vector<Option> options = {
        {"--help", "-h", nullptr, {}, "show this help and exit", Option::Answer::Help},
        {"--version", "-v", nullptr, {}, "show the version and exit", Option::Answer::Version},
        {"--zoom", nullptr, "N", wholeNumber(ZoomController::MIN, ZoomController::MAX),
         "show the window N times its size, for this run only"},
        {"--lang", nullptr, "LANG", oneOf(languages()), "the language of the menus for this run, not remembered"},
        {"--replay", nullptr, "FILE", anyText("a replay file"), "open the window and watch the replay in FILE"},
        {"--at", nullptr, "SECONDS", seconds(), "open the replay at that moment, paused", Option::Answer::None, "--replay"},
        {"--play-on", nullptr, nullptr, {}, "play on from that moment yourself, paused until resumed",
         Option::Answer::None, "--at"},
        {"--daily", nullptr, "DATE", calendarDay(), "play the day's challenge: today's, or that of DATE",
         Option::Answer::None, nullptr, true},
    };
    return options;
}

// Joins the words as "x", "x or y" or "x, y or z"; the predicate takes only an exact,
// case-sensitive match.
Accepted oneOf(std::vector<std::string> words) {
    std::string said;
    for (std::size_t i = 0; i < words.size(); ++i)
        said += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return {said, [words = std::move(words)](std::string_view v) {
                return std::find(words.begin(), words.end(), v) != words.end();
            }};
}

// from_chars reads base ten and stops at the first non-digit, so the end check refuses trailing
// text such as "4x", and a number past long long's range comes back as an error. With low 1 and
// high 4, "3" passes while "03", "-3", "+3", "5" and "" do not.
Accepted wholeNumber(long long low, long long high) {
    return {"a whole number from " + std::to_string(low) + " to " + std::to_string(high),
            [low, high](std::string_view v) {
                long long n = 0;
                const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
                // Written as the number is ("4", never "04" or "+4").
                return !v.empty() && v.front() != '-' && (v.front() != '0' || v.size() == 1) && error == std::errc{} &&
                       end == v.data() + v.size() && n >= low && n <= high;
            }};
}

Accepted anyText(std::string said) {
    return {std::move(said), [](std::string_view v) { return !v.empty(); }};
}

Accepted calendarDay() {
    return {"a date, YYYY-MM-DD", [](std::string_view v) { return dayNamed(v).has_value(); }};
}

// Splits at the first point: "75", "75.5" and "75.125" pass; ".5", "75.", "75.1234", "1234567" and
// "1.2.3" (whose part after the point holds another point) do not.
Accepted seconds() {
    return {"seconds, e.g. 75 or 75.5", [](std::string_view v) {
                const std::size_t point = v.find('.');
                const std::string_view whole = v.substr(0, point);
                const std::string_view part = point == std::string_view::npos ? std::string_view{} : v.substr(point + 1);
                auto digits = [](std::string_view d) {
                    return std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
                };
                // Up to a million seconds, which no game lasts.
                return !whole.empty() && whole.size() <= 6 && digits(whole) &&
                       (point == std::string_view::npos || (!part.empty() && part.size() <= 3 && digits(part)));
            }};
}

// Expects a value seconds() accepted: the whole digits give seconds, times 1000, and the digits
// after the point add 100, 10 and 1 times themselves. "75.5" gives 75000 + 500 = 75500; "1.234"
// gives 1234. Six whole digits keep the result under 1,000,000,000, inside uint32.
std::uint32_t millisecondsOf(std::string_view seconds) {
    std::uint32_t ms = 0;
    const std::size_t point = seconds.find('.');
    for (char c : seconds.substr(0, point)) ms = ms * 10 + static_cast<std::uint32_t>(c - '0');
    ms *= 1000;
    if (point != std::string_view::npos) {
        std::uint32_t scale = 100;
        for (char c : seconds.substr(point + 1)) {
            ms += static_cast<std::uint32_t>(c - '0') * scale;
            scale /= 10;
        }
    }
    return ms;
}

std::optional<std::string> CommandLine::value(std::string_view option) const {
    const auto it = given.find(option);
    if (it == given.end()) return std::nullopt;
    return it->second;
}

// Returns the refusal alone at the first argument it cannot place, so "--help --bogus" refuses
// rather than helps.
CommandLine readCommandLine(const std::vector<std::string>& args, const std::vector<Option>& options) {
    CommandLine line;
    bool help = false, version = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "--name=value" for the game's options with a value.
        const std::size_t eq = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        // Only long names are split at "="; "-h=x" stays whole, matches no row and is refused as
        // an unknown option.
        const std::string_view name = std::string_view(arg).substr(0, eq);
        if (const Option* o = findOption(options, name)) {
            // An option without a value is stored with an empty value; help and version are only
            // noted here and answered once the whole line is read.
            if (!o->valueName) {
                if (eq != std::string::npos) return refusal(std::string(o->name) + " takes no value");
                help |= o->answer == Option::Answer::Help;
                version |= o->answer == Option::Answer::Version;
                line.given[o->name] = "";
                continue;
            }
            std::string value;
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
            } else if (i + 1 < args.size() && !(o->valueOptional && args[i + 1].starts_with("-"))) {
                value = args[++i];
            } else if (o->valueOptional) {
                line.given[o->name] = "";
                continue;
            } else {
                return refusal(std::string(o->name) + " needs a value: " + o->accepted.said);
            }
            // A value given after "=" is checked like any other, so "--zoom=" is refused for its
            // empty value.
            if (!o->accepted.takes(value))
                return refusal(std::string(o->name) + " takes " + o->accepted.said + ", not " + quoted(value));
            line.given[o->name] = value;
            continue;
        }
        // A Qt option with a value always takes the next argument, whatever it is.
        if (const QtOption* q = findQtOption(arg)) {
            line.forQt.push_back(arg);
            if (q->valueName) {
                if (i + 1 >= args.size()) return refusal(std::string(q->name) + " needs a value");
                line.forQt.push_back(args[++i]);
            }
            continue;
        }
        if (isJoinedQtOption(arg)) {
            line.forQt.push_back(arg);
            continue;
        }
        if (arg.starts_with("-") && arg != "-") return refusal("unknown option " + quoted(arg));
        return refusal("unexpected argument " + quoted(arg));
    }
    // Help wins, so that "--version --help" still explains itself.
    if (!help && !version)
        for (const Option& o : options)
            if (o.needs && line.has(o.name) && !line.has(o.needs))
                return refusal(std::string(o.name) + " needs " + o.needs);
    // When both are asked, the help is given, not the version.
    if (help || version) {
        line.outcome = CommandLine::Outcome::Answer;
        line.text = help ? helpText(options) : versionText();
    }
    return line;
}

}  // namespace vh

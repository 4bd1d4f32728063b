#include "ui/command_line.h"

#include <algorithm>

#include "ui/version.h"

namespace vh {

std::optional<std::string> answerCommandLine(const std::vector<std::string>& args) {
    auto given = [&args](const char* shortName, const char* longName) {
        return std::any_of(args.begin(), args.end(),
                           [&](const std::string& a) { return a == shortName || a == longName; });
    };
    // Help wins, so that "--version --help" still explains itself.
    if (given("-h", "--help")) {
        return "Usage: vornhaze [--help] [--version]\n"
               "A puzzle game: swap line pieces to join the left edge of the board to the right.\n"
               "\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and exit\n"
               "\n"
               "Keys: arrows move the cursor, Space swaps, Shift+Up/Down swap and follow,\n"
               "Enter hurries the next row.\n";
    }
    if (given("-v", "--version")) {
        return "vornhaze " + std::to_string(version::MAJOR) + "." + std::to_string(version::MINOR) + "." +
               std::to_string(version::REVISION) + "\n";
    }
    return std::nullopt;
}

}  // namespace vh

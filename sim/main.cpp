// vornhaze-sim: real games on the rules alone, against a virtual
// clock and a random player drawn from a seed, as fast as the machine
// allows. The same seed gives the same games and the same summary.
//
//   vornhaze-sim --games 10000 --seed 42
//   vornhaze-sim --seed 42 --game 17 --trace
//   vornhaze-sim --links < boards.txt
//   vornhaze-sim --verify replays/*.vhr

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "replay/shelf.h"
#include "sim/link_solver.h"
#include "sim/summary.h"
#include "sim/verify.h"

namespace {

// Printed to stdout for --help, exit 0, and to stderr for any unknown or incomplete option, exit
// 2.
void usage(std::FILE* to) {
    std::fputs(
        "usage: vornhaze-sim [--games N] [--seed S] [--keep FOLDER]\n"
        "       vornhaze-sim --seed S --game N [--trace]\n"
        "       vornhaze-sim --links\n"
        "       vornhaze-sim --verify FILE...\n"
        "Plays N games (default 100) from seed S (default 1) and sums them up;\n"
        "--game N plays game N of that run alone, --trace prints its inputs and passes.\n"
        "--keep writes every play's replay into FOLDER as the window's shelf names them,\n"
        "game N played on 2026-01-01 plus N hours, local time; nothing is pruned.\n"
        "--links reads boards on standard input, one a line, rows top first separated\n"
        "by '|', cells . \\ / ^ v, and prints each board's linked pieces, or none.\n"
        "--verify plays each replay file again and compares its outcome with the one\n"
        "it recorded: exit 0 all agree, 1 an outcome differs, 2 a file is unreadable.\n",
        to);
}

// An option that takes a whole number: decimal digits alone, no sign, no
// space, within its range. Anything else is refused, never clamped or wrapped.
struct NumberOption {
    const char* name;
    std::uint64_t* value;
    // Default range is every uint64 value; --game raises low to 1 so that 0 stays free to mean
    // "the whole run".
    std::uint64_t low = 0, high = std::numeric_limits<std::uint64_t>::max();
};

// Refuses empty text or text not starting with a digit; from_chars must consume all of it, so
// "12x" fails, and a value past uint64 fails as out of range rather than wrapping. out is written
// only on success.
bool readNumber(std::string_view text, std::uint64_t low, std::uint64_t high, std::uint64_t& out) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    std::uint64_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc{} || end != text.data() + text.size() || n < low || n > high) return false;
    out = n;
    return true;
}

// When game n of a run kept is said to have been played: from 2026-01-01,
// an hour a game, local time.
std::time_t keptAt(std::uint64_t n) {
    // tm_mon and the time fields stay zero, i.e. midnight of the first day of January; tm_isdst -1
    // leaves daylight saving for mktime to decide, then n hours are added as seconds.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mday = 1;
    t.tm_isdst = -1;
    return std::mktime(&t) + static_cast<std::time_t>(n) * 3600;
}

}  // namespace

int main(int argc, char** argv) {
    // The link solver takes no other option.
    if (argc == 2 && std::string_view(argv[1]) == "--links") return vh::sim::solveLinks(std::cin, std::cout, std::cerr);
    // --verify takes file names, and no other option.
    if (argc >= 3 && std::string_view(argv[1]) == "--verify")
        return vh::sim::verifyReplays(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);

    std::uint64_t games = 100, seed = 1, only = 0;
    bool trace = false;
    std::string keep;
    // With --game 0 refused, only stays 0 unless one game was asked for.
    const NumberOption numbers[] = {{"--games", &games}, {"--seed", &seed}, {"--game", &only, 1}};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const NumberOption* number = nullptr;
        for (const NumberOption& o : numbers)
            if (a == o.name) number = &o;
        if (number) {
            // Takes the next argument as the value even when it is bad; a missing value is
            // reported without the quoted text.
            const char* value = i + 1 < argc ? argv[++i] : nullptr;
            if (!value || !readNumber(value, number->low, number->high, *number->value)) {
                std::fprintf(stderr, "vornhaze-sim: %s takes a whole number from %llu to %llu%s%s%s\n", number->name,
                             static_cast<unsigned long long>(number->low), static_cast<unsigned long long>(number->high),
                             value ? ", not \"" : "", value ? value : "", value ? "\"" : "");
                return 2;
            }
        } else if (a == "--trace") {
            trace = true;
        } else if (a == "--keep" && i + 1 < argc) {
            keep = argv[++i];
        } else if (a == "--help") {
            return usage(stdout), EXIT_SUCCESS;
        } else {
            return usage(stderr), 2;
        }
    }
    // A trace of a whole run is refused; --trace needs a single game.
    if (trace && only == 0) {
        std::fputs("vornhaze-sim: --trace needs --game N\n", stderr);
        return 2;
    }

    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    auto shown = began;
    // --game 17 plays game 17 alone; otherwise games 1 to games, so --games 0 plays nothing.
    const std::uint64_t first = only ? only : 1, last = only ? only : games;
    vh::sim::Summary summary;
    for (std::uint64_t n = first; n <= last; ++n) {
        // A trace goes to stdout, interleaved with nothing else until the summary.
        const vh::sim::Sitting sitting = vh::sim::playSitting(seed, n, trace ? stdout : nullptr);
        if (!keep.empty())
            for (const vh::replay::Replay& r : sitting.replays) {
                const vh::replay::Saved saved =
                    vh::replay::saveReplay(keep, r, false, keptAt(n), vh::replay::Pruning::KeepAll);
                if (!saved.problem.empty()) {
                    std::fprintf(stderr, "vornhaze-sim: %s\n", saved.problem.c_str());
                    return 2;
                }
            }
        summary.add(seed, n, sitting);
        // Progress goes to stderr at most twice a second, each line overwriting the last through
        // the carriage return.
        if (Clock::now() - shown > std::chrono::milliseconds(500)) {
            shown = Clock::now();
            std::fprintf(stderr, "\rgame %llu of %llu", static_cast<unsigned long long>(n - first + 1),
                         static_cast<unsigned long long>(last - first + 1));
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    // Forty spaces blank the progress line before the summary.
    std::fprintf(stderr, "\r%40s\r", "");

    std::printf("vornhaze-sim --seed %llu", static_cast<unsigned long long>(seed));
    if (only) std::printf(" --game %llu\n", static_cast<unsigned long long>(only));
    else std::printf(" --games %llu\n", static_cast<unsigned long long>(games));
    std::printf("%s", summary.text().c_str());
    // A run too quick to measure divides by a tiny time rather than zero.
    std::printf("games/s: %.1f\n", static_cast<double>(last - first + 1) / (seconds > 0 ? seconds : 1e-9));
    // Fails when the summary reports any broken sitting.
    return summary.clean() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/*
 * Keeps a tab-separated cache of the replay folder's games, one line per file, holding the file's
 * size and write time together with the game's summary. readArchive drives it: readIndex loads the
 * cache, and each file in the folder is matched against it. A file that is new or has changed is
 * read and replayed headlessly through summarize. The index is written again only when something
 * differed. tenBest and dailyBests then rank the resulting records with better.
 */
#include "replay/archive.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "core/game.h"
#include "core/virtual_platform.h"
#include "replay/player.h"
#include "replay/replay_text.h"
#include "replay/shelf.h"
#include "settings/file_replace.h"
#include "settings/regular_file.h"
#include "settings/user_folders.h"

namespace vh::replay {

namespace {

constexpr const char* INDEX_FORMAT = "vornhaze-archive 1";
// This count must match the values lineOf writes and lineRead expects.
constexpr std::size_t FIELDS = 13;
// Far beyond the lines of any shelf (a line is about a hundred bytes).
constexpr std::size_t MAX_INDEX_BYTES = std::size_t{256} << 20;

// A file as the index saw it: a game read from it again when either changed.
struct Seen {
    // Size in bytes and write time in nanoseconds; if either value differs from the index, the
    // game is read again.
    long long size = 0;
    long long writtenNs = 0;
    bool operator==(const Seen&) const = default;
};

// For example, 2 s and 500 ns gives 2000000500.
long long nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

struct Indexed {
    Seen seen;
    Kept game;
};

// Empty fields are kept: "a,,b" gives three parts, and an empty line gives one empty string, which
// the field count then rejects.
std::vector<std::string> split(const std::string& line, char by) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(by, from)) != std::string::npos; from = at + 1) out.push_back(line.substr(from, at - from));
    out.push_back(line.substr(from));
    return out;
}

template <typename Number>
bool number(const std::string& s, Number& out) {
    // The whole string must be the number, so "", "12x" or a value out of the type's range all
    // fail.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

bool endingNamed(const std::string& name, Ending& out) {
    for (Ending e : {Ending::Lost, Ending::Stopped, Ending::Capped})
        if (name == endingName(e)) {
            out = e;
            return true;
        }
    return false;
}

// A missing day and an empty link list are written as "-", so no field is empty. The booleans
// print as 0 or 1, which lineRead reads back.
std::string lineOf(const Indexed& i) {
    const Kept& g = i.game;
    std::string links;
    for (int n : g.links) {
        if (!links.empty()) links += ',';
        links += std::to_string(n);
    }
    std::ostringstream s;
    s << g.file << '\t' << i.seen.size << '\t' << i.seen.writtenNs << '\t' << g.stamp << '\t' << g.outcome.score << '\t'
      << g.outcome.pieces << '\t' << g.outcome.longest << '\t' << endingName(g.outcome.ending) << '\t' << g.lengthMs
      << '\t' << (g.kind.daily ? nameOf(*g.kind.daily) : "-") << '\t' << g.kind.practice << '\t' << g.continued << '\t'
      << (links.empty() ? "-" : links) << '\n';
    return s.str();
}

bool lineRead(const std::string& line, Indexed& i) {
    const std::vector<std::string> f = split(line, '\t');
    if (f.size() != FIELDS) return false;
    Kept& g = i.game;
    g.file = f[0];
    g.stamp = f[3];
    // A practice or continued value above 1 rejects the line.
    int practice = 0, continued = 0;
    if (g.file.empty() || !number(f[1], i.seen.size) || !number(f[2], i.seen.writtenNs) ||
        !number(f[4], g.outcome.score) || !number(f[5], g.outcome.pieces) || !number(f[6], g.outcome.longest) ||
        !endingNamed(f[7], g.outcome.ending) || !number(f[8], g.lengthMs) || !number(f[10], practice) ||
        !number(f[11], continued) || practice > 1 || continued > 1)
        return false;
    g.kind.practice = practice == 1;
    g.continued = continued == 1;
    // The assignment inside the condition stores the parsed day; a name that dayNamed does not
    // accept rejects the line.
    if (f[9] != "-" && !(g.kind.daily = dayNamed(f[9]))) return false;
    if (f[12] != "-")
        for (const std::string& n : split(f[12], ',')) {
            int pieces = 0;
            if (!number(n, pieces)) return false;
            g.links.push_back(pieces);
        }
    return true;
}

// The index's games by file; none when it is missing or damaged, which damaged tells.
std::map<std::string, Indexed> readIndex(const std::string& path, bool& damaged) {
    std::map<std::string, Indexed> out;
    const FileRead file = readRegularFile(path, MAX_INDEX_BYTES);
    // Any read that is not of a regular file counts as damaged, which makes readArchive write the
    // index anew.
    damaged = file.kind != FileRead::Regular;
    if (damaged) return out;
    std::istringstream in(file.bytes);
    std::string line;
    if (!std::getline(in, line) || line != INDEX_FORMAT) {
        damaged = true;
        return out;
    }
    while (std::getline(in, line)) {
        Indexed i;
        // One bad line throws away the whole index, not just its entry, so every replay is read
        // again.
        if (!lineRead(line, i)) {
            damaged = true;
            return {};
        }
        // When a file name repeats, its last line wins.
        out[i.game.file] = std::move(i);
    }
    return out;
}

}  // namespace

bool countsAmongTheBest(const Kept& game) { return !game.kind.practice && !game.continued; }

// Equal score and pieces fall back to the file name, which gives std::sort the strict order it
// needs.
bool better(const Kept& a, const Kept& b) {
    if (a.outcome.score != b.outcome.score) return a.outcome.score > b.outcome.score;
    if (a.outcome.pieces != b.outcome.pieces) return a.outcome.pieces > b.outcome.pieces;
    return a.file < b.file;
}

std::vector<Kept> tenBest(const std::vector<Kept>& games) {
    std::vector<Kept> out;
    std::copy_if(games.begin(), games.end(), std::back_inserter(out), countsAmongTheBest);
    std::sort(out.begin(), out.end(), better);
    if (out.size() > BEST_KEPT) out.resize(BEST_KEPT);
    return out;
}

std::vector<Kept> dailyBests(const std::vector<Kept>& games) {
    std::map<Day, Kept> best;
    for (const Kept& g : games) {
        if (!g.kind.daily || !countsAmongTheBest(g)) continue;
        const auto it = best.find(*g.kind.daily);
        // The first game of a day stays unless a later one is strictly better.
        if (it == best.end() || better(g, it->second)) best[*g.kind.daily] = g;
    }
    std::vector<Kept> out;
    // The map is walked in reverse of its Day order.
    for (auto it = best.rbegin(); it != best.rend(); ++it) out.push_back(it->second);
    return out;
}

Kept summarize(const Replay& replay, std::string file, std::string stamp) {
    Kept k;
    k.file = std::move(file);
    k.stamp = std::move(stamp);
    // A replay without an outcome is summarized with a default Outcome.
    k.outcome = replay.outcome.value_or(Outcome{});
    k.lengthMs = replay.lengthMs();
    k.kind = replay.start.kind;
    k.continued = replay.continuedFrom.has_value();
    // This listener records the pieces of each cleared link in the order the replay clears them.
    struct Links : GameListener {
        std::vector<int>& out;
        explicit Links(std::vector<int>& o) : out(o) {}
        void happened(const GameEvent& e) override {
            if (const auto* c = std::get_if<event::LinkCleared>(&e)) out.push_back(c->pieces);
        }
    } links(k.links);
    VirtualPlatform platform;
    Game game(platform);
    Player player(game, replay);
    game.listen(links);
    // The whole replay is played on a virtual platform, with the listener attached only for that
    // run.
    player.playToEnd();
    game.unlisten(links);
    return k;
}

std::vector<Kept> readArchive(const std::string& folder) {
    const std::string indexPath = folders::withSlash(folder) + INDEX_NAME;
    bool damaged = false;
    std::map<std::string, Indexed> index = readIndex(indexPath, damaged);
    std::vector<Dated> files = datedFiles(folder);
    // Sorting by name makes the output order independent of the order in which the folder was
    // listed.
    std::sort(files.begin(), files.end(), [](const Dated& a, const Dated& b) { return a.name < b.name; });
    std::map<std::string, Indexed> now;
    std::vector<Kept> out;
    bool changed = damaged;
    for (const Dated& f : files) {
        const Seen seen{f.size, nanoseconds(f.written)};
        const auto it = index.find(f.name);
        // The cached summary is used only when both size and write time match.
        if (it != index.end() && it->second.seen == seen) {
            out.push_back(it->second.game);
            now[f.name] = std::move(it->second);
            continue;
        }
        changed = true;
        const ReadResult r = readReplayFile(f.path);
        // An unreadable file is left out of now; changed is already set, so the index is rewritten
        // without it.
        if (r.status != ReadStatus::Ok) continue;  // not a game this version plays
        Indexed i{seen, summarize(r.replay, f.name, f.stamp)};
        out.push_back(i.game);
        now[f.name] = std::move(i);
    }
    // A file removed from the folder leaves now smaller than the index, which forces a rewrite
    // even when every remaining file matched.
    changed |= now.size() != index.size();
    if (changed) {
        std::string text = std::string(INDEX_FORMAT) + "\n";
        for (const auto& [name, i] : now) text += lineOf(i);
        // Only a cache: a folder that cannot be written reads the replays again next time.
        (void)replaceFile(indexPath, text);
    }
    return out;
}

}  // namespace vh::replay

/*
 * Gathers a simulator run's figures one sitting at a time through add, then renders them as text.
 * Counts, scores and the histogram of fastest rise delays are kept per play, while
 * broken-invariant lines are kept per game and tagged with the seed and game number that reproduce
 * them. text sorts a copy of the scores, so the same sittings added in the same order give the
 * same text.
 */
#include "sim/summary.h"

#include <algorithm>
#include <sstream>

namespace vh::sim {
namespace {
// The cap holds across all games together, so later games with broken invariants add to
// brokenGames_ but may show no lines.
constexpr std::size_t kBrokenLinesShown = 20;
}  // namespace

void Summary::add(std::uint64_t seed, std::uint64_t number, const Sitting& sitting) {
    ++games_;
    passes_ += sitting.passes;
    inputs_ += sitting.inputs;
    restarts_ += static_cast<std::uint64_t>(sitting.restarts);
    for (const Play& p : sitting.plays) {
        scores_.push_back(p.score);
        longest_ = std::max(longest_, p.longest);
        // Only delays from 0 to 40 fit the 41 buckets; a play with a delay outside that range adds
        // nothing to the histogram.
        if (p.fastestDelay >= 0 && p.fastestDelay <= 40) ++playsByFastest_[static_cast<std::size_t>(p.fastestDelay)];
        switch (p.ending) {
            case Ending::Lost: ++lost_; break;
            case Ending::Stopped: ++stopped_; break;
            case Ending::Capped: ++capped_; break;
        }
    }
    // A game counts as broken once, however many lines it brought.
    if (sitting.broken.empty()) return;
    ++brokenGames_;
    for (const std::string& line : sitting.broken)
        if (brokenLines_.size() < kBrokenLinesShown)
            brokenLines_.push_back("  --seed " + std::to_string(seed) + " --game " + std::to_string(number) + ": " +
                                   line);
}

std::string Summary::text() const {
    std::ostringstream s;
    s << "games: " << games_ << ", plays: " << scores_.size() << " (lost " << lost_ << ", stopped " << stopped_
      << ", capped " << capped_ << "; " << restarts_ << " started during a closing curtain)\n";
    s << "passes: " << passes_ << ", inputs: " << inputs_ << "\n";
    // A copy is sorted so that text stays const and scores_ keeps its order of arrival.
    std::vector<long long> sorted = scores_;
    std::sort(sorted.begin(), sorted.end());
    // The median takes index (size - 1) / 2, the lower middle for an even count: the scores 10,
    // 20, 30, 40 give index 1, so 20.
    if (sorted.empty()) s << "score: no play ended\n";
    else
        s << "score: min " << sorted.front() << ", median " << sorted[(sorted.size() - 1) / 2] << ", max "
          << sorted.back() << "\n";
    s << "longest link: " << longest_ << " pieces\n";
    s << "rise pace reached (fastest RISE_DELAY of a play: plays):";
    bool any = false;
    // Only delays that some play reached are printed, lowest first.
    for (int d = 0; d <= 40; ++d)
        if (playsByFastest_[static_cast<std::size_t>(d)] != 0) {
            s << ' ' << d << ": " << playsByFastest_[static_cast<std::size_t>(d)];
            any = true;
        }
    s << (any ? "\n" : " none\n");
    if (brokenGames_ == 0) {
        s << "broken invariants: none\n";
    } else {
        s << "broken invariants: in " << brokenGames_ << " games; replay one with --trace:\n";
        for (const std::string& line : brokenLines_) s << line << "\n";
    }
    return s.str();
}

}  // namespace vh::sim

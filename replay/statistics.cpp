/*
 * Gathers the non-practice games into totals, a best and an average, each score beside the best so
 * far, a count of link lengths, and a best and average for each day or week. Periods are keyed in
 * a map by their first day's name and copied out in the map's order.
 */
#include "replay/statistics.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <ctime>

namespace vh::replay {

namespace {

// The first day of the stamp's period, "2026-12-14"; a week from its Monday.
std::string periodOf(const std::string& stamp, Period period) {
    // A stamp whose first ten characters are no day is its own period's key.
    const std::optional<Day> d = dayNamed(std::string_view(stamp).substr(0, 10));
    if (!d || period == Period::Day) return d ? nameOf(*d) : stamp;
    std::tm t{};
    t.tm_year = d->year - 1900;
    t.tm_mon = d->month - 1;
    t.tm_mday = d->day;
    t.tm_hour = 12;
    std::time_t when = timegm(&t);
    gmtime_r(&when, &t);
    // tm_wday counts from Sunday as 0: Sunday steps (0+6)%7 = 6 days back, Monday 0, Wednesday 2.
    when -= static_cast<std::time_t>((t.tm_wday + 6) % 7) * 86400;
    gmtime_r(&when, &t);
    return nameOf(Day{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday});
}

}  // namespace

Statistics statisticsOf(const std::vector<Kept>& games, Period period) {
    Statistics s;
    long long total = 0;
    std::map<std::string, std::pair<PeriodScores, long long>> periods;  // with each one's total
    for (const Kept& g : games) {
        if (g.kind.practice) continue;
        const long long score = g.outcome.score;
        ++s.games;
        s.playedMs += g.lengthMs;
        total += score;
        s.best = std::max(s.best, score);
        s.scores.push_back(score);
        s.bestSoFar.push_back(s.best);
        for (int pieces : g.links) ++s.links[pieces];
        auto& [p, periodTotal] = periods[periodOf(g.stamp, period)];
        ++p.games;
        p.best = std::max(p.best, score);
        periodTotal += score;
    }
    if (s.games > 0) s.average = total / s.games;
    for (auto& [first, p] : periods) {
        p.first.first = first;
        // Every period in the map holds at least one game, so this division never meets zero.
        p.first.average = p.second / p.first.games;
        s.periods.push_back(p.first);
    }
    return s;
}

}  // namespace vh::replay

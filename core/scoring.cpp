/*
 * Adjusts the rise delay and count after a clear. The delay steps along rules.paceLadder by the
 * rounded average link, and a long link sends a fast delay back to a slower one.
 */
#include "core/scoring.h"

#include <algorithm>

namespace vh {

Pace nextPace(const Rules& rules, Pace pace, std::int32_t clears, std::int32_t panels, std::int32_t linked) {
    const auto& ladder = rules.paceLadder;
    if (clears % rules.paceClears == 0) {
        const auto average = static_cast<std::int32_t>(static_cast<double>(panels) / clears + 0.5);
        const auto rung = std::find(ladder.begin(), ladder.end(), pace.delay);
        if (average <= rules.fastAverage) {
            if (rung != ladder.end() && rung + 1 != ladder.end()) {
                const std::int32_t faster = *(rung + 1);
                const std::int32_t step = pace.delay - faster;
                // With the ordinary ladder, delay 40 and count 10 become delay 32 and count 2;
                // reaching the last rung resets the count to 0.
                pace.count = rung + 2 == ladder.end() ? 0 : pace.count > step - 1 ? pace.count - step : 0;
                pace.delay = faster;
            }
        } else if (rung != ladder.end() && rung != ladder.begin()) {
            pace.delay = *(rung - 1);
        }
    }
    if (linked > rules.longLink && pace.delay < rules.longLinkPace) pace.delay = rules.longLinkPace;
    return pace;
}

}  // namespace vh

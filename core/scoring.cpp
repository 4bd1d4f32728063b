#include "core/scoring.h"

namespace vh {

Pace nextPace(Pace pace, std::int32_t clears, std::int32_t panels, std::int32_t linked) {
    if (clears % 5 == 0) {
        const auto average = static_cast<std::int32_t>(static_cast<double>(panels) / clears + 0.5);
        if (average <= 15) {
            // Each rule looks at the delay as it was before it.
            if (pace.delay == 8) {
                pace = {1, 0};
            } else if (pace.delay >= 16 && pace.delay <= 40) {
                pace.delay -= 8;
                pace.count = pace.count > 7 ? pace.count - 8 : 0;
            }
        } else {
            if (pace.delay == 1)
                pace.delay = 8;
            else if (pace.delay >= 8 && pace.delay <= 32)
                pace.delay += 8;
        }
    }
    if (linked > 9 && pace.delay >= 1 && pace.delay <= 24) pace.delay = 32;
    return pace;
}

}  // namespace vh

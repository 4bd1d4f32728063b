#pragma once
// The record game: high score, its pieces cleared and its longest link, kept
// as the texts of the settings file.

#include <string>

#include "core/fixed_text.h"
#include "core/grid.h"

namespace vh {

using Records = Array<FixedText<10>, 1, 3>;
// The highest record the settings file can bring: it reads nine digits.
constexpr long long HIGHEST_RECORD = 999'999'999;

// A record taken as a number; text that is not one reads as 0.
inline long long recordNumber(const FixedText<10>& record) { return record.number().value_or(0); }

// All three records come from one game.
inline void storeRecords(Records& records, long long score, long long panels, long long longest) {
    records(1).store(std::to_string(score));
    records(2).store(std::to_string(panels));
    records(3).store(std::to_string(longest));
}

}  // namespace vh

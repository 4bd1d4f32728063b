#pragma once
// A hint for practice: a place for the cursor whose swap makes a link at
// once, found with the game's own link search on a copy of the board; the
// board itself is never changed.

#include <optional>

#include "core/game_state.h"

namespace vh {

// The cursor's place (its upper cell) nearest to where it stands whose swap
// makes a link now; none when no single swap does. Cells of a link that
// blinks already are left out: a piece swapped onto one only floats.
std::optional<Cursor> swapHint(const GameState& state);

}  // namespace vh

#pragma once
// "Vornhaze.ini": the sound switch and the record game, read once when the
// window loads and written once when it unloads, with what the window keeps
// of its own (the zoom).

#include <vector>

#include <string>

#include "core/game_state.h"
#include "settings/settings.h"

namespace vh {

// Fills SE_FLAG and RECORD(1..3) from INI_PATH. Missing entries and values
// that are not numbers take the defaults: sound on, records 0. Gives the
// file as read, for the window's own keys.
settings::Contents readSettings(GameState& gs);

// Writes SE_FLAG and RECORD(1..3) to INI_PATH, each as its text up to the
// first NUL, and the window's own values, keeping everything else in the
// file. When the file cannot be written, one line on stderr names it and
// says why.
void writeSettings(const GameState& gs, const std::vector<settings::Value>& windowValues = {});

// How menu SE starts: checked for 1, unchecked for 0 or anything else.
bool soundSwitchFromSettings(const GameState& gs);

}  // namespace vh

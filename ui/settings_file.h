#pragma once
// "Vornhaze.ini": the sound switch and the record game, read once when the
// window loads and written once when it unloads.

#include <string>

#include "core/game_state.h"

namespace vh {

// Fills SE_FLAG and RECORD(1..3) from INI_PATH. Missing entries and values
// that are not numbers take the defaults: sound on, records 0.
void readSettings(GameState& gs);

// Writes SE_FLAG and RECORD(1..3) to INI_PATH, each as its text up to the
// first NUL, and the language the player chose, if any, keeping everything
// else in the file. When the file cannot be written, one line on stderr
// names it and says why.
void writeSettings(const GameState& gs, const std::string& language = {});

// The language the player chose in the menu, as INI_PATH keeps it; empty
// when it keeps none.
std::string readLanguage(const GameState& gs);

// How menu SE starts: checked for 1, unchecked for 0 or anything else.
bool soundSwitchFromSettings(const GameState& gs);

}  // namespace vh

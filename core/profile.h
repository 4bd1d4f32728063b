#pragma once
// The player's things, kept by the settings file: the records of every game
// and the sound switch, which the rules read, as the texts the file keeps;
// the zoom, the full screen, the language and the keys, which the window
// reads. The player's own come
// from that file; a replay watched, or a game played on from one, brings one
// of its own, so the player's are never stashed and put back.

#include <map>
#include <optional>
#include <string>

#include "core/fixed_text.h"
#include "core/records.h"

namespace vh {

struct Profile {
    // 1 high score, 2 pieces cleared in that game, 3 longest link.
    Records records;
    // "1" on; anything else (nothing included) off.
    FixedText<2> sound;
    // The zoom factor the player chose, 0 for none (the screen decides).
    int zoom = 0;
    // Whether the player chose to play on the whole screen; nothing until
    // the player has chosen either way.
    std::optional<bool> fullScreen;
    // The language the player chose ("ja", "en"), empty for none.
    std::string language;
    // The keys the player chose, as the settings file keeps them: a line of
    // keys by the name of its command; none for the game's own keys.
    std::map<std::string, std::string> keys;
    // And a gamepad's buttons, the same way.
    std::map<std::string, std::string> padButtons;

    bool soundOn() const { return sound.number() == 1; }
    void setSound(bool on) { sound.store(on ? "1" : "0"); }
};

}  // namespace vh

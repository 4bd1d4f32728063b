#pragma once
// A game as it stands in the middle of play: a game running with its
// slot intervals and the cursor where a game starts; sound on with the
// program in /game/; and which slots are armed.

#include <vector>

#include "core/game.h"
#include "core/virtual_platform.h"

namespace vh::test {

inline void soundOn(Game& g, VirtualPlatform& platform) {
    g.APP_DIR = "/game/";
    platform.checked[Menu::Sound] = true;
}

inline void inPlay(Game& g) {
    g.PLAYING = 1;
    g.CLEAR_TICKS = 150;
    g.RISE_DELAY = 40;
    g.CUR_COL = 3;
    g.CUR_ROW = 5;
    g.CUR_X = 50;
    g.CUR_Y = 60;
    for (int s = 1; s <= SLOTS; ++s) g.TM_INT(s) = slotInterval(s);
}

inline std::vector<int> armedSlots(const Game& g) {
    std::vector<int> v;
    for (int s = 1; s <= SLOTS; ++s)
        if (g.TM_ON(s)) v.push_back(s);
    return v;
}

}  // namespace vh::test

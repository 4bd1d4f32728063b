#pragma once
// A game as it stands in the middle of play: a game running with its
// slot intervals and the cursor where a game starts; sound on with the
// program in /game/; and which slots are armed.

#include <vector>

#include "core/game.h"
#include "core/virtual_platform.h"

namespace vh::test {

inline void soundOn(Game& g, VirtualPlatform& platform) {
    g.appDir = "/game/";
    platform.checked[Menu::Sound] = true;
}

inline void inPlay(Game& g) {
    g.phase = Phase::Playing;
    g.link.clearTicks = 150;
    g.rise.delay = 40;
    g.cursor.col = 3;
    g.cursor.row = 5;
    g.cursor.x = 50;
    g.cursor.y = 60;
    for (int s = 1; s <= SLOTS; ++s) g.timers.interval(s) = slotInterval(s);
}

inline std::vector<int> armedSlots(const Game& g) {
    std::vector<int> v;
    for (int s = 1; s <= SLOTS; ++s)
        if (g.timers.on(s)) v.push_back(s);
    return v;
}

}  // namespace vh::test

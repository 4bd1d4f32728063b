#pragma once
// The clear's fixture, for its rules (on a PlayTest) and its look (on a
// BoardTest): a game in play with sound, boards whose links are found at
// once, and whole boards played to their clear.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/action.h"
#include "sim/headless_run.h"
#include "support/in_play.h"

namespace vh::test {

template <class Base>
class ClearingOn : public Base {
protected:
    using Sound = VirtualPlatform::Sound;
    using Base::g;
    using Base::platform;

    ClearingOn() {
        soundOn(g);
        inPlay(g, platform);
    }
    void board(std::initializer_list<const char*> rows) {
        Base::board(rows);
        g.checkLinks();
    }
    // The rows at the bottom and a back diagonal alone in row 1, a loose
    // piece, so that no bonus follows the clear.
    template <class Rows>
    void boardWithALoosePiece(const Rows& rows) {
        std::vector<std::string> text(ROWS - rows.size(), ".....");
        text[0] = "\\....";
        text.insert(text.end(), rows.begin(), rows.end());
        Base::board(text);
        g.checkLinks();
    }
    // T_CLEAR's ticks until it hands over, or `limit` of them.
    int blinkToTheClear(int limit = 200) {
        int ticks = 0;
        while (g.state().timers.on(T_CLEAR) && g.state().link.pending && ticks < limit) {
            g.fireSlot(T_CLEAR);
            ++ticks;
        }
        return ticks;
    }
    // Whole boards played: fifty dips laid after a rise hurried with Enter, a
    // swap inside them that the search takes as one link of fifty, and its
    // clear hurried with Enter: 230 000 points and the all-clear bonus each.
    void playWholeBoards(int n) {
        static constexpr std::array<const char*, ROWS> kDips = {"vvvvv", "vvvvv", "vvvvv", "vvvvv", "vvvvv",
                                                                "vvvvv", "vvvvv", "vvvvv", "vvvvv", "vvvvv"};
        for (int i = 0; i < n; ++i) {
            playAfterARise(kDips);
            g.act(Action::Hurry);
            ASSERT_TRUE(sim::runUntil(g, [this] { return !g.state().link.pending; }, 60000));
        }
    }
    // A rise hurried with Enter and played to its end, then rows laid and a
    // swap of two dips at column 3, rows 5 and 6, played on to its search.
    template <class Rows>
    void playAfterARise(const Rows& rows) {
        g.act(Action::Hurry);
        ASSERT_TRUE(sim::runUntil(g, [this] { return g.state().timers.on(T_RISE) && g.state().rise.count != g.state().rise.delay; },
                                  60000));
        Base::board(rows);
        walkCursorTo(g, 3, 5);
        g.act(Action::Swap);
        ASSERT_TRUE(sim::runUntil(g, [this] { return g.state().link.clearTick > 0; }, 60000));
    }
    bool heard(const std::string& file, SoundAction action) const {
        for (const Sound& s : platform.sounds)
            if (s == Sound{"WAVE/" + file, action}) return true;
        return false;
    }
};

}  // namespace vh::test

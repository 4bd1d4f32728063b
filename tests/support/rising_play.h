#pragma once
// The rise's fixture, for its rules (on a PlayTest) and its look (on a
// BoardTest): a game in play whose rows are the same on every run, and the
// positions its tests start from.

#include <gtest/gtest.h>

#include <vector>

#include "core/action.h"
#include "sim/headless_run.h"
#include "support/in_play.h"

namespace vh::test {

template <class Base>
class RisingOn : public Base {
protected:
    using Base::g;
    using Base::platform;
    using Base::board;
    using Base::playOnUntil;

    RisingOn() {
        g.rng.Seed(1);  // the rows the rise builds are the same on every run
        inPlay(g, platform);
    }
    // Space at (3, 9) the moment the rise slot has counted up to its delay:
    // the rise starts on its next tick and the swap's five frames end while
    // the board scrolls, so its link is found before the row shift.
    void linkFoundWhileTheBoardScrolls() {
        walkCursorTo(g, 3, 9);
        bool pressed = false;
        EXPECT_TRUE(sim::runUntil(g, [this] { return g.state().link.pending; }, 60000, [this, &pressed] {
            if (pressed || g.state().rise.count != g.state().rise.delay) return;
            g.act(Action::Swap);
            pressed = true;
        }));
        EXPECT_GT(g.state().rise.scrolled, 0) << "the link came while the board scrolled";
    }
    // The new row blinks: the board is laid out over it, its bottom row five
    // dips, a link on its own.
    void aNewRowThatLinks() {
        playOnUntil([this] { return g.state().timers.on(T_BLINK); });
        board({"vvvvv"});
    }
};

}  // namespace vh::test

#pragma once
// A game's life's fixture, for its rules (on a PlayTest) and its look (on a
// BoardTest): the window as its opening leaves it, the curtain's steps on
// the clock, and games played to a stop, a loss or the cap.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/action.h"
#include "core/scoring.h"
#include "sim/headless_run.h"
#include "support/in_play.h"
#include "support/link_at_cursor.h"

namespace vh::test {

template <class Base>
class GameLifeOn : public Base {
protected:
    using Base::g;
    using Base::platform;
    using Base::board;
    using Base::playUntil;

    GameLifeOn() {
        // As the window opening leaves the window.
        soundOn(g);
        platform.enabled = {{Menu::Start, true}, {Menu::Pause, false}, {Menu::Stop, false}};
        g.clockTo(50000);
    }

    // n curtain steps, each on the first pass at its time; nothing moves in
    // the 99 ms that follow a step.
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            g.runPass();
            const int rows = g.state().curtain.rows;
            const std::size_t heard = platform.sounds.size();
            g.clockTo(g.now() + 99);
            g.runPass();
            EXPECT_EQ(g.state().curtain.rows, rows) << "a curtain step within 100 ms of the last";
            EXPECT_EQ(platform.sounds.size(), heard);
            g.clockTo(g.now() + 1);
        }
    }

    void play() {
        g.menuCommand(Menu::Start);
        steps(10);
        ASSERT_EQ(g.state().phase, Phase::Playing);
    }
    // The pause item chosen as the player chooses it: 1 pauses, 0 resumes.
    void pause(int on) {
        if ((on == 1) != (g.state().phase == Phase::Paused)) g.menuCommand(Menu::Pause);
    }

    // Space at the cursor, played on to the swap's fifth frame, whose search
    // finds the link the swap has made.
    void swapIntoALink() { ASSERT_TRUE(test::swapIntoALink(g)); }
    // The board laid out from rows, with a piece in the top row, and the next
    // rise hurried with Enter: it pushes the piece over the top. The pass
    // that loses the game takes the first step of the closing curtain too,
    // below the board, where it shows nothing.
    template <class Rows>
    void loseToARise(const Rows& rows) {
        board(rows);
        g.act(Action::Hurry);
        ASSERT_TRUE(playUntil([this] { return g.state().phase != Phase::Playing; }, 10000));
        ASSERT_EQ(g.state().phase, Phase::Closing);
        ASSERT_EQ(g.state().endMode, EndMode::Lost);
    }
    // A peak alone, in the top row.
    void loseToARise() {
        loseToARise(std::array<const char*, ROWS>{"^....", ".....", ".....", ".....", ".....", ".....", ".....",
                                                  ".....", ".....", "....."});
    }
    // The cap played to: boards of fifty dips, each taken whole by the search
    // after a swap and its clear hurried with Enter, for 230 000 points and
    // the all-clear bonus; the forty-second passes the cap. Before each
    // board a rise, hurried with Enter too, comes in over the empty board, so
    // that none starts under a full one. Returns with the last board's link
    // to clear on the next tick of its slot.
    void oneTickFromTheCap() {
        static constexpr std::array<const char*, ROWS> kDips = {"vvvvv", "vvvvv", "vvvvv", "vvvvv", "vvvvv",
                                                                "vvvvv", "vvvvv", "vvvvv", "vvvvv", "vvvvv"};
        constexpr int kBoard = ORDINARY_RULES.linkPoints(5 * ROWS) + ORDINARY_RULES.allClearBonus;
        constexpr int kBoards = ORDINARY_RULES.scoreCap / kBoard + 1;
        for (int n = 1; n <= kBoards; ++n) {
            g.act(Action::Hurry);
            ASSERT_TRUE(playUntil([this] { return g.state().timers.on(T_RISE) && g.state().rise.count != g.state().rise.delay; }));
            board(kDips);
            g.act(Action::Swap);
            ASSERT_TRUE(playUntil([this] { return g.state().link.clearTick > 0; }));
            ASSERT_EQ(g.state().link.length, 5 * ROWS);
            g.act(Action::Hurry);  // the link clears on its next tick
            if (n == kBoards) break;
            ASSERT_TRUE(playUntil([this] { return !g.state().link.pending; }));
            ASSERT_EQ(g.state().score.total, n * kBoard);
        }
    }

};

}  // namespace vh::test

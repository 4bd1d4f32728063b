// A whole game against the virtual clock: the opening curtain, rows rising,
// a link made with the keys and scored, and the game lost to the rows, with
// the records at the end.

#include <gtest/gtest.h>

#include "render/board_oracle.h"
#include "sim/headless_run.h"
#include "sim/linking_player.h"
#include "support/in_play.h"

namespace vh::test {
namespace {

using sim::playTowardALink;
using sim::runUntil;

class WholeGame : public BoardTest {
protected:
    WholeGame() {
        soundOn(g);
        g.clockTo(100000);
        g.rng.Seed(2026);
        g.profile().records(1).store("400");
        g.profile().records(2).store("0");
        g.profile().records(3).store("0");
    }
    bool run(const std::function<bool()>& done, std::uint32_t limitMs, bool player = false) {
        return runUntil(g, done, limitMs, [&] {
            if (player && g.state().score.total == 0) playTowardALink(g);
        });
    }
};

TEST_F(WholeGame, RowsRiseALinkScoresAndTheRowsWinInTheEnd) {
    g.act(Action::Start);
    ASSERT_TRUE(run([&] { return g.inPlay(); }, 2000)) << "the opening curtain";
    // The first rise comes after 41 ticks of 120 ms, and the new row blinks.
    ASSERT_TRUE(run([&] { return g.state().timers.on(T_BLINK); }, 41 * 120 + 400));
    int pieces = 0;
    for (int c = 1; c <= COLS; ++c) pieces += isPiece(g.state().board(10, c)) ? 1 : 0;
    EXPECT_GT(pieces, 0);

    // The player walks to a swap that makes a link, and it clears.
    ASSERT_TRUE(run([&] { return g.state().score.total > 0; }, 10 * 60 * 1000, true)) << "no link made";
    EXPECT_GE(g.state().score.total, 500);
    EXPECT_EQ(g.state().panels.score, g.state().score.total) << "the panel shows the score";
    const int score = g.state().score.total, cleared = g.state().score.pieces, longest = g.state().score.longest;

    // Left alone, the rows reach the top.
    ASSERT_TRUE(run([&] { return g.state().phase == Phase::Closing; }, 10 * 60 * 1000)) << "the game never ended";
    ASSERT_TRUE(run([&] { return !g.inMainLoop(); }, 2000)) << "the closing curtain";
    EXPECT_EQ(g.profile().records(1).text(), std::to_string(score).append(10 - std::to_string(score).size(), ' '));
    EXPECT_EQ(g.profile().records(2).number(), cleared);
    EXPECT_EQ(g.profile().records(3).number(), longest);
    Surface bottom(125, 15);
    blit(bottom, 0, 0, 125, 15, view.screen, 0, 135, Rop::Copy);
    EXPECT_TRUE(sameImage(bottom, pic(pic::GAME_OVER_STRIP)));
    for (int s = 1; s <= SLOTS; ++s) EXPECT_FALSE(g.state().timers.on(s)) << "slot " << s;
}

}  // namespace
}  // namespace vh::test

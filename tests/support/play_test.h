#pragma once
// A game to play in a test of the rules: a session on a fake desk, on the
// virtual clock, whose painter has no pictures. What is shown, and when,
// can be counted; how it looks is the painter's tests' (render/board_oracle.h).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/game.h"
#include "render/virtual_screen.h"
#include "session/session.h"
#include "sim/headless_run.h"
#include "support/board_text.h"
#include "support/in_play.h"

namespace vh::test {

class PlayTest : public ::testing::Test {
protected:
    PlayTest() { setBoard(g, {}); }

    // The board laid out from rows (the bottom ones).
    template <class Rows = std::initializer_list<const char*>>
    void board(const Rows& rows) {
        setBoard(g, rows);
    }
    // Played on until done holds; false if it did not within limitMs of game time.
    bool playUntil(const std::function<bool()>& done, std::uint32_t limitMs = 60000) {
        return sim::runUntil(g, done, limitMs);
    }
    // Which slots are armed.
    std::vector<int> armed() const { return armedSlots(g); }
    // Played on until done holds, the game still playing then: a rise, a row being built.
    void playOnUntil(const std::function<bool()>& done) {
        EXPECT_TRUE(playUntil(done));
        EXPECT_EQ(g.state().phase, Phase::Playing);
    }

    VirtualDesk platform;
    Session session{platform, platform};
    Game& g = session.game;
    GameView& view = session.view;
};

}  // namespace vh::test

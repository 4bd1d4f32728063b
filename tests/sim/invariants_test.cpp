// The simulator's invariants hold on a game as it is, and each one catches
// a state that breaks it.

#include <gtest/gtest.h>

#include <functional>

#include "core/action.h"
#include "core/scoring.h"
#include "core/virtual_platform.h"
#include "sim/headless_run.h"
#include "sim/invariants.h"
#include "support/board_text.h"

namespace vh::sim {
namespace {

// A game at the start of play, then a link of five dips in row 10 made with
// Space from the cursor walked down to row 9, found by its search and
// blinking; nothing else is on the board.
class Invariants : public ::testing::Test {
protected:
    // The before look is taken at the start of play, ahead of the board being laid, so the rules
    // that compare two looks are measured from there.
    Invariants() {
        g.clockTo(1000);
        g.menuCommand(Menu::Start);
        EXPECT_TRUE(runUntil(g, [&] { return g.inPlay(); }, 2000));
        before = lookAt(g);
        test::setBoard(g, {"..v..", "vv.vv"});
        // The cursor is walked down one row at a time from wherever play left it, stopping at row
        // 9, so the swap works on rows 9 and 10. The fixture then waits for link.pending, which is
        // set once the search has found the link.
        for (int row = g.state().cursor.row; row < 9; ++row) g.act(Action::MoveDown);
        g.act(Action::Swap);
        EXPECT_TRUE(runUntil(g, [&] { return g.state().link.pending; }, 2000));
    }

    // The rules broken by the state after `change`, looked at from `before`.
    std::vector<std::string> brokenBy(const std::function<void(Look&)>& change) {
        // A fresh look is taken on each call, so every case breaks only its own copy and g stays
        // as the fixture left it.
        Look now = lookAt(g);
        change(now);
        return brokenInvariants(before, now);
    }

    VirtualPlatform platform;
    Game g{platform};
    Look before;
};

TEST_F(Invariants, HoldOnAGameAsItIs) {
    // The laid board and the swap give exactly one link of five, and an unchanged look breaks no
    // rule.
    EXPECT_EQ(g.state().link.length, 5);
    EXPECT_EQ(brokenBy([](Look&) {}), std::vector<std::string>{});
}

struct Case {
    const char* rule;
    std::function<void(Look&)> breakIt;
};

TEST_F(Invariants, EachCatchesItsFault) {
    // Each change must break exactly one rule, and the message must start with that rule's name.
    // For example, 600 points for 5 pieces is not a sum of link points, and a peak put where the
    // link holds a dip breaks only the link rule.
    const Case cases[] = {
        {"codes in range", [](Look& l) { GameState& s = l.state; s.board(4, 2) = 4; }},
        {"codes in range", [](Look& l) { GameState& s = l.state; s.floating(10, 1) = 1; }},
        {"row 0 empty while playing", [](Look& l) { GameState& s = l.state; s.board(0, 3) = PIECE_PEAK; }},
        {"cursor inside the board", [](Look& l) { GameState& s = l.state; s.cursor.row = 10; }},
        {"link only on pieces of the board", [](Look& l) { GameState& s = l.state; s.board(10, 4) = PIECE_PEAK; }},
        {"ends exactly where the link is", [](Look& l) { GameState& s = l.state; s.link.ends(2, 10, 5) = 0; }},
        {"ends exactly where the link is", [](Look& l) { GameState& s = l.state; s.link.ends(1, 3, 3) = 303; }},
        {"floating pieces only over linked cells", [](Look& l) { GameState& s = l.state; s.floating(9, 1) = PIECE_BACK; }},
        {"score within the cap and a sum of points", [](Look& l) { GameState& s = l.state; s.score.total = 600; s.score.pieces = 5; }},
        {"score within the cap and a sum of points", [](Look& l) { GameState& s = l.state; s.score.total = ORDINARY_RULES.scoreCap + 100; }},
        {"records from one game", [](Look& l) { storeRecords(l.profile.records, 500, 5, 6); }},
        {"slots of the phase", [](Look& l) { GameState& s = l.state; s.timers.on(T_SCROLL) = true; }},
        {"slots of the phase", [](Look& l) { GameState& s = l.state; s.timers.on(T_CLEAR) = false; }},
        {"slots of the phase", [](Look& l) { GameState& s = l.state; s.swap.active = true; }},
    };
    for (const Case& c : cases) {
        const auto broken = brokenBy(c.breakIt);
        // ASSERT rather than EXPECT, so the next line never calls front() on an empty list. When
        // the count is wrong, the first message found is shown.
        ASSERT_EQ(broken.size(), 1u) << c.rule << (broken.empty() ? "" : ": " + broken.front());
        EXPECT_TRUE(broken.front().starts_with(c.rule)) << broken.front();
    }
}

// Five pieces cleared from a board holding nothing else may score the link's points plus the
// all-clear bonus, and that score breaks nothing.
TEST_F(Invariants, ALinkScoresItsPointsAndTheBonus) {
    Look cleared = lookAt(g);
    cleared.state.score.total = ORDINARY_RULES.linkPoints(5) + ORDINARY_RULES.allClearBonus;
    cleared.state.score.pieces = 5;
    EXPECT_EQ(brokenInvariants(before, cleared), std::vector<std::string>{});
}

// After the closing curtain has run and the main loop has ended, a look compared with itself
// breaks nothing. Turning T_CURTAIN on again breaks only the phase rule, under its no-game-running
// message.
TEST_F(Invariants, NoSlotAfterTheClosingCurtain) {
    g.menuCommand(Menu::Stop);
    ASSERT_TRUE(runUntil(g, [&] { return !g.inMainLoop(); }, 2000));
    Look after = lookAt(g);
    EXPECT_EQ(brokenInvariants(after, after), std::vector<std::string>{});
    after.state.timers.on(T_CURTAIN) = true;
    const auto broken = brokenInvariants(after, after);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_TRUE(broken.front().starts_with("slots of the phase: no game running")) << broken.front();
}

}  // namespace
}  // namespace vh::sim

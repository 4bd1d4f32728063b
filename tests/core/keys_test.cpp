// The player's actions against a virtual clock: what each does to the cursor
// and the board, and when it is refused without a frame.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/keys_play.h"
#include "support/play_test.h"

namespace vh::test {
namespace {

using Sound = VirtualPlatform::Sound;
using Keys = KeysOn<PlayTest>;

struct Refusal {
    const char* name;
    std::function<void(Keys&, Game&)> setUp;
    Action action;
    Held held;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class KeyRefusals : public Keys, public ::testing::WithParamInterface<Refusal> {};

// The carry floats the diagonal over the linked dip below it. Over a link a
// swap is taken up to its first frame, so only the carry itself refuses
// what comes next.
void carryingOverALink(Keys& t, Game& g) {
    t.board(LinkAtCursor(3, 5, 5).rows());
    t.swapIntoALink();
    g.act(Action::SwapFollowUp, Held::FollowKey);
    ASSERT_TRUE(g.state().timers.on(T_CARRY));
    ASSERT_EQ(g.state().swap.frame, 0);
}

TEST_P(KeyRefusals, ChangeNothingAndDrawNoFrame) {
    const Refusal& k = GetParam();
    board({"..../", "\\...."});
    k.setUp(*this, g);
    // Only what the refused key itself brings counts.
    platform.shown.clear();
    platform.sounds.clear();
    const std::vector<int> before = cursor();
    const std::string cells = boardText(g.state().board);
    g.act(k.action, k.held);
    EXPECT_EQ(cursor(), before);
    EXPECT_EQ(boardText(g.state().board), cells);
    EXPECT_EQ(frames(), 0);
    EXPECT_TRUE(platform.sounds.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRefusals,
    ::testing::Values(
        Refusal{"NotPlaying", [](Keys& t, Game&) { t.stoppedAndIdle(); }, Action::Swap, Held::Nothing},
        Refusal{"Ending", [](Keys&, Game& g) { g.menuCommand(Menu::Stop); }, Action::MoveLeft, Held::Nothing},
        Refusal{"Paused", [](Keys&, Game& g) { g.menuCommand(Menu::Pause); }, Action::MoveUp, Held::Nothing},
        Refusal{"LeftAtColumn1", [](Keys&, Game& g) { walkCursorTo(g, 1, 5); }, Action::MoveLeft, Held::Nothing},
        Refusal{"RightAtColumn5", [](Keys&, Game& g) { walkCursorTo(g, 5, 5); }, Action::MoveRight, Held::FollowKey},
        Refusal{"UpAtRow1", [](Keys&, Game& g) { walkCursorTo(g, 3, 1); }, Action::MoveUp, Held::Nothing},
        Refusal{"DownAtRow9", [](Keys&, Game& g) { walkCursorTo(g, 3, 9); }, Action::MoveDown, Held::Nothing},
        Refusal{"DownAtRow8WhileARowIsBuilt",
                [](Keys& t, Game& g) {
                    t.playOnUntil([&g] { return g.state().rise.buildLeft > 0; });
                    walkCursorTo(g, 3, 8);
                },
                Action::MoveDown, Held::Nothing},
        // While a swap that follows runs, neither another one nor a move
        // given with the follow key is taken.
        Refusal{"ShiftUpWhileCarrying", carryingOverALink, Action::SwapFollowUp, Held::FollowKey},
        Refusal{"ASidewaysMoveWithTheFollowKeyWhileCarrying", carryingOverALink, Action::MoveLeft, Held::FollowKey},
        Refusal{"ShiftDownAtRow1DuringARise",
                [](Keys& t, Game& g) {
                    walkCursorTo(g, 3, 1);
                    t.playOnUntil([&g] { return g.state().rise.active; });
                },
                Action::SwapFollowDown, Held::FollowKey},
        Refusal{"SpaceWhileASwapRuns",
                [](Keys&, Game& g) {
                    walkCursorTo(g, 3, 7);
                    g.act(Action::Swap);
                    walkCursorTo(g, 3, 5);
                },
                Action::Swap, Held::Nothing},
        Refusal{"SpaceOnALinkWhileASwapAnimates",
                [](Keys& t, Game& g) {
                    t.board(LinkAtCursor(3, 5, 5).rows());
                    t.swapIntoALink();
                    g.act(Action::Swap);
                    t.playOnUntil([&g] { return g.state().swap.frame == 2; });
                },
                Action::Swap, Held::Nothing},
        Refusal{"EnterDrawsNothing", [](Keys&, Game&) {}, Action::Hurry, Held::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keys, EnterHurriesTheClearTheRowBlinkAndTheNextRise) {
    // Refused while a swap animates in the top row.
    walkCursorTo(g, 3, 1);
    g.act(Action::Swap);
    ASSERT_NE(g.state().rise.count, g.state().rise.delay);
    const int count = g.state().rise.count;
    g.act(Action::Hurry);
    EXPECT_EQ(g.state().rise.count, count);

    // Nothing blinking: only the rise is hurried.
    playOnUntil([this] { return !g.state().swap.active; });
    ASSERT_NE(g.state().rise.count, g.state().rise.delay);
    g.act(Action::Hurry);
    EXPECT_EQ(g.state().rise.count, g.state().rise.delay);
    EXPECT_EQ(g.state().link.clearTick, 0);
    EXPECT_EQ(g.state().rise.blinkFrame, 0);

    // Refused while the board scrolls: the rise has just counted from 0.
    playOnUntil([this] { return g.state().rise.scrolling; });
    ASSERT_EQ(g.state().rise.count, 0);
    g.act(Action::Hurry);
    EXPECT_EQ(g.state().rise.count, 0);

    // A link made while the new row blinks: the link clears on its next tick,
    // the row's blink ends, the next rise starts on the next tick of its own.
    playOnUntil([this] { return g.state().timers.on(T_BLINK); });
    walkCursorTo(g, 3, 5);
    board(LinkAtCursor(3, 5, 5).rows());
    swapIntoALink();
    playOnUntil([this] { return g.state().link.clearTick > 0; });
    ASSERT_TRUE(g.state().timers.on(T_BLINK));
    ASSERT_LE(g.state().rise.blinkFrame, 27);
    ASSERT_EQ(g.state().rise.count, 0);
    g.act(Action::Hurry, Held::FollowKey);
    EXPECT_EQ(g.state().link.clearTick, 150);
    EXPECT_EQ(g.state().rise.blinkFrame, 28);
    EXPECT_EQ(g.state().rise.count, g.state().rise.delay);
}

TEST_F(Keys, TwoLinkedCellsWithNothingFloatingChangeNothingButAnimate) {
    // Space trades the peak and the dip in column 3: row 5 of dips and row 6
    // of peaks, two chains found in one search, each cell under the cursor.
    board({"vv^vv", "^^v^^", ".....", ".....", ".....", "....."});
    swapIntoALink();
    ASSERT_EQ(g.state().link.length, 10);
    const std::string cells = boardText(g.state().board);
    g.act(Action::Swap);
    EXPECT_EQ(boardText(g.state().board), cells);
    EXPECT_EQ(g.state().floating(6, 3) + g.state().floating(7, 3), 0);
    EXPECT_TRUE(g.state().timers.on(T_SWAP));
}

TEST_F(Keys, ALinkSwapIsTakenBeforeTheFirstFrameButNotDuringTheAnimation) {
    // Space in column 1 makes the dips of row 6 a link; a loose back
    // diagonal stands above the dip in column 3.
    board({"v.\\..", ".vvvv", ".....", ".....", ".....", "....."});
    walkCursorTo(g, 1, 5);
    swapIntoALink();
    walkCursorTo(g, 3, 5);
    g.act(Action::Swap);  // the diagonal floats over the link
    ASSERT_EQ(g.state().floating(6, 3), PIECE_BACK);
    g.act(Action::Swap);  // accepted: no frame drawn yet, it comes back
    EXPECT_EQ(g.state().floating(6, 3), CELL_NONE);
    EXPECT_EQ(g.state().board(5, 3), PIECE_BACK);
    playOnUntil([this] { return g.state().swap.frame == 1; });
    g.act(Action::Swap);  // refused during the animation
    EXPECT_EQ(g.state().floating(6, 3), CELL_NONE);
    EXPECT_EQ(g.state().board(5, 3), PIECE_BACK);
}

TEST_F(Keys, TheBottomCellSwappedLeavesTheRowBlink) {
    playOnUntil([this] { return g.state().timers.on(T_BLINK); });  // a new row has come in and blinks
    walkCursorTo(g, 2, 9);
    g.act(Action::Swap);
    EXPECT_EQ((std::vector<int>{g.state().rise.blinkMask(1), g.state().rise.blinkMask(2), g.state().rise.blinkMask(3)}),
              (std::vector<int>{1, 0, 1}));
}

// Shift+Up pressed while a Space swap still animates is refused; it leaves
// nothing behind that would refuse the next one.
TEST_F(Keys, AShiftSwapRefusedDuringAnotherSwapDoesNotBlockTheNextOne) {
    board({"..\\..", ".....", ".....", ".....", "....."});  // a back diagonal at (6, 3)
    g.act(Action::Swap);
    g.act(Action::SwapFollowUp, Held::FollowKey);  // refused: the swap is still animating
    EXPECT_FALSE(g.state().swap.carrying);
    EXPECT_FALSE(g.state().timers.on(T_CARRY));
    animate();
    EXPECT_EQ(g.state().board(5, 3), PIECE_BACK);
    g.act(Action::SwapFollowUp, Held::FollowKey);
    EXPECT_TRUE(g.state().timers.on(T_CARRY)) << "Shift+Up works again";
    animate();
    EXPECT_EQ(g.state().board(6, 3), PIECE_BACK);
    EXPECT_EQ(g.state().cursor.row, 4);
}

struct Carry {
    const char* name;
    Action action;
    int row;
    bool rising;
    int rowAfter;
};

void PrintTo(const Carry& c, std::ostream* os) { *os << c.name; }

class Carrying : public Keys, public ::testing::WithParamInterface<Carry> {};

TEST_P(Carrying, TheCursorFollowsTheMovedCell) {
    const Carry& k = GetParam();
    walkCursorTo(g, 3, k.row);
    std::vector<const char*> rows(static_cast<std::size_t>(ROWS - k.row + 1), ".....");
    rows.front() = "..\\..";  // a back diagonal in the cursor's upper cell
    board(rows);
    if (k.rising) playOnUntil([this] { return g.state().rise.active; });
    g.act(k.action, Held::FollowKey);
    EXPECT_TRUE(g.state().swap.carrying);
    EXPECT_TRUE(g.state().timers.on(T_CARRY));
    EXPECT_FALSE(g.state().timers.on(T_SWAP));
    g.act(k.action, Held::FollowKey);  // refused while carrying
    EXPECT_EQ(g.state().board(k.row + 1, 3), PIECE_BACK);
    animate();
    EXPECT_EQ(g.state().cursor.row, k.rowAfter);
    EXPECT_FALSE(g.state().swap.carrying);
    EXPECT_FALSE(g.state().timers.on(T_CARRY));
}

INSTANTIATE_TEST_SUITE_P(Cases, Carrying,
                         ::testing::Values(Carry{"Up", Action::SwapFollowUp, 5, false, 4}, Carry{"Down", Action::SwapFollowDown, 5, false, 6},
                                           Carry{"UpFromRow2", Action::SwapFollowUp, 2, false, 1},
                                           Carry{"UpFromRow2DuringARise", Action::SwapFollowUp, 2, true, 2},
                                           Carry{"DownAtRow9Stays", Action::SwapFollowDown, 9, false, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test

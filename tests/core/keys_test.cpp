// The player's actions on the real pictures and a virtual clock: what each
// does to the cursor and the board, when it is refused without a frame, and
// what the player sees once a swap has played its five frames.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/board_place.h"
#include "render/board_oracle.h"
#include "support/in_play.h"
#include "support/link_at_cursor.h"
#include "support/board_text.h"

namespace vh::test {
namespace {

using Sound = VirtualPlatform::Sound;
const Sound kMove{"WAVE/MOVE.WAV", SoundAction::Play};
const Sound kChange{"WAVE/CHANGE.WAV", SoundAction::Play};

class Keys : public BoardTest {
protected:
    Keys() {
        soundOn(g);
        inPlay(g, platform);
    }

public:
    // Stopped from the menu, the closing curtain run to its end: idle.
    void stoppedAndIdle() {
        g.menuCommand(Menu::Stop);
        sim::runUntil(g, [this] { return !g.inMainLoop(); }, 10000);
    }
    // The table cases set up their positions from outside the fixture.
    using BoardTest::board;
    using BoardTest::playOnUntil;
    // Space at the cursor, played on to the swap's fifth frame, whose search
    // finds the link the swap has made; its blink has not ticked yet.
    void swapIntoALink() { EXPECT_TRUE(test::swapIntoALink(g)); }

protected:
    int frames() const {
        int n = 0;
        for (const Surface* s : platform.shown) n += s == &view.screen ? 1 : 0;
        return n;
    }
    std::vector<int> cursor() const { return {g.state().cursor.col, g.state().cursor.row, cursorPlace(g.state()).x, cursorPlace(g.state()).y}; }
    // The five frames of the running swap, each its slot firing. Fired here
    // rather than on the clock, so that no other slot (a scroll, a link's
    // blink) draws or moves in between.
    void animate() {
        const int slot = g.state().timers.on(T_CARRY) ? T_CARRY : T_SWAP;
        for (int i = 0; i < 5; ++i) g.fireSlot(slot);
    }
    // The fifth frame of a swap at the cursor: the two cells blanked under
    // the tint, and each value's line laid flat into its cell (none for a
    // linked cell with nothing floating over it).
    Surface lastSwapFrame(Code upper, Code lower) const {
        Surface e = boardWithCursor();
        const BoardPlace at = cursorPlace(g.state());
        for (int i = 0; i < 2; ++i) put(e, pic(CELL_EMPTY), at.x, at.y + 15 * i);
        andWith(e, pic(0), at.x, at.y, 25, 30);
        if (upper != CELL_NONE) lifted(e, upper, at.x, at.y);
        if (lower != CELL_NONE) lifted(e, lower, at.x, at.y + 15);
        return e;
    }
    // The board as board holds it, with the cursor's tint. While the board
    // scrolls up, its cells are drawn as high as it has gone, and the rows
    // below them show the top of the incoming strip.
    Surface boardWithCursor() const {
        Surface e(125, 150);
        const int up = scrollY(g.state());
        for (int r = 1; r <= ROWS; ++r)
            for (int c = 1; c <= COLS; ++c) put(e, pic(g.state().board(r, c)), (c - 1) * 25, (r - 1) * 15 - up);
        if (up > 0) put(e, pic(pic::INCOMING_STRIP), 0, 150 - up);
        andWith(e, pic(0), cursorPlace(g.state()).x, cursorPlace(g.state()).y, 25, 30);
        return e;
    }
};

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
    const Surface screen = view.screen;
    g.act(k.action, k.held);
    EXPECT_EQ(cursor(), before);
    EXPECT_EQ(boardText(g.state().board), cells);
    EXPECT_EQ(frames(), 0);
    EXPECT_TRUE(sameImage(view.screen, screen));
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

struct Move {
    const char* name;
    std::function<void(Keys&, Game&)> setUp;  // from the start: the cursor on (3, 5)
    Action action;
    std::vector<int> after;  // column, row, x, y
    bool sound;
};

void PrintTo(const Move& c, std::ostream* os) { *os << c.name; }

class CursorMoves : public Keys, public ::testing::WithParamInterface<Move> {};

TEST_P(CursorMoves, MoveTheCursorAndDrawIt) {
    const Move& m = GetParam();
    m.setUp(*this, g);
    // Only what the key itself brings counts.
    platform.sounds.clear();
    platform.shown.clear();
    g.act(m.action);
    EXPECT_EQ(cursor(), m.after);
    EXPECT_EQ(platform.sounds, m.sound ? std::vector<Sound>{kMove} : std::vector<Sound>{});
    ASSERT_EQ(frames(), 1);
    EXPECT_TRUE(sameImage(view.screen, boardWithCursor()));
}

// The cursor walked to (col, row) with the arrows.
std::function<void(Keys&, Game&)> walkedTo(int col, int row) {
    return [col, row](Keys&, Game& g) { walkCursorTo(g, col, row); };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CursorMoves,
    ::testing::Values(Move{"Left", walkedTo(3, 5), Action::MoveLeft, {2, 5, 25, 60}, true},
                      Move{"Right", walkedTo(4, 5), Action::MoveRight, {5, 5, 100, 60}, true},
                      Move{"Up", walkedTo(3, 5), Action::MoveUp, {3, 4, 50, 45}, true},
                      Move{"UpToRow1", walkedTo(3, 2), Action::MoveUp, {3, 1, 50, 0}, true},
                      Move{"UpFromRow2DuringARiseStays",
                           [](Keys& t, Game& g) {
                               walkCursorTo(g, 3, 2);
                               t.playOnUntil([&g] { return g.state().rise.active; });
                           },
                           Action::MoveUp, {3, 2, 50, 15}, false},
                      Move{"Down", walkedTo(3, 5), Action::MoveDown, {3, 6, 50, 75}, true},
                      Move{"DownToRow9", walkedTo(3, 8), Action::MoveDown, {3, 9, 50, 120}, true},
                      // The top-row cursor did not scroll; below it, it does.
                      Move{"DownFromRow1WhileScrolling",
                           [](Keys& t, Game& g) {
                               walkCursorTo(g, 3, 1);
                               t.playOnUntil([&g] { return g.state().rise.scrolled == 2; });
                           },
                           Action::MoveDown, {3, 2, 50, 9}, true},
                      Move{"SilentUnderTheJingle",
                           [](Keys& t, Game&) {
                               t.board(LinkAtCursor(3, 5, 5).rows());
                               t.swapIntoALink();
                           },
                           Action::MoveLeft, {2, 5, 25, 60}, false}),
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

TEST_F(Keys, SwappingAPieceWithAnEmptyCellMovesThePiece) {
    board({"..\\..", ".....", ".....", ".....", ".....", "....."});  // a piece at (5, 3)
    g.act(Action::Swap);
    EXPECT_EQ(platform.sounds, std::vector<Sound>{kChange});
    EXPECT_EQ(g.state().board(5, 3), CELL_EMPTY);
    EXPECT_EQ(g.state().board(6, 3), PIECE_BACK);
    EXPECT_EQ((std::vector<int>{g.state().swap.active, g.state().swap.col, g.state().swap.row, swapPlace(g.state()).x, swapPlace(g.state()).y}),
              (std::vector<int>{1, 3, 5, 50, 60}));
    EXPECT_TRUE(g.state().timers.on(T_SWAP));
    animate();
    EXPECT_EQ((std::vector<int>{g.state().swap.active, g.state().swap.frame, g.state().timers.on(T_SWAP)}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(frames(), 6);
    EXPECT_TRUE(sameImage(view.screen, lastSwapFrame(CELL_EMPTY, PIECE_BACK)));
    // The background layer holds the new cells, so later frames show them.
    g.view().frame(Frame::Move);
    EXPECT_TRUE(sameImage(view.screen, boardWithCursor()));
}

TEST_F(Keys, SwappingTwoEmptyCellsStillAnimatesAndSearches) {
    const std::uint64_t searches = g.linkSearches();
    g.act(Action::Swap);
    EXPECT_TRUE(g.state().timers.on(T_SWAP));
    animate();
    EXPECT_EQ(frames(), 6);
    EXPECT_EQ(g.linkSearches(), searches + 1) << "the search ran after the fifth frame";
    EXPECT_TRUE(sameImage(view.screen, lastSwapFrame(CELL_EMPTY, CELL_EMPTY)));
}

TEST_F(Keys, APieceSwappedOntoABlinkingCellFloatsAndComesBack) {
    // Space in column 1 makes the dips of row 6 a link; a rising diagonal
    // stands above the dip in column 3.
    board({"v./..", ".vvvv", ".....", ".....", ".....", "....."});
    walkCursorTo(g, 1, 5);
    swapIntoALink();
    ASSERT_EQ(g.state().link.length, 5);
    walkCursorTo(g, 3, 5);
    platform.sounds.clear();
    g.act(Action::Swap);
    EXPECT_EQ(g.state().board(5, 3), CELL_EMPTY);
    EXPECT_EQ(g.state().board(6, 3), PIECE_DIP) << "a link cell keeps its piece";
    EXPECT_EQ(g.state().floating(6, 3), PIECE_SLASH);
    EXPECT_EQ(g.state().floating(5, 3), CELL_NONE);
    EXPECT_TRUE(platform.sounds.empty()) << "the jingle sounds";
    animate();
    // The last frame: the floating piece sits flat in the link's cell.
    EXPECT_TRUE(sameImage(view.screen, lastSwapFrame(CELL_EMPTY, PIECE_SLASH)));
    g.view().frame(Frame::Move);
    Surface lifting = boardWithCursor();  // from then on it floats, lifted, in its brackets
    lifted(lifting, PIECE_SLASH, 50 - 3, 75 - 3);
    brackets(lifting, 50 - 3, 75 - 3);
    EXPECT_TRUE(sameImage(view.screen, lifting));

    g.act(Action::Swap);
    EXPECT_EQ(g.state().board(5, 3), PIECE_SLASH);
    EXPECT_EQ(g.state().floating(6, 3), CELL_NONE) << "an empty value leaves nothing floating";
    animate();
    EXPECT_TRUE(sameImage(view.screen, lastSwapFrame(PIECE_SLASH, CELL_NONE)));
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

INSTANTIATE_TEST_SUITE_P(Cases, Carrying,
                         ::testing::Values(Carry{"Up", Action::SwapFollowUp, 5, false, 4}, Carry{"Down", Action::SwapFollowDown, 5, false, 6},
                                           Carry{"UpFromRow2", Action::SwapFollowUp, 2, false, 1},
                                           Carry{"UpFromRow2DuringARise", Action::SwapFollowUp, 2, true, 2},
                                           Carry{"DownAtRow9Stays", Action::SwapFollowDown, 9, false, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test

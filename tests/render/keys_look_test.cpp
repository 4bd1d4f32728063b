// What the player sees of the actions, on the real pictures: the cursor
// drawn where a move takes it, and the five frames of a swap.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/board_oracle.h"
#include "support/keys_play.h"

namespace vh::test {
namespace {

using Sound = VirtualPlatform::Sound;
const Sound kMove{"WAVE/MOVE.WAV", SoundAction::Play};
const Sound kChange{"WAVE/CHANGE.WAV", SoundAction::Play};
using KeysLook = KeysOn<BoardTest>;

struct Move {
    const char* name;
    std::function<void(KeysLook&, Game&)> setUp;  // from the start: the cursor on (3, 5)
    Action action;
    std::vector<int> after;  // column, row, x, y
    bool sound;
};

void PrintTo(const Move& c, std::ostream* os) { *os << c.name; }

class CursorMoves : public KeysLook, public ::testing::WithParamInterface<Move> {};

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
std::function<void(KeysLook&, Game&)> walkedTo(int col, int row) {
    return [col, row](KeysLook&, Game& g) { walkCursorTo(g, col, row); };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CursorMoves,
    ::testing::Values(Move{"Left", walkedTo(3, 5), Action::MoveLeft, {2, 5, 25, 60}, true},
                      Move{"Right", walkedTo(4, 5), Action::MoveRight, {5, 5, 100, 60}, true},
                      Move{"Up", walkedTo(3, 5), Action::MoveUp, {3, 4, 50, 45}, true},
                      Move{"UpToRow1", walkedTo(3, 2), Action::MoveUp, {3, 1, 50, 0}, true},
                      Move{"UpFromRow2DuringARiseStays",
                           [](KeysLook& t, Game& g) {
                               walkCursorTo(g, 3, 2);
                               t.playOnUntil([&g] { return g.state().rise.active; });
                           },
                           Action::MoveUp, {3, 2, 50, 15}, false},
                      Move{"Down", walkedTo(3, 5), Action::MoveDown, {3, 6, 50, 75}, true},
                      Move{"DownToRow9", walkedTo(3, 8), Action::MoveDown, {3, 9, 50, 120}, true},
                      // The top-row cursor did not scroll; below it, it does.
                      Move{"DownFromRow1WhileScrolling",
                           [](KeysLook& t, Game& g) {
                               walkCursorTo(g, 3, 1);
                               t.playOnUntil([&g] { return g.state().rise.scrolled == 2; });
                           },
                           Action::MoveDown, {3, 2, 50, 9}, true},
                      Move{"SilentUnderTheJingle",
                           [](KeysLook& t, Game&) {
                               t.board(LinkAtCursor(3, 5, 5).rows());
                               t.swapIntoALink();
                           },
                           Action::MoveLeft, {2, 5, 25, 60}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysLook, SwappingAPieceWithAnEmptyCellMovesThePiece) {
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
    view.frame(Frame::Move);
    EXPECT_TRUE(sameImage(view.screen, boardWithCursor()));
}

TEST_F(KeysLook, SwappingTwoEmptyCellsStillAnimatesAndSearches) {
    const std::uint64_t searches = g.linkSearches();
    g.act(Action::Swap);
    EXPECT_TRUE(g.state().timers.on(T_SWAP));
    animate();
    EXPECT_EQ(frames(), 6);
    EXPECT_EQ(g.linkSearches(), searches + 1) << "the search ran after the fifth frame";
    EXPECT_TRUE(sameImage(view.screen, lastSwapFrame(CELL_EMPTY, CELL_EMPTY)));
}

TEST_F(KeysLook, APieceSwappedOntoABlinkingCellFloatsAndComesBack) {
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
    view.frame(Frame::Move);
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

}  // namespace
}  // namespace vh::test

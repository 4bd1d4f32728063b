/*
 * Checks the plain containers behind the game state. A default GameState and Profile hold zeros
 * and an unset sound switch. Each grid answers within its own index range: board rows 0 to 10 and
 * columns 1 to 5, timer slots 1 to SLOTS, and link end planes 1 and 2. Debug builds stop on
 * indices outside them. It also pins the corner ids at the board's edges, and how FixedText stores
 * text left-aligned at a fixed width and reads it back as a number.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/game_state.h"
#include "core/profile.h"

namespace vh {
namespace {

TEST(GameState, EverythingStartsAtZero) {
    const GameState gs;
    // Row 0 is a real board row, so this loop starts at 0 while columns start at 1.
    for (int r = 0; r <= 10; ++r)
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(gs.board(r, c), 0);
    for (int s = 1; s <= SLOTS; ++s) {
        EXPECT_FALSE(gs.timers.on(s));
        EXPECT_EQ(gs.timers.last(s), 0u);
    }
    EXPECT_EQ(gs.link.ends(2, 10, 5), 0);
    EXPECT_EQ(gs.rise.delay, 0);
    // A profile starts empty too: no records, the sound switch off.
    const Profile profile;
    for (int i = 1; i <= 3; ++i)
        for (char ch : profile.records(i).chars) EXPECT_EQ(ch, '\0');
    EXPECT_FALSE(profile.soundOn());
    EXPECT_EQ(gs.cursor.row, 0);
}

TEST(GameState, ArraysKeepTheirOwnIndexRanges) {
    GameState gs;
    // Row 0 and cell (10, 5) are the two extremes of the board's range, written here to show both
    // are real cells.
    gs.board(0, 1) = PIECE_DIP;
    gs.board(10, 5) = PIECE_PEAK;
    gs.link.ends(1, 1, 1) = 101;
    gs.link.ends(2, 10, 5) = 611;
    gs.timers.on(T_CURTAIN) = true;
    EXPECT_EQ(gs.board(0, 1), PIECE_DIP);
    EXPECT_EQ(gs.board(10, 5), PIECE_PEAK);
    EXPECT_EQ(gs.board(1, 1), 0) << "row 0 and row 1 are different cells";
    EXPECT_EQ(gs.link.ends(1, 1, 1), 101);
    EXPECT_EQ(gs.link.ends(2, 1, 1), 0) << "the two ends are different planes";
    EXPECT_EQ(gs.link.ends(2, 10, 5), 611);
    EXPECT_TRUE(gs.timers.on(T_CURTAIN));
    EXPECT_FALSE(gs.timers.on(T_CARRY));
}

#ifndef NDEBUG
// Only when NDEBUG is undefined do these indices abort. Each message names the index that failed:
// row, column, slot index or end plane.
TEST(GameStateDeathTest, IndicesOutsideTheRangeAreCaughtInDebugBuilds) {
    GameState gs;
    EXPECT_DEATH(gs.board(11, 1) = 1, "row outside");
    EXPECT_DEATH(gs.link.cells(0, 1) = 1, "row outside");
    EXPECT_DEATH(gs.board(1, 6) = 1, "column outside");
    EXPECT_DEATH(gs.timers.on(0) = true, "index outside");
    EXPECT_DEATH(gs.link.ends(3, 1, 1) = 1, "end outside");
}
#endif

TEST(CornerLattice, IdsOfTheBoardsCornersAndEdges) {
    EXPECT_EQ(topLeft(1, 1), 101);
    EXPECT_EQ(bottomRight(10, 5), 611);
    EXPECT_EQ(bottomLeft(10, 1), 111);
    EXPECT_EQ(topRight(1, 5), 601);
    for (int r = 1; r <= 10; ++r) {
        EXPECT_TRUE(onLeftEdge(topLeft(r, 1)) && onLeftEdge(bottomLeft(r, 1)));
        EXPECT_TRUE(onRightEdge(topRight(r, 5)) && onRightEdge(bottomRight(r, 5)));
        // A top-right corner in column 1 and a top-left corner in column 5 lie inside the board,
        // so neither is on an edge.
        EXPECT_FALSE(onLeftEdge(topRight(r, 1)) || onRightEdge(topLeft(r, 5)));
    }
}

TEST(FixedText, StoresLeftAlignedPaddedOrCut) {
    struct Case {
        const char* stored;
        const char* chars;  // all ten characters
        long long number;
    };
    // The third case stores eleven characters, so the eleventh is cut and the number read is
    // 1234567890.
    const Case cases[] = {
        {"9999900", "9999900   ", 9999900},
        {"0", "0         ", 0},
        {"12345678901", "1234567890", 1234567890},
    };
    for (const Case& c : cases) {
        FixedText<10> f;
        f.store(c.stored);
        EXPECT_EQ(std::string(f.chars.data(), 10), c.chars);
        EXPECT_EQ(f.number(), c.number);
    }
    FixedText<2> flag;
    flag.store("1");
    EXPECT_EQ(flag.text(), "1 ");
}

TEST(FixedText, ReadsAsANumberUpToTheFirstNul) {
    FixedText<10> f;
    // Nine bytes put a NUL after " 42". What follows it is ignored, and the leading space still
    // reads as 42.
    std::memcpy(f.chars.data(), " 42\0" "77777", 9);
    EXPECT_EQ(f.text(), " 42");
    EXPECT_EQ(f.number(), 42);
    f.store("");
    // Storing an empty string pads all ten characters with spaces.
    EXPECT_EQ(f.number(), std::nullopt) << "spaces only are not a number";
    f.store("12a");
    EXPECT_EQ(f.number(), std::nullopt);
}

}  // namespace
}  // namespace vh

// A game's life on a virtual clock: what a start resets and what it carries
// over, a link that does not outlive its game, and the records at the end.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "support/game_life_play.h"
#include "support/play_test.h"

namespace vh::test {
namespace {

using GameLife = GameLifeOn<PlayTest>;

// Each way a game can be left behind, then a start: the play is reset
// whatever the last game left; the pace's count carries over.
TEST_F(GameLife, StartGameResetsThePlayAndKeepsWhatCarriesOver) {
    struct Left {
        const char* name;
        std::function<void()> play;  // from the opening curtain of the last start, or from none
    };
    const std::vector<Left> games = {
        {"no game yet", [] {}},
        {"stopped while a carried swap floats a piece over a blinking link, five clears in",
         [&] {
             steps(10);
             for (int n = 1; n <= 5; ++n) {
                 board(LinkAtCursor(3, 5, 5).rows());
                 swapIntoALink();
                 ASSERT_TRUE(playUntil([&] { return !g.state().link.pending; }));
             }
             ASSERT_EQ(g.state().rise.delay, 32) << "five links of five: the pace has quickened";
             board(LinkAtCursor(3, 5, 5).rows());
             swapIntoALink();
             g.act(Action::SwapFollowUp, Held::FollowKey);
             ASSERT_TRUE(playUntil([&] { return g.state().swap.frame == 2; }));
             ASSERT_TRUE(g.state().swap.carrying && g.state().link.clearTick > 0 && g.state().jingleOn);
             ASSERT_EQ(g.state().floating(6, 3), PIECE_BACK);
             g.menuCommand(Menu::Stop);
             g.recordsPressed();  // the records shown on the panels
             g.recordsReleased();
             ASSERT_TRUE(g.state().panels.showRecords);
             ASSERT_NE(g.state().panels.score, 0);
         }},
        {"stopped while the board scrolls",
         [&] {
             steps(10);
             board(LinkAtCursor(3, 5, 5).rows());  // pieces on the board
             ASSERT_TRUE(playUntil([&] { return g.state().rise.scrolled == 2; }));
             ASSERT_TRUE(g.state().rise.active && g.state().rise.scrolling);
             g.menuCommand(Menu::Stop);
             steps(11);
         }},
        {"stopped while a new row slides in",
         [&] {
             steps(10);
             ASSERT_TRUE(playUntil([&] { return g.state().timers.on(T_SLIDE); }));
             ASSERT_NE(g.state().rise.buildLeft, 0);
             ASSERT_GT(g.state().rise.emptyRun(1) + g.state().rise.emptyRun(2) + g.state().rise.emptyRun(3) + g.state().rise.emptyRun(4) +
                           g.state().rise.emptyRun(5),
                       0);
             g.menuCommand(Menu::Stop);
         }},
        {"lost at the cap",
         [&] {
             steps(10);
             oneTickFromTheCap();
             ASSERT_TRUE(playUntil([&] { return g.state().phase == Phase::Closing; }));
             ASSERT_TRUE(g.state().score.capped);
         }},
    };
    for (const Left& left : games) {
        SCOPED_TRACE(left.name);
        left.play();
        const int count = g.state().rise.count;
        const std::uint32_t curtainArmedAt = g.state().timers.last(T_CURTAIN);
        platform.panelTimer = false;

        g.menuCommand(Menu::Start);

        ASSERT_EQ(g.state().phase, Phase::Opening);
        for (int r = 0; r <= 10; ++r)
            for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.state().board(r, c), CELL_EMPTY) << r << ", " << c;
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.state().floating(r, c), CELL_NONE) << r << ", " << c;
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.state().rise.emptyRun(c), 0);
        const std::int32_t reset[] = {g.state().score.clears, g.state().panels.pieces, g.state().panels.longest, g.state().panels.score,
                                      g.state().rise.scrolled, g.state().rise.buildLeft, g.state().swap.frame,   g.state().link.clearTick};
        const bool cleared[] = {g.state().score.capped, g.state().rise.active,    g.state().rise.scrolling, g.state().swap.active,
                                g.state().link.pending, g.state().swap.carrying,  g.state().jingleOn,       g.state().panels.showRecords};
        for (std::size_t i = 0; i < std::size(reset); ++i) EXPECT_EQ(reset[i], 0) << "reset field " << i;
        for (std::size_t i = 0; i < std::size(cleared); ++i) EXPECT_FALSE(cleared[i]) << "cleared flag " << i;
        EXPECT_EQ(g.state().endMode, EndMode::None);
        EXPECT_EQ(g.state().rise.delay, 40);
        EXPECT_EQ(g.rules().linkBlinkTicks, 150);
        EXPECT_EQ((std::array<int, 2>{g.state().cursor.col, g.state().cursor.row}), (std::array<int, 2>{3, 5}));
        for (int s = 1; s <= SLOTS; ++s) EXPECT_EQ(g.state().timers.interval(s), ORDINARY_RULES.slotInterval(s)) << "slot " << s;
        EXPECT_EQ(g.state().timers.last(T_CURTAIN), curtainArmedAt) << "the curtain is switched on, not armed";
        // Carried over: the next rise counts on from the last game.
        EXPECT_EQ(g.state().rise.count, count);
        // Zero since the last game's end; the start leaves them so.
        EXPECT_EQ((std::array<int, 5>{g.state().score.total, g.state().score.pieces, g.state().score.points, g.state().link.length, g.state().score.longest}),
                  (std::array<int, 5>{0, 0, 0, 0, 0}));
        EXPECT_TRUE(platform.panelTimer) << "the panels are drawn, which starts the panel timer";
    }
}

// A game stopped (or lost) while its link blinks must not hand that link to
// the next game: a swap there would float the piece over an empty cell.
TEST_F(GameLife, AGameEndedWhileALinkBlinksLeavesNoLinkToTheNext) {
    play();
    board(LinkAtCursor(3, 5, 5).rows());  // the dips of row 6
    swapIntoALink();
    ASSERT_EQ(g.state().link.cells(6, 1), PIECE_DIP);
    g.menuCommand(Menu::Stop);
    steps(11);
    ASSERT_FALSE(g.inMainLoop());

    play();
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 5; ++c) {
            EXPECT_EQ(g.state().link.cells(r, c), CELL_NONE) << r << ", " << c;
            EXPECT_EQ(g.state().link.ends(1, r, c), 0) << r << ", " << c;
            EXPECT_EQ(g.state().link.ends(2, r, c), 0) << r << ", " << c;
        }
    board({"\\....", ".....", ".....", "....."});  // a back diagonal at (7, 1)
    walkCursorTo(g, 1, 6);
    g.act(Action::Swap);
    EXPECT_EQ(g.state().board(6, 1), PIECE_BACK) << "the piece is swapped into the board";
    EXPECT_EQ(g.state().floating(6, 1), CELL_NONE);
}

TEST_F(GameLife, EndGameSettlesTheRecordsAnEqualScoreWithMorePiecesWins) {
    // This game: a link of six, 1 200 points, stopped; or forty-two boards of
    // fifty dips, 2 100 pieces, capped.
    struct Case {
        const char* name;
        const char* record[3];
        bool capped, replaced;
    };
    const Case cases[] = {
        {"equal score, more pieces", {"1200", "5", "9"}, false, true},
        {"equal score, equal pieces", {"1200", "6", "9"}, false, false},
        {"equal score, fewer pieces", {"1200", "7", "9"}, false, false},
        {"lower score, more pieces", {"1300", "2", "9"}, false, false},
        {"higher score, fewer pieces", {"1100", "30", "9"}, false, true},
        {"capped at the record, more pieces", {"9999900", "2099", "60"}, true, true},
        {"capped at the record, equal pieces", {"9999900", "2100", "60"}, true, false},
    };
    auto padded = [](std::string s) {
        s.resize(10, ' ');
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The records as the settings file brought them from earlier games.
        for (int i = 1; i <= 3; ++i) g.profile().records(i).store(c.record[i - 1]);
        play();
        int count = 0;
        if (c.capped) {
            oneTickFromTheCap();
            count = g.state().rise.count;
            ASSERT_TRUE(playUntil([this] { return g.state().phase == Phase::Closing; }));
            ASSERT_TRUE(g.state().score.capped);
        } else {
            // Space makes row 6 of dips a link, with the back diagonal in
            // column 1 above it; the one it leaves in column 3 is loose.
            board({"\\.v..", "vv\\vv", ".....", ".....", ".....", "....."});
            swapIntoALink();
            ASSERT_EQ(g.state().link.length, 6);
            ASSERT_TRUE(playUntil([this] { return !g.state().link.pending; }));
            count = g.state().rise.count;
            g.menuCommand(Menu::Stop);
        }

        const char* played[3] = {"1200", "6", "6"};
        if (c.capped) {
            played[0] = "9999900";
            played[1] = "2100";
            played[2] = "50";
        }
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(g.profile().records(i).text(), padded(c.replaced ? played[i - 1] : c.record[i - 1]))
                << "RECORD(" << i << ")";
        EXPECT_EQ((std::array<int, 5>{g.state().score.total, g.state().score.pieces, g.state().score.points, g.state().link.length, g.state().score.longest}),
                  (std::array<int, 5>{0, 0, 0, 0, 0}));
        EXPECT_EQ(g.state().rise.count, count) << "not reset at the end either";
        steps(c.capped ? 10 : 11);  // a loss took the first step in its own pass
        ASSERT_FALSE(g.inMainLoop());
    }
}

}  // namespace
}  // namespace vh::test

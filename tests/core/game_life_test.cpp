// A game's life on the real pictures and a virtual clock: the states, the
// strip's buttons, the menus, the armed slots and the sounds at each moment
// of a game, what the curtains and the pause show, and the records at the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/action.h"
#include "core/scoring.h"
#include "render/board_oracle.h"
#include "support/board_text.h"
#include "support/in_play.h"
#include "support/link_at_cursor.h"

namespace vh::test {
namespace {

using Sound = VirtualPlatform::Sound;

const Sound kClick{"WAVE/CLICK.WAV", SoundAction::Play};
const Sound kGameOver{"WAVE/GAMEOVER.WAV", SoundAction::Play};
const Sound kJingle{"WAVE/COMPLETE.WAV", SoundAction::Play};

std::vector<Sound> times(int n, const Sound& s) { return std::vector<Sound>(static_cast<std::size_t>(n), s); }

// The strip's zones: x, width, mask.
struct Zone {
    int x, w, mask;
};
constexpr Zone kZones[3] = {{0, 25, 29}, {25, 75, 24}, {100, 25, 29}};
constexpr const char* kZoneNames[3] = {"left", "middle", "right"};

class GameLife : public BoardTest {
protected:
    GameLife() {
        // As the window opening leaves the window.
        soundOn(g);
        platform.enabled = {{Menu::Start, true}, {Menu::Pause, false}, {Menu::Stop, false}};
        masked(view.pictures(pic::STRIP), 25, 29, 0, 0);
        masked(view.pictures(pic::STRIP), 22, 24, 25, 0);
        masked(view.pictures(pic::STRIP), 41, 29, 100, 0);
        for (int y = 0; y < 150; y += 15) put(view.screen, pic(13), 0, y);
        g.clockTo(50000);
    }

    // Picture p opaque where mask m is black, its top-left at (x, y).
    void masked(Surface& e, int p, int m, int x, int y) const {
        for (int j = 0; j < pic(m).height(); ++j)
            for (int i = 0; i < pic(m).width(); ++i)
                if (pic(m).pixel(i, j) == colour::Black && e.contains(x + i, y + j))
                    e.setPixel(x + i, y + j, pic(p).pixel(i, j));
    }
    static void xorWith(Surface& e, const Surface& p, int x, int y) {
        for (int j = 0; j < p.height(); ++j)
            for (int i = 0; i < p.width(); ++i)
                if (e.contains(x + i, y + j)) e.setPixel(x + i, y + j, e.pixel(x + i, y + j) ^ p.pixel(i, j));
    }
    // Rows y0 to y1 - 1 of src over e.
    static void rows(Surface& e, const Surface& src, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < e.width(); ++x) e.setPixel(x, y, src.pixel(x, y));
    }

    // The fresh board of a new game: empty cells with the cursor on (3, 5)
    // and (3, 6).
    Surface freshBoard() const {
        Surface e(125, 150);
        for (int y = 0; y < 150; y += 15)
            for (int x = 0; x < 125; x += 25) put(e, pic(CELL_EMPTY), x, y);
        andWith(e, pic(0), 50, 60, 25, 30);
        return e;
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

    // Each zone of the strip shows picture p drawn through its mask over
    // what the zone showed before, or is unchanged where p is 0.
    ::testing::AssertionResult stripShows(const Surface& before, const std::array<int, 3>& expected) const {
        const Surface& now = view.pictures(pic::STRIP);
        for (int z = 0; z < 3; ++z) {
            const Zone& k = kZones[z];
            for (int y = 0; y < 19; ++y)
                for (int i = 0; i < k.w; ++i) {
                    Colour want = before.pixel(k.x + i, y);
                    if (expected[z] != 0 && pic(k.mask).pixel(i, y) == colour::Black)
                        want = pic(expected[z]).pixel(i, y);
                    if (now.pixel(k.x + i, y) != want)
                        return ::testing::AssertionFailure()
                               << kZoneNames[z] << " zone: pixel (" << i << ", " << y << ") is " << std::hex
                               << now.pixel(k.x + i, y) << ", expected " << want << std::dec << " for picture "
                               << expected[z];
                }
        }
        return ::testing::AssertionSuccess();
    }

    std::vector<int> armed() const { return armedSlots(g); }
};

TEST_F(GameLife, EachMomentOfAGameSetsItsStateButtonsMenusSlotsAndSounds) {
    struct Moment {
        const char* name;
        std::function<void()> act;
        Phase phase;
        int curtainClose, curtainRows;
        std::array<int, 3> strip;  // left, middle, right; 0 unchanged
        bool start, pauseg, pausegChecked, stopg;
        std::vector<int> armed;
        std::vector<Sound> sounds;
        bool inMain;
    };
    const Sound change{"WAVE/CHANGE.WAV", SoundAction::Play};
    const Sound jingleEnds{"WAVE/COMPLETE.WAV", SoundAction::Stop};
    const std::vector<Moment> moments = {
        // name, act,
        //   phase, CLOSE Y, strip, START PAUSEG checked STOPG, armed, sounds, in MAIN
        {"start", [&] { g.menuCommand(Menu::Start); },
         Phase::Opening, 0, 1, {0, 23, 0}, false, false, false, false, {T_CURTAIN}, {kClick}, true},
        {"nine opening steps", [&] { steps(9); },
         Phase::Opening, 0, 10, {0, 0, 0}, false, false, false, false, {T_CURTAIN}, {}, true},
        {"last opening step", [&] { steps(1); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE}, {}, true},
        {"pausing", [&] { pause(1); },
         Phase::Paused, 0, 0, {0, 0, 28}, false, true, true, true, {}, {kClick}, true},
        {"resuming", [&] { pause(0); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE}, {kClick}, true},
        {"a swap makes a link", [&] { board(LinkAtCursor(3, 5, 5).rows()); swapIntoALink(); },
         Phase::Playing, 0, 0, {0, 0, 0}, false, true, false, true, {T_RISE, T_CLEAR}, {change, kJingle}, true},
        {"pausing while the link blinks", [&] { pause(1); },
         Phase::Paused, 0, 0, {0, 0, 28}, false, true, true, true, {}, {kClick}, true},
        {"resuming restarts the jingle", [&] { pause(0); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE, T_CLEAR}, {kClick, kJingle}, true},
        {"pausing again", [&] { pause(1); },
         Phase::Paused, 0, 0, {0, 0, 28}, false, true, true, true, {}, {kClick}, true},
        {"stopped while paused", [&] { g.menuCommand(Menu::Stop); },
         Phase::Closing, 1, 10, {26, 22, 41}, true, false, false, false, {T_CURTAIN}, {kClick}, true},
        {"ten closing steps", [&] { steps(10); },
         Phase::Closing, 1, 0, {0, 0, 0}, true, false, false, false, {T_CURTAIN}, times(10, kGameOver), true},
        {"last closing step after a stop", [&] { steps(1); },
         Phase::Idle, 1, 0, {25, 0, 0}, true, false, false, false, {}, {kGameOver, kClick}, false},
        {"start after a game", [&] { g.menuCommand(Menu::Start); },
         Phase::Opening, 0, 1, {0, 23, 0}, false, false, false, false, {T_CURTAIN}, {kClick}, true},
        {"ten opening steps", [&] { steps(10); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE}, {}, true},
        // The second Space floats the diagonal over the link, silent under the jingle.
        {"a link is found again, and a swap runs over it",
         [&] { board(LinkAtCursor(3, 5, 5).rows()); swapIntoALink(); g.act(Action::Swap); },
         Phase::Playing, 0, 0, {0, 0, 0}, false, true, false, true, {T_RISE, T_SWAP, T_CLEAR}, {change, kJingle}, true},
        {"the link clears", [&] { ASSERT_TRUE(playUntil([&] { return !g.state().link.pending; })); },
         Phase::Playing, 0, 0, {0, 0, 0}, false, true, false, true, {T_RISE, T_POINTS}, {jingleEnds}, true},
        {"lost to a rise", [&] { loseToARise(); },
         Phase::Closing, 1, 9, {0, 22, 41}, true, false, false, false, {T_CURTAIN}, {kClick, kGameOver}, true},
        {"four more closing steps", [&] { steps(4); },
         Phase::Closing, 1, 5, {0, 0, 0}, true, false, false, false, {T_CURTAIN}, times(4, kGameOver), true},
        {"START chosen during the closing curtain", [&] { g.menuCommand(Menu::Start); },
         Phase::Opening, 0, 1, {0, 23, 0}, false, false, false, false, {T_CURTAIN}, {kClick}, true},
        {"ten opening steps of the new game", [&] { steps(10); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE}, {}, true},
        {"resuming with no link pending", [&] { pause(1); pause(0); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE}, {kClick, kClick}, true},
        {"lost again", [&] { loseToARise(); },
         Phase::Closing, 1, 9, {0, 22, 41}, true, false, false, false, {T_CURTAIN}, {kClick, kGameOver}, true},
        {"the ten closing steps left of a lost game", [&] { steps(10); },
         Phase::Idle, 1, 0, {0, 0, 0}, true, false, false, false, {}, times(10, kGameOver), false},
    };

    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        const Surface stripBefore = view.pictures(pic::STRIP);
        const std::size_t heard = platform.sounds.size();
        platform.shown.clear();
        m.act();

        EXPECT_EQ(g.state().phase, m.phase);
        EXPECT_EQ(g.state().curtain.closing, m.curtainClose);
        EXPECT_EQ(g.state().curtain.rows, m.curtainRows);

        EXPECT_TRUE(stripShows(stripBefore, m.strip));
        const bool stripDrawn = m.strip != std::array<int, 3>{0, 0, 0};
        EXPECT_EQ(std::count(platform.shown.begin(), platform.shown.end(), &view.pictures(pic::STRIP)) > 0, stripDrawn)
            << "the strip is refreshed when a button changes";

        EXPECT_EQ(platform.enabled.at(Menu::Start), m.start);
        EXPECT_EQ(platform.enabled.at(Menu::Pause), m.pauseg);
        EXPECT_EQ(platform.menuChecked(Menu::Pause), m.pausegChecked);
        EXPECT_EQ(platform.enabled.at(Menu::Stop), m.stopg);

        EXPECT_EQ(armed(), m.armed);
        const std::vector<Sound> sounds(platform.sounds.begin() + static_cast<std::ptrdiff_t>(heard),
                                        platform.sounds.end());
        EXPECT_EQ(sounds, m.sounds);
        EXPECT_EQ(g.inMainLoop(), m.inMain);
    }
}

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

TEST_F(GameLife, OpeningCurtainRevealsTheFreshBoardTopToBottom) {
    // The last game's board is still in the layers: pieces in play, a frame
    // of them, a stop and its closing curtain.
    play();
    board({"../..", ".....", ".....", ".....", ".....", "\\...."});
    g.view().frame(Frame::Move);
    g.menuCommand(Menu::Stop);
    steps(11);
    ASSERT_FALSE(g.inMainLoop());
    const Surface old = view.screen;
    const Surface fresh = freshBoard();
    ASSERT_FALSE(sameImage(view.backScreen, fresh));

    g.menuCommand(Menu::Start);
    EXPECT_TRUE(sameImage(view.backScreen, fresh)) << "the back screen holds the fresh board";
    EXPECT_TRUE(sameImage(view.screen, old)) << "the screen waits for the curtain";
    for (int k = 1; k <= 10; ++k) {
        platform.shown.clear();
        steps(1);
        Surface e = old;
        rows(e, fresh, 0, 15 * k);
        EXPECT_TRUE(sameImage(view.screen, e)) << "after step " << k;
        EXPECT_FALSE(platform.shown.empty()) << "step " << k;
        EXPECT_EQ(platform.shown.front(), &view.screen) << "step " << k;
    }
}

TEST_F(GameLife, PauseHidesTheBoardUnderTheLabelAndResumeBringsItBack) {
    play();
    const std::uint32_t armedAt = g.state().timers.last(T_RISE);
    board({".^...", ".....", ".....", ".....", ".....", ".....", "....v"});  // a board in play
    g.view().frame(Frame::Move);
    const Surface board = view.screen;

    pause(1);
    Surface e(125, 150);
    for (int y = 0; y < 150; y += 15)
        for (int x = 0; x < 125; x += 25) put(e, pic(CELL_EMPTY), x, y);
    masked(e, 39, 40, 38, 68);
    EXPECT_TRUE(sameImage(view.screen, e)) << "empty cells and the PAUSE label";
    EXPECT_TRUE(sameImage(view.pauseSnapshot, board)) << "the board is kept";

    g.clockTo(g.now() + 5000);
    EXPECT_EQ(g.msUntilDue(), -1) << "nothing runs while paused";
    pause(0);
    EXPECT_TRUE(sameImage(view.screen, board));
    EXPECT_EQ(g.state().timers.last(T_RISE), armedAt);
    EXPECT_EQ(g.msUntilDue(), 0) << "the rise whose time passed during the pause is due at once";
}

TEST_F(GameLife, AStopCoversTheBoardItLeavesWithPlatesBottomToTop) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "stopped while paused" : "stopped in play");
        play();
        board({"/....", ".....", ".....", ".....", ".....", ".....", "...\\.", "....."});  // a board in play
        g.view().frame(Frame::Move);
        const Surface board = view.screen;
        if (paused) pause(1);

        g.menuCommand(Menu::Stop);
        EXPECT_TRUE(sameImage(view.screen, board)) << "the board as it was before the pause";
        for (int k = 1; k <= 11; ++k) {
            steps(1);
            Surface e = board;
            for (int y = 150; y >= 165 - 15 * k; y -= 15) put(e, pic(13), 0, y);
            EXPECT_TRUE(sameImage(view.screen, e)) << "after closing step " << k;
        }
        ASSERT_FALSE(g.inMainLoop());
    }
}

// A start chosen while the closing curtain of a stop still runs skips the
// step that would release the stop button, so the start releases it, at
// every step of the curtain: before the first, after the tenth (the board is
// covered and the strip takes a start, but the releasing step is still to
// come) and after the last.
TEST_F(GameLife, AStartDuringTheCurtainOfAStopReleasesTheStopButton) {
    for (int done = 0; done <= 11; ++done) {
        SCOPED_TRACE(::testing::Message() << "start after " << done << " closing steps");
        play();
        g.menuCommand(Menu::Stop);
        steps(done);
        const Surface before = view.pictures(pic::STRIP);
        ASSERT_TRUE(stripShows(before, {done < 11 ? 26 : 25, 0, 0}));
        if (done >= 10) {
            // The strip's start zone takes a start from here on.
            ASSERT_EQ(g.state().curtain.rows, 0);
            ASSERT_NE(g.state().phase, Phase::Playing);
        }
        g.menuCommand(Menu::Start);
        EXPECT_TRUE(stripShows(before, {25, 23, 0}));
        steps(10);
        EXPECT_TRUE(stripShows(before, {25, 23, 27})) << "the new game in play";
        ASSERT_EQ(g.state().phase, Phase::Playing);
        g.menuCommand(Menu::Stop);
        steps(11);
    }
}

TEST_F(GameLife, ALostGameTurnsInverseAndEndsWithItsMessageStrip) {
    for (const bool capped : {false, true}) {
        SCOPED_TRACE(capped ? "capped score" : "lost");
        play();
        if (capped) {
            oneTickFromTheCap();
            ASSERT_TRUE(playUntil([this] { return g.state().phase == Phase::Closing; }));
            ASSERT_TRUE(g.state().score.capped);
        } else {
            loseToARise(std::array<const char*, ROWS>{"....^", ".....", ".v...", ".....", ".....", ".....",
                                                      ".....", ".....", ".....", "^..\\."});
        }
        // Only the board is turned: the screen still showed the cursor.
        Surface inverse = view.boardLayer;
        invert(inverse);
        EXPECT_TRUE(sameImage(view.screen, inverse));

        // The first step, below the board, came with the pass that lost.
        for (int k = 2; k <= 11; ++k) {
            steps(1);
            Surface e = inverse;
            for (int y = 150; y >= 165 - 15 * k; y -= 15) {
                if (y == 135)
                    put(e, pic(37), 0, y);
                else
                    xorWith(e, pic(38), 0, y);
            }
            if (k == 11) put(e, pic(capped ? 43 : 42), 0, 135);
            EXPECT_TRUE(sameImage(view.screen, e)) << "after closing step " << k;
        }
        ASSERT_FALSE(g.inMainLoop());
    }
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

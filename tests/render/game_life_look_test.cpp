// A game's life on the real pictures: the strip's buttons, the menus, the
// armed slots and the sounds at each moment of a game, and what the
// curtains, the pause and a lost game show.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/board_oracle.h"
#include "support/game_life_play.h"

namespace vh::test {
namespace {

using Sound = VirtualPlatform::Sound;

// Each expected sound pairs a file path with an action; the moments compare whole lists of them,
// so both the path and the action must match, in order.
const Sound kClick{"WAVE/CLICK.WAV", SoundAction::Play};
const Sound kGameOver{"WAVE/GAMEOVER.WAV", SoundAction::Play};
const Sound kJingle{"WAVE/COMPLETE.WAV", SoundAction::Play};

// n copies of s, for a run of steps that each play the same sound once; times(0, s) is empty.
std::vector<Sound> times(int n, const Sound& s) { return std::vector<Sound>(static_cast<std::size_t>(n), s); }

// The strip's zones: x, width, mask.
struct Zone {
    // x and w are in strip pixels; mask is the picture whose black pixels mark which pixels of the
    // zone a button picture replaces.
    int x, w, mask;
};
// The zones tile the strip's 125 pixels: 0 + 25, 25 + 75, 100 + 25. Their order is the order of
// every three-entry strip array below.
constexpr Zone kZones[3] = {{0, 25, 29}, {25, 75, 24}, {100, 25, 29}};
constexpr const char* kZoneNames[3] = {"left", "middle", "right"};

class GameLifeLook : public GameLifeOn<BoardTest> {
protected:
    // Draws a known strip and screen, so the first moment has a fixed state to compare against.
    GameLifeLook() {
        // masked takes the target, then the picture, then the mask: picture 25 through mask 29 at
        // x 0.
        masked(view.pictures(pic::STRIP), 25, 29, 0, 0);
        masked(view.pictures(pic::STRIP), 22, 24, 25, 0);
        masked(view.pictures(pic::STRIP), 41, 29, 100, 0);
        // y runs 0, 15, ..., 135: ten cell rows fill the 150-pixel height, and picture 13 is put
        // at each of them.
        for (int y = 0; y < 150; y += 15) put(view.screen, pic(13), 0, y);
    }

    // Picture p opaque where mask m is black, its top-left at (x, y).
    void masked(Surface& e, int p, int m, int x, int y) const {
        // Loops over the mask's size and reads the picture at the same (i, j), so the picture must
        // be at least as large as the mask. contains clips whatever falls outside e.
        for (int j = 0; j < pic(m).height(); ++j)
            for (int i = 0; i < pic(m).width(); ++i)
                if (pic(m).pixel(i, j) == colour::Black && e.contains(x + i, y + j))
                    e.setPixel(x + i, y + j, pic(p).pixel(i, j));
    }
    // Each pixel becomes e XOR p; the closing steps above the bottom row are expected to look like
    // this.
    static void xorWith(Surface& e, const Surface& p, int x, int y) {
        for (int j = 0; j < p.height(); ++j)
            for (int i = 0; i < p.width(); ++i)
                if (e.contains(x + i, y + j)) e.setPixel(x + i, y + j, e.pixel(x + i, y + j) ^ p.pixel(i, j));
    }
    // Rows y0 to y1 - 1 of src over e.
    static void rows(Surface& e, const Surface& src, int y0, int y1) {
        // Copies whole rows. After opening step k the expected screen is the old one with fresh
        // rows 0 to 15k - 1; k = 3 copies y 0 to 44.
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < e.width(); ++x) e.setPixel(x, y, src.pixel(x, y));
    }

    // The fresh board of a new game: empty cells with the cursor on (3, 5)
    // and (3, 6).
    Surface freshBoard() const {
        // Every cell starts as the empty-cell picture.
        Surface e(125, 150);
        for (int y = 0; y < 150; y += 15)
            for (int x = 0; x < 125; x += 25) put(e, pic(CELL_EMPTY), x, y);
        // Column 3 is x (3 - 1) * 25 = 50 and row 5 is y (5 - 1) * 15 = 60; the 25 by 30 cursor
        // keeps only the bits that picture 0 shares, over two cells.
        andWith(e, pic(0), 50, 60, 25, 30);
        return e;
    }

    // Each zone of the strip shows picture p drawn through its mask over
    // what the zone showed before, or is unchanged where p is 0.
    ::testing::AssertionResult stripShows(const Surface& before, const std::array<int, 3>& expected) const {
        // Reads the strip as it is now, so before must be a copy taken before the action, as every
        // caller does.
        const Surface& now = view.pictures(pic::STRIP);
        for (int z = 0; z < 3; ++z) {
            const Zone& k = kZones[z];
            // Only rows 0 to 18 are checked. The mask and picture are read in zone coordinates
            // while the strip is read at k.x + i: in the middle zone, i = 10 compares strip x 35
            // with picture x 10.
            for (int y = 0; y < 19; ++y)
                for (int i = 0; i < k.w; ++i) {
                    Colour want = before.pixel(k.x + i, y);
                    // A zone expecting 0 must equal before everywhere. Otherwise only mask-black
                    // pixels take the new picture and all other pixels must stay as before, so a
                    // stray change outside the mask still fails.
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

};

// The moments run one after another on the same game. Each starts from the state the previous one
// left, so removing or reordering one changes what all later ones see.
TEST_F(GameLifeLook, EachMomentOfAGameSetsItsStateButtonsMenusSlotsAndSounds) {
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
    // jingleEnds differs from kJingle only in its action, so the jingle's stop is told apart from
    // its start.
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
        // The strip copy, the sound count and the cleared shown list all come before act, so each
        // check sees only what this moment changed.
        const Surface stripBefore = view.pictures(pic::STRIP);
        const std::size_t heard = platform.sounds.size();
        platform.shown.clear();
        m.act();

        EXPECT_EQ(g.state().phase, m.phase);
        EXPECT_EQ(g.state().curtain.closing, m.curtainClose);
        EXPECT_EQ(g.state().curtain.rows, m.curtainRows);

        EXPECT_TRUE(stripShows(stripBefore, m.strip));
        // Any nonzero zone means a button changed, and then the strip must be shown at least once;
        // all zeros means it must not be shown.
        const bool stripDrawn = m.strip != std::array<int, 3>{0, 0, 0};
        EXPECT_EQ(std::count(platform.shown.begin(), platform.shown.end(), &view.pictures(pic::STRIP)) > 0, stripDrawn)
            << "the strip is refreshed when a button changes";

        // enabled.at throws if the platform never recorded that menu item, which gtest reports as
        // a failure.
        EXPECT_EQ(platform.enabled.at(Menu::Start), m.start);
        EXPECT_EQ(platform.enabled.at(Menu::Pause), m.pauseg);
        EXPECT_EQ(platform.menuChecked(Menu::Pause), m.pausegChecked);
        EXPECT_EQ(platform.enabled.at(Menu::Stop), m.stopg);

        // armed() is compared as a vector, so each moment lists its slots in the order armed()
        // returns them.
        EXPECT_EQ(armed(), m.armed);
        // Only the sounds added during this moment: with 7 heard before and 9 after, the last two
        // are compared.
        const std::vector<Sound> sounds(platform.sounds.begin() + static_cast<std::ptrdiff_t>(heard),
                                        platform.sounds.end());
        EXPECT_EQ(sounds, m.sounds);
        EXPECT_EQ(g.inMainLoop(), m.inMain);
    }
}

// The last game's board is still in the layers when the next starts: one
// stopped with pieces in play, or one lost to a rise, whose last scroll
// never finished; neither shows through the fresh board.
TEST_F(GameLifeLook, OpeningCurtainRevealsTheFreshBoardTopToBottom) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "after a game lost to a rise" : "after a game stopped");
        play();
        if (lost) {
            loseToARise();
            // Without a scroll left unfinished, the leftover layer case this round is for would
            // not be covered.
            ASSERT_NE(g.state().rise.scrolled, 0) << "lost in the middle of the rise's scroll";
            // The losing pass already took the first of the eleven closing steps, so ten finish
            // the curtain; the stop below needs all eleven.
            steps(10);
        } else {
            board({"../..", ".....", ".....", ".....", ".....", "\\...."});
            // Draws the laid board, so the layers hold pieces when the stop comes.
            view.frame(Frame::Move);
            g.menuCommand(Menu::Stop);
            steps(11);
        }
        ASSERT_FALSE(g.inMainLoop());
        const Surface old = view.screen;
        const Surface fresh = freshBoard();
        // Guards against a trivial pass: if the old back screen already matched, the reveal checks
        // would prove nothing.
        ASSERT_FALSE(sameImage(view.backScreen, fresh));

        g.menuCommand(Menu::Start);
        EXPECT_TRUE(sameImage(view.backScreen, fresh)) << "the back screen holds the fresh board";
        EXPECT_TRUE(sameImage(view.screen, old)) << "the screen waits for the curtain";
        for (int k = 1; k <= 10; ++k) {
            platform.shown.clear();
            steps(1);
            Surface e = old;
            // Step 1 reveals the top cell row and step 10 all 150 pixels.
            rows(e, fresh, 0, 15 * k);
            EXPECT_TRUE(sameImage(view.screen, e)) << "after step " << k;
            EXPECT_FALSE(platform.shown.empty()) << "step " << k;
            // The screen is the first surface the step shows.
            EXPECT_EQ(platform.shown.front(), &view.screen) << "step " << k;
        }
    }
}

TEST_F(GameLifeLook, PauseHidesTheBoardUnderTheLabelAndResumeBringsItBack) {
    play();
    // Resume must keep this arm time, so the pause does not restart the rise's wait.
    const std::uint32_t armedAt = g.state().timers.last(T_RISE);
    board({".^...", ".....", ".....", ".....", ".....", ".....", "....v"});  // a board in play
    view.frame(Frame::Move);
    const Surface board = view.screen;

    pause(1);
    Surface e(125, 150);
    for (int y = 0; y < 150; y += 15)
        for (int x = 0; x < 125; x += 25) put(e, pic(CELL_EMPTY), x, y);
    // Picture 39 drawn through mask 40, top-left at (38, 68), over all-empty cells.
    masked(e, 39, 40, 38, 68);
    EXPECT_TRUE(sameImage(view.screen, e)) << "empty cells and the PAUSE label";
    EXPECT_TRUE(sameImage(view.pauseSnapshot, board)) << "the board is kept";

    // Moves the clock 5000 ms while paused; -1 from msUntilDue means no slot is due at all.
    g.clockTo(g.now() + 5000);
    EXPECT_EQ(g.msUntilDue(), -1) << "nothing runs while paused";
    pause(0);
    EXPECT_TRUE(sameImage(view.screen, board));
    EXPECT_EQ(g.state().timers.last(T_RISE), armedAt);
    // The arm time is unchanged and the clock has moved 5000 ms, so the rise's deadline is already
    // past and the wait reported is 0.
    EXPECT_EQ(g.msUntilDue(), 0) << "the rise whose time passed during the pause is due at once";
}

TEST_F(GameLifeLook, AStopCoversTheBoardItLeavesWithPlatesBottomToTop) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "stopped while paused" : "stopped in play");
        play();
        board({"/....", ".....", ".....", ".....", ".....", ".....", "...\\.", "....."});  // a board in play
        view.frame(Frame::Move);
        const Surface board = view.screen;
        if (paused) pause(1);

        g.menuCommand(Menu::Stop);
        EXPECT_TRUE(sameImage(view.screen, board)) << "the board as it was before the pause";
        for (int k = 1; k <= 11; ++k) {
            steps(1);
            Surface e = board;
            // Plates go at y = 150 down to 165 - 15k. Step 1 puts one only at y 150, clipped off
            // the 150-pixel screen; step 2 covers y 135; step 11 covers y 135 to 0, all ten rows.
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
TEST_F(GameLifeLook, AStartDuringTheCurtainOfAStopReleasesTheStopButton) {
    // done from 0 to 11 covers a start before any step, after each covering step and after the
    // eleventh.
    for (int done = 0; done <= 11; ++done) {
        SCOPED_TRACE(::testing::Message() << "start after " << done << " closing steps");
        play();
        g.menuCommand(Menu::Stop);
        steps(done);
        const Surface before = view.pictures(pic::STRIP);
        // The left zone shows 26 until the eleventh step has run, and 25 after it.
        ASSERT_TRUE(stripShows(before, {done < 11 ? 26 : 25, 0, 0}));
        if (done >= 10) {
            // The strip's start zone takes a start from here on.
            ASSERT_EQ(g.state().curtain.rows, 0);
            ASSERT_NE(g.state().phase, Phase::Playing);
        }
        g.menuCommand(Menu::Start);
        // Whatever step the curtain reached, the start leaves the left zone at 25 and draws 23 in
        // the middle.
        EXPECT_TRUE(stripShows(before, {25, 23, 0}));
        steps(10);
        EXPECT_TRUE(stripShows(before, {25, 23, 27})) << "the new game in play";
        ASSERT_EQ(g.state().phase, Phase::Playing);
        // Each round ends with a full stop, so the next round's play() starts from an idle game.
        g.menuCommand(Menu::Stop);
        steps(11);
    }
}

TEST_F(GameLifeLook, ALostGameTurnsInverseAndEndsWithItsMessageStrip) {
    for (const bool capped : {false, true}) {
        SCOPED_TRACE(capped ? "capped score" : "lost");
        play();
        if (capped) {
            // The capped clear leads into the closing phase on its own, with no rise needed.
            oneTickFromTheCap();
            ASSERT_TRUE(playUntil([this] { return g.state().phase == Phase::Closing; }));
            ASSERT_TRUE(g.state().score.capped);
        } else {
            loseToARise(std::array<const char*, ROWS>{"....^", ".....", ".v...", ".....", ".....", ".....",
                                                      ".....", ".....", ".....", "^..\\."});
        }
        // Only the board is turned: the screen still showed the cursor.
        Surface inverse = view.boardLayer;
        // Inverting twice restores the layer, and this copy is the base of every step's expected
        // screen.
        invert(inverse);
        EXPECT_TRUE(sameImage(view.screen, inverse));

        // The first step, below the board, came with the pass that lost.
        for (int k = 2; k <= 11; ++k) {
            steps(1);
            Surface e = inverse;
            // The same plate rows as in the stop test, but the bottom row y 135 gets picture 37
            // put whole while each row above is XORed with picture 38. k starts at 2 because step
            // 1 came with the losing pass.
            for (int y = 150; y >= 165 - 15 * k; y -= 15) {
                if (y == 135)
                    put(e, pic(37), 0, y);
                else
                    xorWith(e, pic(38), 0, y);
            }
            // After the eleventh step the bottom row becomes picture 43 for a capped score, or 42
            // otherwise.
            if (k == 11) put(e, pic(capped ? 43 : 42), 0, 135);
            EXPECT_TRUE(sameImage(view.screen, e)) << "after closing step " << k;
        }
        // Eleven closing steps in all, counting the one taken by the losing pass, leave the main
        // loop.
        ASSERT_FALSE(g.inMainLoop());
    }
}

}  // namespace
}  // namespace vh::test

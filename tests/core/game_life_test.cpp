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

#include "core/keys.h"
#include "render/board_oracle.h"
#include "support/in_play.h"

namespace vh::test {
namespace {

using Sound = VirtualPlatform::Sound;

const Sound kClick{"/game/WAVE/CLICK.WAV", SoundAction::Play};
const Sound kGameOver{"/game/WAVE/GAMEOVER.WAV", SoundAction::Play};
const Sound kJingle{"/game/WAVE/COMPLETE.WAV", SoundAction::Play};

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
        soundOn(g, platform);
        platform.enabled = {{Menu::Start, true}, {Menu::Pause, false}, {Menu::Stop, false}};
        masked(view.pictures(pic::STRIP), 25, 29, 0, 0);
        masked(view.pictures(pic::STRIP), 22, 24, 25, 0);
        masked(view.pictures(pic::STRIP), 41, 29, 100, 0);
        for (int y = 0; y < 150; y += 15) put(view.screen, pic(13), 0, y);
        platform.now = 50000;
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
            const int y = g.curtain.y;
            const std::size_t heard = platform.sounds.size();
            platform.now += 99;
            g.runPass();
            EXPECT_EQ(g.curtain.y, y) << "a curtain step within 100 ms of the last";
            EXPECT_EQ(platform.sounds.size(), heard);
            platform.now += 1;
        }
    }

    void play() {
        g.menuCommand(Menu::Start);
        steps(10);
        ASSERT_EQ(g.phase, Phase::Playing);
    }
    // The pause item chosen as the player chooses it: 1 pauses, 0 resumes.
    void pause(int on) {
        if ((on == 1) != (g.phase == Phase::Paused)) g.menuCommand(Menu::Pause);
    }
    void end(int mode) { g.endGame(mode == 1 ? EndCause::Stopped : EndCause::Lost); }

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
        int curtainClose, curtainY;
        std::array<int, 3> strip;  // left, middle, right; 0 unchanged
        bool start, pauseg, pausegChecked, stopg;
        std::vector<int> armed;
        std::vector<Sound> sounds;
        bool inMain;
    };
    const std::vector<Moment> moments = {
        // name, act,
        //   phase, CLOSE Y, strip, START PAUSEG checked STOPG, armed, sounds, in MAIN
        {"start", [&] { g.startGame(); },
         Phase::Opening, 0, 15, {0, 23, 0}, false, false, false, false, {T_CURTAIN}, {kClick}, true},
        {"nine opening steps", [&] { steps(9); },
         Phase::Opening, 0, 150, {0, 0, 0}, false, false, false, false, {T_CURTAIN}, {}, true},
        {"last opening step", [&] { steps(1); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE}, {}, true},
        {"pausing", [&] { pause(1); },
         Phase::Paused, 0, 0, {0, 0, 28}, false, true, true, true, {}, {kClick}, true},
        {"resuming", [&] { pause(0); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE}, {kClick}, true},
        {"a link is found", [&] { g.link.pending = true; g.arm(T_CLEAR); },
         Phase::Playing, 0, 0, {0, 0, 0}, false, true, false, true, {T_RISE, T_CLEAR}, {}, true},
        {"pausing while the link blinks", [&] { pause(1); },
         Phase::Paused, 0, 0, {0, 0, 28}, false, true, true, true, {}, {kClick}, true},
        {"resuming restarts the jingle", [&] { pause(0); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE, T_CLEAR}, {kClick, kJingle}, true},
        {"pausing again", [&] { pause(1); },
         Phase::Paused, 0, 0, {0, 0, 28}, false, true, true, true, {}, {kClick}, true},
        {"stopped while paused", [&] { end(1); },
         Phase::Closing, 1, 150, {26, 22, 41}, true, false, false, false, {T_CURTAIN}, {kClick}, true},
        {"ten closing steps", [&] { steps(10); },
         Phase::Closing, 1, 0, {0, 0, 0}, true, false, false, false, {T_CURTAIN}, times(10, kGameOver), true},
        {"last closing step after a stop", [&] { steps(1); },
         Phase::Idle, 1, 0, {25, 0, 0}, true, false, false, false, {}, {kGameOver, kClick}, false},
        {"start after a game", [&] { g.startGame(); },
         Phase::Opening, 0, 15, {0, 23, 0}, false, false, false, false, {T_CURTAIN}, {kClick}, true},
        {"ten opening steps", [&] { steps(10); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE}, {}, true},
        {"a link is found again", [&] { g.link.pending = true; g.arm(T_CLEAR); g.arm(T_SWAP); },
         Phase::Playing, 0, 0, {0, 0, 0}, false, true, false, true, {T_RISE, T_SWAP, T_CLEAR}, {}, true},
        {"lost", [&] { end(0); },
         Phase::Closing, 1, 150, {0, 22, 41}, true, false, false, false, {T_CURTAIN}, {kClick}, true},
        {"five closing steps", [&] { steps(5); },
         Phase::Closing, 1, 75, {0, 0, 0}, true, false, false, false, {T_CURTAIN}, times(5, kGameOver), true},
        {"START chosen during the closing curtain", [&] { g.startGame(); },
         Phase::Opening, 0, 15, {0, 23, 0}, false, false, false, false, {T_CURTAIN}, {kClick}, true},
        {"ten opening steps of the new game", [&] { steps(10); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE}, {}, true},
        {"resuming with no link pending", [&] { pause(1); pause(0); },
         Phase::Playing, 0, 0, {0, 0, 27}, false, true, false, true, {T_RISE}, {kClick, kClick}, true},
        {"lost again", [&] { end(0); },
         Phase::Closing, 1, 150, {0, 22, 41}, true, false, false, false, {T_CURTAIN}, {kClick}, true},
        {"eleven closing steps of a lost game", [&] { steps(11); },
         Phase::Idle, 1, 0, {0, 0, 0}, true, false, false, false, {}, times(11, kGameOver), false},
    };

    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        const Surface stripBefore = view.pictures(pic::STRIP);
        const std::size_t heard = platform.sounds.size();
        platform.shown.clear();
        m.act();

        EXPECT_EQ(g.phase, m.phase);
        EXPECT_EQ(g.curtain.closing, m.curtainClose);
        EXPECT_EQ(g.curtain.y, m.curtainY);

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

TEST_F(GameLife, StartGameResetsThePlayAndKeepsWhatCarriesOver) {
    // What a finished game and a pending link may leave behind.
    g.board.fill(PIECE_DIP);
    g.floating.fill(PIECE_PEAK);
    g.rise.emptyRun.fill(4);
    std::int32_t* const reset[] = {&g.score.clears, &g.panels.pieces, &g.panels.longest, &g.panels.score,
                                   &g.rise.scrollY, &g.rise.buildLeft, &g.swap.frame,    &g.link.clearTick};
    bool* const cleared[] = {&g.score.capped,   &g.rise.active,    &g.rise.scrolling, &g.swap.active,
                             &g.link.pending,   &g.swap.carrying,  &g.jingleOn,       &g.panels.showRecords};
    for (std::int32_t* f : reset) *f = 1;
    for (bool* f : cleared) *f = true;
    g.endMode = EndMode::Lost;
    g.rise.delay = 8;
    g.link.clearTicks = 20;
    g.rise.count = 37;
    g.score.total = 1200;
    g.score.pieces = 6;
    g.score.points = 1200;
    g.link.length = 6;
    g.score.longest = 6;
    g.timers.last(T_CURTAIN) = 12345;

    g.startGame();

    for (int r = 0; r <= 10; ++r)
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.board(r, c), CELL_EMPTY) << r << ", " << c;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.floating(r, c), CELL_NONE) << r << ", " << c;
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.rise.emptyRun(c), 0);
    for (std::size_t i = 0; i < std::size(reset); ++i) EXPECT_EQ(*reset[i], 0) << "reset field " << i;
    for (std::size_t i = 0; i < std::size(cleared); ++i) EXPECT_FALSE(*cleared[i]) << "cleared flag " << i;
    EXPECT_EQ(g.endMode, EndMode::None);
    EXPECT_EQ(g.rise.delay, 40);
    EXPECT_EQ(g.link.clearTicks, 150);
    EXPECT_EQ((std::array<int, 4>{g.cursor.col, g.cursor.row, g.cursor.x, g.cursor.y}), (std::array<int, 4>{3, 5, 50, 60}));
    for (int s = 1; s <= SLOTS; ++s) EXPECT_EQ(g.timers.interval(s), slotInterval(s)) << "slot " << s;
    EXPECT_EQ(g.timers.last(T_CURTAIN), 12345u) << "the curtain is switched on, not armed";
    // Carried over: the next rise counts on from the last game.
    EXPECT_EQ(g.rise.count, 37);
    EXPECT_EQ((std::array<int, 5>{g.score.total, g.score.pieces, g.score.points, g.link.length, g.score.longest}),
              (std::array<int, 5>{1200, 6, 1200, 6, 6}));
    EXPECT_TRUE(platform.panelTimer) << "the panels are drawn, which starts the panel timer";
}

// A game stopped (or lost) while its link blinks must not hand that link to
// the next game: a swap there would float the piece over an empty cell.
TEST_F(GameLife, AGameEndedWhileALinkBlinksLeavesNoLinkToTheNext) {
    play();
    for (int c = 1; c <= 5; ++c) g.board(7, c) = PIECE_DIP;
    g.checkLinks();
    ASSERT_TRUE(g.link.pending);
    g.menuCommand(Menu::Stop);
    steps(11);
    ASSERT_FALSE(g.inMainLoop());

    play();
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 5; ++c) {
            EXPECT_EQ(g.link.cells(r, c), CELL_NONE) << r << ", " << c;
            EXPECT_EQ(g.link.ends(1, r, c), 0) << r << ", " << c;
            EXPECT_EQ(g.link.ends(2, r, c), 0) << r << ", " << c;
        }
    g.board(8, 1) = PIECE_BACK;
    walkCursorTo(g, 1, 7);
    g.keyDown(key::SPACE, key::NO_SHIFT);
    EXPECT_EQ(g.board(7, 1), PIECE_BACK) << "the piece is swapped into the board";
    EXPECT_EQ(g.floating(7, 1), CELL_NONE);
}

TEST_F(GameLife, OpeningCurtainRevealsTheFreshBoardTopToBottom) {
    // The last game's board is still in the layers.
    g.board(10, 1) = PIECE_BACK;
    g.board(5, 3) = PIECE_SLASH;
    paintBackground();
    view.backScreen = view.boardLayer;
    const Surface old = view.screen;
    const Surface fresh = freshBoard();

    g.startGame();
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
    const std::uint32_t armedAt = g.timers.last(T_RISE);
    put(view.screen, pic(PIECE_PEAK), 25, 45);  // a board in play
    put(view.screen, pic(PIECE_DIP), 100, 135);
    const Surface board = view.screen;

    pause(1);
    Surface e(125, 150);
    for (int y = 0; y < 150; y += 15)
        for (int x = 0; x < 125; x += 25) put(e, pic(CELL_EMPTY), x, y);
    masked(e, 39, 40, 38, 68);
    EXPECT_TRUE(sameImage(view.screen, e)) << "empty cells and the PAUSE label";
    EXPECT_TRUE(sameImage(view.pauseSnapshot, board)) << "the board is kept";

    platform.now += 5000;
    EXPECT_EQ(g.msUntilDue(), -1) << "nothing runs while paused";
    pause(0);
    EXPECT_TRUE(sameImage(view.screen, board));
    EXPECT_EQ(g.timers.last(T_RISE), armedAt);
    EXPECT_EQ(g.msUntilDue(), 0) << "the rise whose time passed during the pause is due at once";
}

TEST_F(GameLife, AStopCoversTheBoardItLeavesWithPlatesBottomToTop) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "stopped while paused" : "stopped in play");
        play();
        put(view.screen, pic(PIECE_SLASH), 0, 0);
        put(view.screen, pic(PIECE_BACK), 75, 120);
        const Surface board = view.screen;
        if (paused) pause(1);

        end(1);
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
        end(1);
        steps(done);
        const Surface before = view.pictures(pic::STRIP);
        ASSERT_TRUE(stripShows(before, {done < 11 ? 26 : 25, 0, 0}));
        if (done >= 10) {
            // The strip's start zone takes a start from here on.
            ASSERT_EQ(g.curtain.y, 0);
            ASSERT_NE(g.phase, Phase::Playing);
        }
        g.startGame();
        EXPECT_TRUE(stripShows(before, {25, 23, 0}));
        steps(10);
        EXPECT_TRUE(stripShows(before, {25, 23, 27})) << "the new game in play";
        ASSERT_EQ(g.phase, Phase::Playing);
        end(1);
        steps(11);
    }
}

TEST_F(GameLife, ALostGameTurnsInverseAndEndsWithItsMessageStrip) {
    for (const int capped : {0, 1}) {
        SCOPED_TRACE(capped ? "capped score" : "lost");
        play();
        g.board(10, 1) = PIECE_PEAK;
        g.board(10, 4) = PIECE_BACK;
        g.board(3, 2) = PIECE_DIP;
        paintBackground();  // the screen still shows the cursor: only the board is turned
        g.score.capped = capped;

        end(0);
        Surface inverse = view.boardLayer;
        invert(inverse);
        EXPECT_TRUE(sameImage(view.screen, inverse));

        for (int k = 1; k <= 11; ++k) {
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
    struct Case {
        const char* name;
        const char* record[3];
        int score, pieces, longest, capped;
        bool replaced;
    };
    const Case cases[] = {
        {"equal score, more pieces", {"5000", "30", "12"}, 5000, 31, 9, 0, true},
        {"equal score, equal pieces", {"5000", "30", "12"}, 5000, 30, 15, 0, false},
        {"equal score, fewer pieces", {"5000", "30", "12"}, 5000, 29, 15, 0, false},
        {"lower score, more pieces", {"5000", "30", "12"}, 4900, 80, 15, 0, false},
        {"higher score, fewer pieces", {"5000", "30", "12"}, 5500, 10, 7, 0, true},
        {"capped at the record, more pieces", {"9999900", "400", "20"}, 9999900, 401, 18, 1, true},
        {"capped at the record, equal pieces", {"9999900", "400", "20"}, 9999900, 400, 25, 1, false},
    };
    auto padded = [](std::string s) {
        s.resize(10, ' ');
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 1; i <= 3; ++i) g.score.records(i).store(c.record[i - 1]);
        g.rise.count = 23;
        play();
        g.score.total = c.score;
        g.score.pieces = c.pieces;
        g.score.longest = c.longest;
        g.score.points = 500;
        g.link.length = 5;
        g.score.capped = c.capped;

        end(c.capped ? 0 : 1);

        const std::string want[3] = {
            padded(c.replaced ? std::to_string(c.score) : c.record[0]),
            padded(c.replaced ? std::to_string(c.pieces) : c.record[1]),
            padded(c.replaced ? std::to_string(c.longest) : c.record[2]),
        };
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.score.records(i).text(), want[i - 1]) << "RECORD(" << i << ")";
        EXPECT_EQ((std::array<int, 5>{g.score.total, g.score.pieces, g.score.points, g.link.length, g.score.longest}),
                  (std::array<int, 5>{0, 0, 0, 0, 0}));
        EXPECT_EQ(g.rise.count, 23) << "not reset at the end either";
        steps(11);
        ASSERT_FALSE(g.inMainLoop());
    }
}

}  // namespace
}  // namespace vh::test

// The control strip, the records button, the tooltips and the menu handlers,
// driven as the player drives them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include "render/virtual_screen.h"
#include "support/link_at_cursor.h"
#include "session/session.h"
#include "ui/main_window.h"
#include "ui/picture_loader.h"
#include "ui/surface_view.h"
#include "ui/texts.h"

namespace vh {
namespace {

using Sound = VirtualPlatform::Sound;

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        loadPictureSet(view.pictures);
        session.profile.setSound(true);
    }
    // The masked picture k is what the zone of the strip at x shows.
    bool stripShows(int k, int mask, int x, int w) const {
        for (int y = 0; y < 19; ++y)
            for (int i = 0; i < w; ++i)
                if (view.pictures(mask).pixel(i, y) == colour::Black &&
                    view.pictures(pic::STRIP).pixel(x + i, y) != view.pictures(k).pixel(i, y))
                    return false;
        return true;
    }
    bool buttonShows(int k) const {
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 25; ++x)
                if (view.pictures(pic::BUTTON_MASK).pixel(x, y) == colour::Black && view.pictures(pic::RECORDS).pixel(x, y) != view.pictures(k).pixel(x, y))
                    return false;
        return true;
    }
    void startAndOpen() {
        game.act(Action::Start);
        for (int step = 0; step < 10; ++step) {
            game.clockTo(game.now() + 100);
            game.runPass();
        }
        ASSERT_EQ(game.state().phase, Phase::Playing);
        fake.sounds.clear();
    }

    VirtualDesk fake;
    Session session{fake, fake};
    Game& game = session.game;
    GameView& view = session.view;
};

TEST_F(Controls, QuitWhileIdleShowsTheButtonDownPlaysTheClickToItsEndAndCloses) {
    game.stripPressed(0);
    EXPECT_TRUE(stripShows(26, 29, 0, 25));
    EXPECT_EQ(fake.sounds, (std::vector<Sound>{{"WAVE/CLICK.WAV", SoundAction::PlayToEnd}}));
    EXPECT_EQ(fake.windowCloses, 1);
}

TEST_F(Controls, TheStripDoesNothingDuringACurtain) {
    game.act(Action::Start);  // the opening curtain runs
    fake.sounds.clear();
    const Surface strip = view.pictures(pic::STRIP);
    for (int x : {0, 24, 50, 100, 124}) game.stripPressed(x);
    EXPECT_EQ(fake.windowCloses, 0);
    EXPECT_TRUE(fake.sounds.empty());
    EXPECT_EQ(view.pictures(pic::STRIP), strip);
    EXPECT_EQ(game.state().phase, Phase::Opening);
}

TEST_F(Controls, ZonesDuringPlayPauseResumeAndStop) {
    startAndOpen();
    game.stripPressed(50);  // the start button only shows the game runs
    EXPECT_TRUE(fake.sounds.empty());
    game.stripPressed(100);
    EXPECT_EQ(game.state().phase, Phase::Paused);
    EXPECT_TRUE(stripShows(28, 29, 100, 25));
    game.stripPressed(124);
    EXPECT_EQ(game.state().phase, Phase::Playing);
    EXPECT_TRUE(stripShows(27, 29, 100, 25));
    game.stripPressed(24);  // a player stop
    EXPECT_EQ(game.state().phase, Phase::Closing);
    EXPECT_EQ(game.state().endMode, EndMode::Stopped);
    EXPECT_TRUE(stripShows(26, 29, 0, 25));
    EXPECT_EQ(fake.windowCloses, 0);
    game.stripPressed(110);  // pause while the stop is under way
    EXPECT_EQ(game.state().phase, Phase::Closing);
}

TEST_F(Controls, RecordsButtonFlipsThePanelsInEveryStateAndClicksUnlessTheJingleSounds) {
    for (int jingle : {0, 1}) {
        if (jingle == 1) {  // a link of a game in play blinks to its jingle
            startAndOpen();
            test::swapIntoALinkAtTheStart(game);
            ASSERT_TRUE(game.state().jingleOn);
        }
        fake.sounds.clear();
        const int before = game.state().panels.showRecords;
        game.recordsPressed();
        EXPECT_TRUE(buttonShows(35));
        EXPECT_EQ(game.state().panels.showRecords, 1 - before);
        EXPECT_EQ(fake.sounds.size(), jingle ? 0u : 1u);
        game.recordsReleased();
        EXPECT_TRUE(buttonShows(34));
    }
    // In records mode the score panel shows the high score in red.
    game.profile().records(1).store("1200");
    if (game.state().panels.showRecords) {  // back to the game's own panels first
        game.recordsPressed();
        game.recordsReleased();
    }
    ASSERT_FALSE(game.state().panels.showRecords);
    game.recordsPressed();
    const Surface& panel = view.pictures(pic::SCORE_PANEL);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 11; ++x)
            if (view.pictures(pic::DIGIT_MASK).pixel(11 + x, y) == colour::Black) {
                ASSERT_EQ(panel.pixel(33 + x, y), view.pictures(pic::RED_DIGITS).pixel(11 + x, y)) << "the 1 of 0001200";
            }
}

TEST_F(Controls, MenuHandlersFollowTheGamesState) {
    game.menuCommand(Menu::Pause);  // idle: nothing
    EXPECT_EQ(game.state().phase, Phase::Idle);
    for (Menu m : {Menu::Game, Menu::Options, Menu::About}) {
        fake.sounds.clear();
        game.menuCommand(m);
        EXPECT_EQ(fake.sounds, (std::vector<Sound>{{"", SoundAction::Stop}}));
    }
    startAndOpen();
    game.menuCommand(Menu::Start);  // ignored while playing
    EXPECT_EQ(game.state().curtain.rows, 0);
    game.menuCommand(Menu::Pause);
    EXPECT_EQ(game.state().phase, Phase::Paused);
    EXPECT_TRUE(fake.checked[Menu::Pause]);
    game.menuCommand(Menu::Stop);  // stops also while paused
    EXPECT_EQ(game.state().phase, Phase::Closing);
    EXPECT_FALSE(fake.checked[Menu::Pause]);
    game.menuCommand(Menu::Start);  // during the closing curtain: a new game at once
    EXPECT_FALSE(game.state().curtain.closing);
    EXPECT_EQ(game.state().curtain.rows, 1);
    game.menuCommand(Menu::Quit);
    EXPECT_EQ(fake.windowCloses, 1);
}

// Tooltips through the real window: the text follows the control, the zone
// and the state on every move of the pointer.
class Tooltips : public ::testing::Test {
protected:
    QString tipAt(int index, int x) {
        SurfaceView* v = window.view(window.gameView().pictures(index));
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), v->mapToGlobal(QPointF(x, 5)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v, &move);
        return v->toolTip();
    }
    MainWindow window;
};

TEST_F(Tooltips, FollowControlZoneAndState) {
    const struct {
        int index, x, playing, paused, records;
        const char* tip;
    } cases[] = {
        // Idle first, then in play: a game started from the menu, paused and resumed.
        {19, 5, 0, 0, 0, text::TIP_THIS_SCORE},  {20, 5, 0, 0, 0, text::TIP_THIS_PIECES},
        {20, 5, 0, 0, 1, text::TIP_HIGH_PIECES}, {36, 5, 0, 0, 0, text::TIP_HIGH_SCORE},
        {21, 0, 0, 0, 0, text::TIP_QUIT},        {21, 24, 0, 0, 0, text::TIP_QUIT},
        {21, 25, 0, 0, 0, text::TIP_START},      {21, 100, 0, 0, 0, text::TIP_PAUSE_OFF},
        {19, 5, 1, 0, 1, text::TIP_HIGH_SCORE},  {36, 5, 1, 1, 1, text::TIP_THIS_SCORE},
        {21, 24, 1, 0, 0, text::TIP_STOP},       {21, 3, 1, 1, 0, text::TIP_STOP},
        {21, 99, 1, 0, 0, text::TIP_PLAYING},    {21, 100, 1, 0, 0, text::TIP_PAUSE},
        {21, 124, 1, 1, 0, text::TIP_RESUME},
    };
    for (const auto& c : cases) {
        Game& g = window.game();
        if (c.playing == 1 && !g.inPlay()) {
            g.menuCommand(Menu::Start);
            ASSERT_TRUE(QTest::qWaitFor([&g] { return g.state().phase == Phase::Playing; }, 10000));
        }
        if (c.playing == 1 && (g.state().phase == Phase::Paused) != (c.paused == 1)) g.menuCommand(Menu::Pause);
        ASSERT_EQ(g.state().phase, c.playing == 0 ? Phase::Idle : c.paused == 1 ? Phase::Paused : Phase::Playing);
        // The records button flips the panels, as the player flips them.
        if (g.state().panels.showRecords != (c.records == 1)) {
            g.recordsPressed();
            g.recordsReleased();
        }
        ASSERT_EQ(g.state().panels.showRecords, c.records == 1);
        EXPECT_EQ(tipAt(c.index, c.x), QString::fromUtf8(c.tip)) << c.index << " x " << c.x;
    }
}

TEST_F(Tooltips, EveryMouseButtonPressesTheStripAlike) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        MainWindow w;
        SurfaceView* strip = w.view(w.gameView().pictures(pic::STRIP));
        QTest::mousePress(strip, button, Qt::ShiftModifier, QPoint(50, 9));
        EXPECT_EQ(w.game().state().curtain.rows, 1) << "a game starts with its opening curtain";
    }
}

}  // namespace
}  // namespace vh

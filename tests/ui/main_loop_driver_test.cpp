// The main loop on Qt's event loop: passes run when a slot falls due, and
// never while a menu is open, a modal dialog is shown or the window has
// unloaded.

#include <gtest/gtest.h>

#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <vector>

#include "ui/main_window.h"
#include "ui/main_loop_driver.h"

namespace vh {
namespace {

class LoopDriver : public ::testing::Test {
protected:
    // A game started: its opening curtain steps every 100 ms, then the rise
    // slot counts every 120 ms; each pass is noted with the game's time.
    void SetUp() override {
        QObject::connect(&driver(), &MainLoopDriver::passed, [this] {
            ++firings_;
            ticks_.push_back(game().now());
        });
        game().act(Action::Start);
        driver().reschedule();
    }

    Game& game() { return window_.game(); }
    MainLoopDriver& driver() { return window_.loopDriver(); }

    // Lets Qt's event loop turn for a while, passes included.
    static void turn(int ms) { QTest::qWait(ms); }

    MainWindow window_;
    int firings_ = 0;
    std::vector<std::uint32_t> ticks_;  // when each pass ran
};

TEST_F(LoopDriver, RunsPassesWhileAGameRunsAndNothingOnceItHasEnded) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return firings_ >= 3; }, 2000));
    game().act(Action::Stop);
    driver().reschedule();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !game().inMainLoop(); }, 3000)) << "the closing curtain ran";
    EXPECT_FALSE(driver().scheduled());
    const int before = firings_;
    turn(250);
    EXPECT_EQ(firings_, before);
}

TEST_F(LoopDriver, AnOpenMenuHoldsTheGameStillAndADueSlotFiresOnceAfter) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return firings_ >= 1; }, 2000));
    for (QMenu* menu : {window_.topMenu(Menu::Game), window_.topMenu(Menu::Options)}) {
        menu->popup(QPoint(0, 0));
        ASSERT_TRUE(menu->isVisible());
        const int frozen = firings_;
        turn(300);  // three of the curtain's steps
        EXPECT_EQ(firings_, frozen) << "no pass while the menu is open";
        EXPECT_FALSE(driver().scheduled());
        menu->hide();
        // The slot is overdue: it fires on the first pass, once, and then
        // counts its interval from that firing; the missed ones are not made up.
        ASSERT_TRUE(QTest::qWaitFor([&] { return firings_ >= frozen + 3; }, 2000));
        for (int i = frozen + 1; i < frozen + 3; ++i) EXPECT_GE(ticks_[i] - ticks_[i - 1], 100u) << "pass " << i;
    }
}

TEST_F(LoopDriver, AModalDialogHoldsTheGameStill) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return firings_ >= 1; }, 2000));
    QDialog dialog(&window_);
    int duringDialog = -1, whenShown = -1;
    QTimer::singleShot(20, &dialog, [&] { whenShown = firings_; });
    QTimer::singleShot(120, &dialog, [&] {
        duringDialog = firings_;
        dialog.accept();
    });
    {
        MainLoopDriver::Suspension still(driver());
        dialog.exec();  // a nested event loop
    }
    ASSERT_GE(whenShown, 0);
    EXPECT_EQ(duringDialog, whenShown);
    const int after = firings_;
    ASSERT_TRUE(QTest::qWaitFor([&] { return firings_ > after; }, 1000)) << "the passes resume when the dialog closes";
}

TEST_F(LoopDriver, UnloadingTheWindowEndsThePassesAtOnce) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return firings_ >= 1; }, 2000));
    window_.close();
    EXPECT_EQ(game().state().quitLoop, 1);
    EXPECT_FALSE(driver().scheduled());
    const int before = firings_;
    turn(250);
    EXPECT_EQ(firings_, before);
}

TEST_F(LoopDriver, TheSoundSwitchInvertsItsCheckMarkOncePerClick) {
    QAction* se = window_.action(Menu::Sound);
    game().profile().setSound(true);
    se->setChecked(true);
    se->trigger();
    EXPECT_FALSE(se->isChecked());
    EXPECT_EQ(game().profile().sound.text(), "0 ");
    se->trigger();
    EXPECT_TRUE(se->isChecked());
    EXPECT_EQ(game().profile().sound.text(), "1 ");
}

TEST(WindowClock, RunsTheGamesTimeAtTheRateAskedAndAtTheWallsOtherwise) {
    const struct {
        const char* asked;
        int rate;
    } cases[] = {{"4", 4}, {"16", 16}, {"17", 1}, {"0", 1}, {"-2", 1}, {"fast", 1}, {nullptr, 1}};
    for (const auto& c : cases) {
        if (c.asked) qputenv("VORNHAZE_CLOCK_RATE", c.asked);
        else qunsetenv("VORNHAZE_CLOCK_RATE");
        const LiveClock clock;
        EXPECT_EQ(clock.rate(), c.rate) << (c.asked ? c.asked : "nothing asked");
        const std::uint32_t start = clock.now();
        QTest::qWait(20);
        EXPECT_GE(clock.now() - start, 20u * static_cast<std::uint32_t>(c.rate)) << (c.asked ? c.asked : "nothing asked");
    }
    qunsetenv("VORNHAZE_CLOCK_RATE");
    // The loop's timer waits the wall's share of the game's time, never less.
    EXPECT_EQ(LiveClock(4).wallMs(10), 3);
    EXPECT_EQ(LiveClock(4).wallMs(12), 3);
    EXPECT_EQ(LiveClock(1).wallMs(10), 10);
}

}  // namespace
}  // namespace vh

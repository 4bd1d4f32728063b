// Keys pressed in the real window reach the game as the actions they give;
// everything else about them is the game's.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QTest>

#include "support/in_play.h"
#include "ui/main_loop_driver.h"
#include "ui/main_window.h"

namespace vh {
namespace {

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.action(Menu::Start)->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return game().state().phase == Phase::Playing; }, 10000));
    }
    Game& game() { return window.game(); }
    void press(int key, Qt::KeyboardModifiers modifiers, bool repeat = false) {
        QKeyEvent e(QEvent::KeyPress, key, modifiers, QString(), repeat);
        QApplication::sendEvent(&window, &e);
    }
    // The cursor at (3, 5), no swap animating, and the next rise neither
    // under way nor hurried already; the game goes on meanwhile on the clock.
    void fromTheMiddle() {
        Game& g = game();
        ASSERT_TRUE(QTest::qWaitFor(
            [&g] { return !g.state().swap.active && !g.state().rise.active && g.state().rise.count < g.state().rise.delay; }, 10000));
        test::walkCursorTo(g, 3, 5);
    }
    MainWindow window;
};

TEST_F(Keyboard, KeysGiveTheGamesActions) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int col, row, carrying, swapping, hurried;
    };
    const Case cases[] = {
        {"Left", Qt::Key_Left, Qt::NoModifier, 2, 5, 0, 0, 0},
        {"Right", Qt::Key_Right, Qt::NoModifier, 4, 5, 0, 0, 0},
        {"Up", Qt::Key_Up, Qt::NoModifier, 3, 4, 0, 0, 0},
        {"DownOnTheKeypad", Qt::Key_Down, Qt::KeypadModifier, 3, 6, 0, 0, 0},
        {"Space", Qt::Key_Space, Qt::NoModifier, 3, 5, 0, 1, 0},
        {"ShiftUpCarries", Qt::Key_Up, Qt::ShiftModifier, 3, 5, 1, 1, 0},
        {"ShiftLeftMoves", Qt::Key_Left, Qt::ShiftModifier, 2, 5, 0, 0, 0},
        // Enter brings the next rise on the rise slot's next tick.
        {"Return", Qt::Key_Return, Qt::NoModifier, 3, 5, 0, 0, 1},
        {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 3, 5, 0, 0, 1},
        {"ShiftSpaceIsIgnored", Qt::Key_Space, Qt::ShiftModifier, 3, 5, 0, 0, 0},
        {"CtrlLeftIsIgnored", Qt::Key_Left, Qt::ControlModifier, 3, 5, 0, 0, 0},
        {"AltRightIsIgnored", Qt::Key_Right, Qt::AltModifier, 3, 5, 0, 0, 0},
        // Qt numbers these like the arrows; they must not move the cursor.
        {"PercentIsNotLeft", Qt::Key_Percent, Qt::ShiftModifier, 3, 5, 0, 0, 0},
        {"ParenIsNotDown", Qt::Key_ParenLeft, Qt::NoModifier, 3, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(fromTheMiddle()) << c.name;
        Game& g = game();
        press(c.key, c.modifiers);
        EXPECT_EQ((std::vector<int>{g.state().cursor.col, g.state().cursor.row, g.state().swap.carrying, g.state().swap.active,
                                    g.state().rise.count == g.state().rise.delay}),
                  (std::vector<int>{c.col, c.row, c.carrying, c.swapping, c.hurried}))
            << c.name;
    }
}

TEST_F(Keyboard, AutoRepeatMovesLikePressesButNotThroughAPause) {
    Game& g = game();
    press(Qt::Key_Left, Qt::NoModifier);
    press(Qt::Key_Left, Qt::NoModifier, true);
    EXPECT_EQ(g.state().cursor.col, 1);
    window.action(Menu::Pause)->trigger();
    ASSERT_EQ(g.state().phase, Phase::Paused);
    press(Qt::Key_Right, Qt::NoModifier, true);
    EXPECT_EQ(g.state().cursor.col, 1);
}

TEST_F(Keyboard, ASwapStartedByAKeyRunsOnTheMainLoop) {
    Game& g = game();
    MainLoopDriver& driver = window.loopDriver();
    // Right after a pass that leaves only the rise's slot armed, the next
    // pass is a whole interval of it away (120 ms); a swap's first frame is
    // due in 30. Space pressed then must set the loop's timer again.
    int before = -1, after = -1;
    const QMetaObject::Connection onPass = QObject::connect(&driver, &MainLoopDriver::passed, &window, [&] {
        if (before >= 0 || test::armedSlots(g) != std::vector<int>{T_RISE}) return;
        before = driver.remainingMs();
        press(Qt::Key_Space, Qt::NoModifier);
        after = driver.remainingMs();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return after >= 0; }, 10000));
    QObject::disconnect(onPass);
    ASSERT_TRUE(g.state().swap.active);
    EXPECT_GT(before, 30) << "the rise's slot alone was armed";
    EXPECT_LE(after, 30) << "the key set the loop's timer for the swap's first frame";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !g.state().swap.active; }, 2000)) << "the five frames played";
}

}  // namespace
}  // namespace vh

// Keys pressed in the real window reach the game as its key codes and shift
// states; everything else about them is the game's.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "support/in_play.h"
#include "ui/main_window.h"

namespace vh {
namespace {

class Keyboard : public ::testing::Test {
protected:
    Keyboard() {
        test::playingWithNoSlotArmed(window.game());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void press(int key, Qt::KeyboardModifiers modifiers, bool repeat = false) {
        QKeyEvent e(QEvent::KeyPress, key, modifiers, QString(), repeat);
        QApplication::sendEvent(&window, &e);
    }
    MainWindow window;
};

TEST_F(Keyboard, QtKeysBecomeTheGamesKeysAndShiftStates) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int col, row, carrying, swapping, riseCount;
    };
    const Case cases[] = {
        {"Left", Qt::Key_Left, Qt::NoModifier, 2, 5, 0, 0, 0},
        {"Right", Qt::Key_Right, Qt::NoModifier, 4, 5, 0, 0, 0},
        {"Up", Qt::Key_Up, Qt::NoModifier, 3, 4, 0, 0, 0},
        {"DownOnTheKeypad", Qt::Key_Down, Qt::KeypadModifier, 3, 6, 0, 0, 0},
        {"Space", Qt::Key_Space, Qt::NoModifier, 3, 5, 0, 1, 0},
        {"ShiftUpCarries", Qt::Key_Up, Qt::ShiftModifier, 3, 5, 1, 1, 0},
        {"ShiftLeftMoves", Qt::Key_Left, Qt::ShiftModifier, 2, 5, 0, 0, 0},
        {"Return", Qt::Key_Return, Qt::NoModifier, 3, 5, 0, 0, 40},
        {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 3, 5, 0, 0, 40},
        {"CtrlLeftIsIgnored", Qt::Key_Left, Qt::ControlModifier, 3, 5, 0, 0, 0},
        {"AltRightIsIgnored", Qt::Key_Right, Qt::AltModifier, 3, 5, 0, 0, 0},
        // Qt numbers these like the arrows; they must not move the cursor.
        {"PercentIsNotLeft", Qt::Key_Percent, Qt::ShiftModifier, 3, 5, 0, 0, 0},
        {"ParenIsNotDown", Qt::Key_ParenLeft, Qt::NoModifier, 3, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Game& g = window.game();
        g.cursor.col = 3;
        g.cursor.row = 5;
        g.cursor.x = 50;
        g.cursor.y = 60;
        g.swap.carrying = g.swap.active = false;
        g.swap.frame = g.rise.count = 0;
        press(c.key, c.modifiers);
        EXPECT_EQ((std::vector<int>{g.cursor.col, g.cursor.row, g.swap.carrying, g.swap.active, g.rise.count}),
                  (std::vector<int>{c.col, c.row, c.carrying, c.swapping, c.riseCount}))
            << c.name;
    }
}

TEST_F(Keyboard, AutoRepeatMovesLikePressesButNotThroughAPause) {
    Game& g = window.game();
    press(Qt::Key_Left, Qt::NoModifier);
    press(Qt::Key_Left, Qt::NoModifier, true);
    EXPECT_EQ(g.cursor.col, 1);
    g.phase = Phase::Paused;
    press(Qt::Key_Right, Qt::NoModifier, true);
    EXPECT_EQ(g.cursor.col, 1);
}

TEST_F(Keyboard, ASwapStartedByAKeyRunsOnTheMainLoop) {
    Game& g = window.game();
    g.enterMainLoop();
    press(Qt::Key_Space, Qt::NoModifier);
    ASSERT_TRUE(g.swap.active);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !g.swap.active; }, 2000)) << "the five frames played";
}

}  // namespace
}  // namespace vh

// A gamepad in the real window, through SDL's game controllers: one of SDL's
// virtual pads, plugged in and pulled out while the game runs, starts,
// moves, swaps, hurries and pauses a game; a held direction repeats; the
// keys window binds its buttons; pulling it out pauses the game. The pad
// wakes the window through a pipe written at every change, as a real pad's
// device file does; one without is read at a steady pace.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <SDL.h>

#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

#include "settings/settings.h"
#include "support/in_play.h"
#include "support/loaded_window.h"
#include "support/modal_window.h"
#include "ui/keys_window.h"
#include "ui/main_window.h"
#include "ui/pad_reader.h"
#include "ui/pads.h"
#include "ui/texts.h"

namespace vh {
namespace {

// Each test gets the loaded window shown and exposed, a PadReader, and one SDL virtual pad. When
// wakes() is true, the reader watches the read end of a pipe, and every pad change writes a byte
// to it. The hour-long look interval then keeps pad lists from being rescanned during a test, so
// news reaches the window only through the pipe until plugIn shortens the interval.
class Gamepad : public test::LoadedWindow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadedWindow::SetUp());
        ASSERT_NO_FATAL_FAILURE(open());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        auto reader = std::make_unique<PadReader>();
        ASSERT_TRUE(reader->started());
        if (wakes()) {
            // The read end goes to the reader and the write end is used by woken(); non-blocking
            // so a write can never stall the test.
            ASSERT_EQ(::pipe2(wake_, O_NONBLOCK | O_CLOEXEC), 0);
            reader->wakeVirtualPadsBy(wake_[0]);
        }
        // Plugged in before the pads are first read, then heard only
        // through its file: no look for new pads comes in a test's time.
        ASSERT_NO_FATAL_FAILURE(attach());
        // The pad is attached before the reader is handed over, so the first read already counts
        // it and attached() is 1.
        window_->pads().use(std::move(reader));
        ASSERT_EQ(window_->pads().attached(), 1);
        if (wakes()) window_->pads().lookEvery(std::chrono::hours(1));
    }
    // The pad is pulled out while the pipe is still open, because pullOut writes to it; the pipe
    // is closed only after the window is gone.
    void TearDown() override {
        if (pad_) pullOut();
        LoadedWindow::TearDown();
        for (int f : wake_)
            if (f >= 0) ::close(f);
    }
    // SteadyGamepad returns false, leaving wake_ at -1 so no pipe exists and woken() writes
    // nothing.
    virtual bool wakes() const { return true; }
    // What the pad's device file does at every change.
    void woken() {
        // Writes the one terminating byte of the empty literal; the content does not matter, only
        // that the read end becomes readable.
        if (wake_[1] >= 0) {
            ASSERT_EQ(::write(wake_[1], "", 1), 1);
        }
    }
    // Every state change is followed by a wake, so the reader never misses a button or axis change
    // in the waking variant.
    void set(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(pad_, button, down);
        woken();
    }
    void set(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(pad_, axis, value);
        woken();
    }
    Game& game() { return window_->game(); }

    // Plugged in while the game runs, and found by the next look.
    void plugIn() {
        // The look interval is cut to 50 ms so the newly attached pad is found well inside the 5 s
        // wait.
        window_->pads().lookEvery(std::chrono::milliseconds(50));
        ASSERT_NO_FATAL_FAILURE(attach());
        ASSERT_TRUE(QTest::qWaitFor([this] { return window_->pads().attached() == 1; }, 5000));
    }
    void attach() {
        // The description is zeroed first; with every controller axis and button declared, each
        // SDL_CONTROLLER_* value can be set directly by index.
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "test pad";
        index_ = SDL_JoystickAttachVirtualEx(&d);
        ASSERT_GE(index_, 0) << SDL_GetError();
        pad_ = SDL_JoystickOpen(index_);
        ASSERT_TRUE(pad_) << SDL_GetError();
    }
    // A pad's device file says so when it is pulled out.
    void pullOut() {
        // Closed before detaching, and pad_ cleared so TearDown does not pull the same pad out
        // twice.
        SDL_JoystickClose(pad_);
        pad_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
        woken();
    }
    // Holds a button until what it does is seen, then lets it go.
    void press(SDL_GameControllerButton button, const std::function<bool()>& seen) {
        set(button, true);
        // On timeout the button is still released, so a failed step does not leave it held for the
        // next one.
        EXPECT_TRUE(QTest::qWaitFor(seen, 5000)) << "button " << button;
        set(button, false);
        // The 100 ms gives the reader time to see the release, so a following press of the same
        // button counts as new.
        QTest::qWait(100);  // read as let go
    }
    // Same as press for an axis, returning it to 0, the centre.
    void tilt(SDL_GameControllerAxis axis, Sint16 value, const std::function<bool()>& seen) {
        set(axis, value);
        EXPECT_TRUE(QTest::qWaitFor(seen, 5000)) << "axis " << axis;
        set(axis, Sint16{0});
        QTest::qWait(100);
    }
    // Brings every test to the same start: a game in play, no swap or rise under way, the rise
    // counter below its delay, and the cursor at column 3, row 5.
    void inPlayFromTheMiddle() {
        Game& g = game();
        if (!g.inPlay()) press(SDL_CONTROLLER_BUTTON_START, [&g] { return g.state().phase == Phase::Playing; });
        ASSERT_TRUE(QTest::qWaitFor(
            [&g] { return !g.state().swap.active && !g.state().rise.active && g.state().rise.count < g.state().rise.delay; }, 10000));
        test::walkCursorTo(g, 3, 5);
    }
    int col() { return game().state().cursor.col; }
    int row() { return game().state().cursor.row; }

    int index_ = -1;
    SDL_Joystick* pad_ = nullptr;
    int wake_[2] = {-1, -1};
};

class SteadyGamepad : public Gamepad {
protected:
    bool wakes() const override { return false; }
};

TEST_F(Gamepad, StartsMovesSwapsHurriesAndPausesAGame) {
    Game& g = game();
    ASSERT_FALSE(g.inPlay());
    ASSERT_NO_FATAL_FAILURE(inPlayFromTheMiddle()) << "Start with no game to pause starts one";

    // From column 3: D-pad right gives 4, full left stick back to 3, stick down at 20000 gives row
    // 6, D-pad up back to 5.
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, [this] { return col() == 4; });
    tilt(SDL_CONTROLLER_AXIS_LEFTX, -32767, [this] { return col() == 3; });
    tilt(SDL_CONTROLLER_AXIS_LEFTY, 20000, [this] { return row() == 6; });
    press(SDL_CONTROLLER_BUTTON_DPAD_UP, [this] { return row() == 5; });
    EXPECT_EQ(col(), 3) << "the stick let go moves no more";

    press(SDL_CONTROLLER_BUTTON_A, [&g] { return g.state().swap.active; });
    ASSERT_NO_FATAL_FAILURE(inPlayFromTheMiddle());
    press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, [&g] { return g.state().swap.active && g.state().swap.carrying; });
    ASSERT_NO_FATAL_FAILURE(inPlayFromTheMiddle());
    // B counts as a hurry once the rise counter reaches its delay or a rise has begun.
    press(SDL_CONTROLLER_BUTTON_B, [&g] { return g.state().rise.count == g.state().rise.delay || g.state().rise.active; });

    // Start toggles: the first press pauses, the second resumes.
    press(SDL_CONTROLLER_BUTTON_START, [&g] { return g.state().phase == Phase::Paused; });
    press(SDL_CONTROLLER_BUTTON_START, [&g] { return g.state().phase != Phase::Paused; });
    EXPECT_TRUE(g.inPlay());
}

// From row 5, a held up repeats until row 2 or above; down is pressed before up is released to
// show the last pressed direction wins.
TEST_F(Gamepad, AHeldDirectionRepeatsUntilLetGo) {
    ASSERT_NO_FATAL_FAILURE(inPlayFromTheMiddle());
    set(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_TRUE(QTest::qWaitFor([this] { return row() <= 2; }, 5000)) << "row " << row();
    set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    set(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    EXPECT_TRUE(QTest::qWaitFor([this] { return row() >= 4; }, 5000)) << "the last pressed repeats; row " << row();
    set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    // The first wait lets the release be read; the row must then stay put over the second wait.
    QTest::qWait(300);
    const int still = row();
    QTest::qWait(300);
    EXPECT_EQ(row(), still) << "let go, it stops";
}

TEST_F(Gamepad, PullingThePadOutPausesTheGameAndPluggingItInAgainPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(inPlayFromTheMiddle());
    pullOut();
    EXPECT_TRUE(QTest::qWaitFor([this] { return game().state().phase == Phase::Paused; }, 5000));
    EXPECT_EQ(window_->pads().attached(), 0);
    ASSERT_NO_FATAL_FAILURE(plugIn());
    press(SDL_CONTROLLER_BUTTON_START, [this] { return game().state().phase != Phase::Paused; });
}

// pick clicks the button column of a command's row; A offered for Hurry is refused because swap
// holds it, so Hurry keeps B and the message names A.
TEST_F(Gamepad, TheKeysWindowBindsAButtonAndTheGameFollows) {
    test::insideModal<KeysWindow>(window_->keysAction(), [this] { return window_->keysWindow(); }, [&](KeysWindow& k) {
        QTableWidget* t = k.table();
        auto pick = [&](const Command& c) {
            QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                              t->visualRect(t->model()->index(k.rowOf(c), 2)).center());
        };
        pick(Action::Hurry);
        press(SDL_CONTROLLER_BUTTON_A, [&] { return k.said()->text() != text::shown(text::KEYS_PRESS); });
        EXPECT_EQ(k.bindings().buttonsOf(Action::Hurry), QList{PadButton::B}) << "A is the swap's";
        EXPECT_TRUE(k.said()->text().contains("A")) << k.said()->text().toStdString();
        pick(Action::Swap);
        press(SDL_CONTROLLER_BUTTON_Y, [&] { return k.bindings().buttonsOf(Action::Swap) == QList{PadButton::Y}; });
        EXPECT_EQ(t->item(k.rowOf(Action::Swap), 2)->text(), "Y");
    });
    // The Y binding for swap is saved to the settings file in lower case.
    EXPECT_EQ(settings::read(ini()).value({settings::kPadSection, "swap"}), "y");

    Game& g = game();
    ASSERT_NO_FATAL_FAILURE(inPlayFromTheMiddle());
    set(SDL_CONTROLLER_BUTTON_A, true);
    QTest::qWait(200);
    set(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_FALSE(g.state().swap.active) << "A swaps no more";
    press(SDL_CONTROLLER_BUTTON_Y, [&g] { return g.state().swap.active; });
}

// Without a pipe, the D-pad move from column 3 to 2 and the pull-out pause both arrive through the
// reader's steady polling alone.
TEST_F(SteadyGamepad, APadWithoutAFileToWakeOnIsReadAtASteadyPace) {
    ASSERT_NO_FATAL_FAILURE(inPlayFromTheMiddle());
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, [this] { return col() == 2; });
    pullOut();
    EXPECT_TRUE(QTest::qWaitFor([this] { return game().state().phase == Phase::Paused; }, 5000));
}

}  // namespace
}  // namespace vh

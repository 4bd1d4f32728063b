// The keys window, opened from its menu item: a command picked and a key
// pressed binds it, and the window's items and the settings file follow at
// once; a key another command holds is said and refused; Esc cancels a
// pick; one button gives the defaults back; its words follow the language.

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "settings/settings.h"
#include "support/loaded_window.h"
#include "support/modal_window.h"
#include "ui/keys_window.h"
#include "ui/main_window.h"
#include "ui/texts.h"

namespace vh {
namespace {

// Builds on test::LoadedWindow, whose window_ and ini() these tests use.
class KeysWindowTest : public test::LoadedWindow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadedWindow::SetUp());
        // open() runs only once the base setup has passed; ASSERT_NO_FATAL_FAILURE ends the test
        // if either step fails.
        ASSERT_NO_FATAL_FAILURE(open());
    }

    void inKeysWindow(const std::function<void(KeysWindow&)>& what) {
        // Opens the modal KeysWindow through its menu action, then hands it to what. The window is
        // found through window_->keysWindow().
        test::insideModal<KeysWindow>(window_->keysAction(), [this] { return window_->keysWindow(); }, what);
    }
    // Clicks the centre of column 1 on the command's row. Column 1 shows the keys and column 0 the
    // command's name.
    static void pick(KeysWindow& k, const Command& command) {
        QTableWidget* t = k.table();
        const QRect cell = t->visualRect(t->model()->index(k.rowOf(command), 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    static QString keysShown(KeysWindow& k, const Command& command) { return k.table()->item(k.rowOf(command), 1)->text(); }
};

TEST_F(KeysWindowTest, APickedCommandTakesTheKeyPressedUnlessAnotherHoldsItAndTheDefaultsComeBack) {
    inKeysWindow([&](KeysWindow& k) {
        EXPECT_EQ(k.windowTitle(), QString::fromUtf8(text::KEYS_CAPTION));
        EXPECT_EQ(k.table()->rowCount(), static_cast<int>(defaultKeys().size()));
        EXPECT_EQ(k.table()->item(k.rowOf(Action::MoveLeft), 0)->text(), QString::fromUtf8("左へ"));
        EXPECT_EQ(k.table()->item(k.rowOf(Menu::Start), 0)->text(), QString::fromUtf8("ｽﾀｰﾄ"));

        pick(k, Action::MoveLeft);
        // While a pick waits for a key, the keys cell shows the KEYS_PRESS prompt.
        EXPECT_EQ(keysShown(k, Action::MoveLeft), QString::fromUtf8(text::KEYS_PRESS));
        // Shift alone must not end the pick; only the A that follows is bound.
        QTest::keyClick(&k, Qt::Key_Shift);  // a modifier alone waits for the rest
        QTest::keyClick(&k, Qt::Key_A);
        EXPECT_EQ(keysShown(k, Action::MoveLeft), "A");
        // The bindings change as soon as the key is pressed, while the window is still open.
        EXPECT_EQ(window_->bindings().keysOf(Action::MoveLeft), QList{QKeySequence(Qt::Key_A)}) << "at once";

        pick(k, Action::MoveRight);
        // A is now the left move's key, so this press is refused.
        QTest::keyClick(&k, Qt::Key_A);
        // The refused key leaves the right move showing its old key, in native text.
        EXPECT_EQ(keysShown(k, Action::MoveRight), QKeySequence(Qt::Key_Right).toString(QKeySequence::NativeText));
        // The message names the command that holds the key.
        EXPECT_TRUE(k.said()->text().contains(QString::fromUtf8("左へ"))) << k.said()->text().toStdString();

        pick(k, Menu::Start);
        // Esc cancels only the pick, so the start keeps F2. A second pick and F5 then bind
        // normally.
        QTest::keyClick(&k, Qt::Key_Escape);
        EXPECT_TRUE(k.isVisible()) << "Esc cancels the pick, not the window";
        EXPECT_EQ(keysShown(k, Menu::Start), "F2");
        pick(k, Menu::Start);
        QTest::keyClick(&k, Qt::Key_F5);
    });
    // Once the window closes, the Start menu item's shortcut shows the key in force.
    EXPECT_EQ(window_->action(Menu::Start)->shortcut(), QKeySequence(Qt::Key_F5)) << "the menu shows the key in force";
    // Both chosen keys reached the keys section of the settings file.
    settings::Contents file = settings::read(ini());
    EXPECT_EQ(file.value({settings::kKeysSection, "left"}), "A");
    EXPECT_EQ(file.value({settings::kKeysSection, "start"}), "F5");

    // A single click on the reset button restores every default, both in the menu and in the file.
    inKeysWindow([&](KeysWindow& k) { k.resetButton()->click(); });
    EXPECT_EQ(window_->action(Menu::Start)->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(window_->bindings().keysOf(Action::MoveLeft), QList{QKeySequence(Qt::Key_Left)});
    file = settings::read(ini());
    EXPECT_EQ(file.value({settings::kKeysSection, "left"}), "Left") << "the file's lines back to the defaults";
}

TEST_F(KeysWindowTest, SpeaksTheLanguageChosen) {
    // Switching goes through the language menu's English item, as a player would.
    for (QAction* a : window_->languageMenu()->actions())
        if (a->text() == "English") a->trigger();
    // The change is posted, so events must run before the texts are read.
    QApplication::processEvents();
    EXPECT_EQ(window_->keysAction()->text(), "&Keys...");
    inKeysWindow([&](KeysWindow& k) {
        EXPECT_EQ(k.windowTitle(), "Keys");
        EXPECT_EQ(k.table()->item(k.rowOf(Action::MoveLeft), 0)->text(), "Move left");
        EXPECT_EQ(k.table()->item(k.rowOf(ReplayItem::Step), 0)->text(), "Replay: Next input");
        EXPECT_EQ(k.resetButton()->text(), "&Reset to defaults");
    });
}

}  // namespace
}  // namespace vh

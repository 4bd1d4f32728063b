// Practice in the window: started from the game menu, its title says so; H
// blinks the swap that links nearest the cursor over the board, or the note
// says that none does; in an ordinary game H does nothing. The board is
// never changed by it.

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include "support/board_text.h"
#include "support/loaded_window.h"
#include "support/link_at_cursor.h"
#include "ui/board_note.h"
#include "ui/main_window.h"
#include "ui/surface_view.h"
#include "ui/texts.h"

namespace vh {
namespace {

class Practice : public test::LoadedWindow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadedWindow::SetUp());
        ASSERT_NO_FATAL_FAILURE(open());
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void inPlay(QAction* start) {
        start->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return game().state().phase == Phase::Playing; }, 10000));
        // Between rises, so that the board stands still while it is looked at.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !game().state().rise.active; }, 10000));
    }
    void pressH() {
        QTest::keyClick(window_.get(), Qt::Key_H);
        QApplication::processEvents();
    }
    Game& game() { return window_->game(); }
    QImage board() { return window_->view(window_->gameView().screen)->grab().toImage(); }
    QString note() { return window_->findChild<BoardNote*>()->isVisible() ? window_->findChild<BoardNote*>()->text() : QString(); }
};

TEST_F(Practice, HBlinksTheSwapThatLinksOrSaysThereIsNone) {
    ASSERT_NO_FATAL_FAILURE(inPlay(window_->practiceAction()));
    EXPECT_TRUE(window_->windowTitle().endsWith(QString::fromUtf8("練習")));
    test::walkCursorTo(game(), 1, 1);
    test::setBoard(game(), test::LinkAtCursor(3, 5, 5).rows());
    const std::string before = test::boardText(game().state().board);
    const int zoom = window_->view(window_->gameView().screen)->zoom();
    const QPoint corner(cellX(3) * zoom, cellY(5) * zoom);  // the swap's upper cell
    const QRgb yellow = qRgb(0xFF, 0xFF, 0x00);
    EXPECT_NE(board().pixel(corner), yellow);
    pressH();
    EXPECT_EQ(board().pixel(corner), yellow) << "the place of the swap that links";
    EXPECT_EQ(board().pixel(corner + QPoint(CELL_W * zoom - 1, 2 * CELL_H * zoom - 1)), yellow) << "both its cells";
    EXPECT_EQ(test::boardText(game().state().board), before) << "the hint changes nothing";
    EXPECT_TRUE(QTest::qWaitFor([&] { return board().pixel(corner) != yellow; }, 3000)) << "it blinks, then goes";

    test::setBoard(game(), {});  // nothing to swap
    pressH();
    EXPECT_EQ(note(), QString::fromUtf8(text::HINT_NONE));
    test::setBoard(game(), test::LinkAtCursor(3, 5, 5).rows());
    pressH();
    EXPECT_EQ(note(), QString()) << "the note that there was none goes once there is one";
    EXPECT_EQ(board().pixel(corner), yellow);
}

TEST_F(Practice, HDoesNothingInAnOrdinaryGame) {
    ASSERT_NO_FATAL_FAILURE(inPlay(window_->action(Menu::Start)));
    EXPECT_FALSE(window_->hintAction()->isEnabled());
    test::setBoard(game(), {});
    pressH();
    EXPECT_EQ(note(), QString());
}

}  // namespace
}  // namespace vh

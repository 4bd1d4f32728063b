// The ten best window, opened from the game menu over a shelf of known
// games: the ten best that count, best first, with their dates in the
// locale's format and how they ended; the record's game marked; each day's
// best challenge on a tab of its own; the game chosen watched; its words in
// the language chosen.

#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <filesystem>
#include <functional>

#include "replay/shelf.h"
#include "support/loaded_window.h"
#include "support/modal_window.h"
#include "ui/best_window.h"
#include "ui/main_window.h"
#include "ui/replay_watcher.h"
#include "ui/texts.h"

namespace vh {
namespace {

// The last event at 65 100 ms makes the game 1:05 long. For 1 200 points the outcome holds 12 and
// 5 with a stopped ending, the same as the ini's record, so that game is the one marked. Every
// other score ends lost.
replay::Replay game(long long score, GameKind kind = {}, bool continued = false) {
    replay::Replay r;
    r.events = {{100, {Input::Kind::Strip, 60}}, {65100, {Input::Kind::Pass}}};
    r.outcome = replay::Outcome{score, score / 100, 5, score == 1200 ? replay::Ending::Stopped : replay::Ending::Lost};
    r.start.kind = kind;
    if (continued) r.continuedFrom = replay::ContinuedFrom{"earlier.vhr", 1000};
    return r;
}

// Local time on 2026-12-13, hours after midnight.
std::time_t at(int hour) {
    // tm_mon counts from 0, so 11 is December. A tm_isdst of -1 lets mktime settle daylight saving
    // for the local zone.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 13;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class BestWindowTest : public test::LoadedWindow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadedWindow::SetUp());
        // The record is the game of 1 200 points.
        QFile file(QString::fromStdString(ini()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The record is written before any test calls open(), since the window reads it when it
        // loads.
        file.write("[STATUS]\nSE=0\n[RECORD]\nSCORE=1200\nPANEL=12\nCLEAR_MAX=5\n");
    }
    void inBestWindow(const std::function<void(BestWindow&)>& what) {
        test::insideModal<BestWindow>(window_->bestAction(), [this] { return window_->bestWindow(); }, what);
    }
};

TEST_F(BestWindowTest, ListsTheTenBestThatCountAndEachDaysBestChallengeAndWatchesTheOneChosen) {
    // Twelve ordinary games score 100 to 1 200, saved at hours 1 to 12.
    for (int i = 1; i <= 12; ++i) replay::saveReplay(shelf(), game(i * 100), false, at(i));
    // If practice or the played-on game counted, they would head the list at 99 000 and 98 000.
    replay::saveReplay(shelf(), game(99000, GameKind{std::nullopt, true}), false, at(13));  // practice
    replay::saveReplay(shelf(), game(98000, {}, true), false, at(14));                      // played on from a replay
    replay::saveReplay(shelf(), game(700, GameKind{dayNamed("2026-12-01")}), false, at(15));
    replay::saveReplay(shelf(), game(650, GameKind{dayNamed("2026-12-01")}), false, at(16));
    replay::saveReplay(shelf(), game(50, GameKind{dayNamed("2026-12-02")}), false, at(17));
    ASSERT_NO_FATAL_FAILURE(open());

    inBestWindow([&](BestWindow& b) {
        EXPECT_EQ(b.windowTitle(), QString::fromUtf8(text::BEST_CAPTION));
        QTableWidget* best = b.best();
        ASSERT_EQ(best->rowCount(), 10);
        const QLocale locale;
        EXPECT_EQ(best->item(0, 0)->text(), QString::fromUtf8("1 ★")) << "the record's game";
        EXPECT_EQ(best->item(0, 0)->toolTip(), QString::fromUtf8(text::BEST_RECORD));
        EXPECT_EQ(best->item(0, 1)->text(), locale.toString(1200));
        EXPECT_EQ(best->item(0, 2)->text(), locale.toString(12));
        // The date is the record's save time, at(12), in the locale's short format.
        EXPECT_EQ(best->item(0, 4)->text(),
                  locale.toString(QDateTime(QDate(2026, 12, 13), QTime(12, 0)), QLocale::ShortFormat));
        EXPECT_EQ(best->item(0, 5)->text(), "1:05");
        EXPECT_EQ(best->item(0, 6)->text(), QString::fromUtf8(text::BEST_STOPPED));
        EXPECT_EQ(best->item(1, 1)->text(), locale.toString(1100));
        EXPECT_EQ(best->item(1, 0)->text(), "2");
        EXPECT_EQ(best->item(1, 6)->text(), QString::fromUtf8(text::BEST_LOST));
        // Ranked, the ten run 1 200, 1 100, 1 000, 900, 800, 700, the challenge of 700, the
        // challenge of 650, 600 and 500. So both challenges of 2026-12-01 count, and the one of 50
        // falls below the tenth.
        EXPECT_EQ(best->item(3, 1)->text(), locale.toString(900)) << "the challenge of 700 counts among the ten";
        EXPECT_EQ(best->item(9, 1)->text(), locale.toString(500)) << "nor practice nor a game played on";

        QTableWidget* daily = b.daily();
        ASSERT_EQ(daily->rowCount(), 2);
        EXPECT_EQ(daily->item(0, 0)->text(), "2026-12-02") << "the latest day first";
        EXPECT_EQ(daily->item(1, 0)->text(), "2026-12-01");
        // Of that day's two games, 700 and 650, the tab shows only the better one.
        EXPECT_EQ(daily->item(1, 1)->text(), locale.toString(700)) << "the day's best";

        EXPECT_FALSE(b.watchButton()->isEnabled()) << "nothing chosen yet";
        // Row 1 is the game of 1 100 points. Choosing it enables the button, and the click starts
        // the watch, which is checked once the window has shut.
        best->selectRow(1);
        ASSERT_TRUE(b.watchButton()->isEnabled());
        b.watchButton()->click();
    });
    EXPECT_TRUE(window_->watcher().watching()) << "the game of 1 100 points";
}

TEST_F(BestWindowTest, SpeaksTheLanguageChosen) {
    replay::saveReplay(shelf(), game(1200), false, at(1));
    ASSERT_NO_FATAL_FAILURE(open());
    // The language is chosen from the menu, as a player would choose it. Events are then run once
    // so the change has taken effect before any text is read.
    for (QAction* a : window_->languageMenu()->actions())
        if (a->text() == "English") a->trigger();
    QApplication::processEvents();
    // The & marks the item's access key.
    EXPECT_EQ(window_->bestAction()->text(), "Ten &best...");
    inBestWindow([&](BestWindow& b) {
        EXPECT_EQ(b.windowTitle(), "Ten best");
        EXPECT_EQ(b.tabs()->tabText(1), "Daily challenges");
        EXPECT_EQ(b.best()->horizontalHeaderItem(3)->text(), "Longest link");
        EXPECT_EQ(b.best()->item(0, 6)->text(), "Stopped");
    });
}

}  // namespace
}  // namespace vh

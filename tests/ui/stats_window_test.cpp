// The statistics window, opened from the game menu over a shelf the
// simulator filled: the games, the time played, the best and the average,
// the periods by day and by week, and the two plots in whole pixels at the
// window's zoom; its words in the language chosen.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <filesystem>
#include <functional>

#include "replay/shelf.h"
#include "replay/statistics.h"
#include "sim/sitting.h"
#include "support/loaded_window.h"
#include "support/modal_window.h"
#include "ui/main_window.h"
#include "ui/stats_window.h"
#include "ui/surface_view.h"
#include "ui/texts.h"

namespace vh {
namespace {

class StatsWindowTest : public test::LoadedWindow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadedWindow::SetUp());
        // Twelve sittings, four hours apart from 2026-01-05 02:00: Monday and Tuesday.
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mday = 5;
        t.tm_hour = 2;
        t.tm_isdst = -1;
        const std::time_t monday = std::mktime(&t);
        for (int n = 0; n < 12; ++n)
            for (const replay::Replay& r : sim::playSitting(8, static_cast<std::uint64_t>(n + 1)).replays) {
                replay::saveReplay(shelf(), r, false, monday + n * 4 * 3600, replay::Pruning::KeepAll);
                ++games_;
                best_ = std::max(best_, r.outcome->score);
            }
        ASSERT_NO_FATAL_FAILURE(open());
    }
    void inStatsWindow(const std::function<void(StatsWindow&)>& what) {
        test::insideModal<StatsWindow>(window_->statsAction(), [this] { return window_->statsWindow(); }, what);
    }

    int games_ = 0;
    long long best_ = 0;
};

TEST_F(StatsWindowTest, ShowsTheShelfsGamesByDayAndWeekAndPlotsThemInWholePixels) {
    inStatsWindow([&](StatsWindow& s) {
        EXPECT_EQ(s.windowTitle(), QString::fromUtf8(text::STATS_CAPTION));
        const QLocale locale;
        EXPECT_TRUE(s.summary()->text().startsWith(QString::fromUtf8("ｹﾞｰﾑ数 ") + locale.toString(games_) + " "))
            << s.summary()->text().toStdString();
        EXPECT_TRUE(s.summary()->text().contains(QString::fromUtf8("最高 ") + locale.toString(best_))) << s.summary()->text().toStdString();
        ASSERT_EQ(s.periods()->rowCount(), 2) << "Monday and Tuesday";
        EXPECT_EQ(s.periods()->item(0, 0)->text(), "2026-01-06") << "the latest first";
        s.period()->setCurrentIndex(1);
        ASSERT_EQ(s.periods()->rowCount(), 1) << "one week";
        EXPECT_EQ(s.periods()->item(0, 0)->text(), "2026-01-05");
        EXPECT_EQ(s.periods()->item(0, 1)->text(), locale.toString(games_));

        // The best so far reaches the top row at the right; each score is a dot; the links have bars.
        const QImage& scores = s.scoresPlot();
        EXPECT_EQ(scores.pixel(StatsWindow::PLOT_W - 1, 1) & 0xFFFFFF, best_ > 0 ? 0xFFFF00u : 0u) << "or the last game's dot";
        int dots = 0, bars = 0;
        for (int y = 0; y < scores.height(); ++y)
            for (int x = 0; x < scores.width(); ++x) {
                dots += (scores.pixel(x, y) & 0xFFFFFF) == 0x00FFFF;
                bars += (s.linksPlot().pixel(x, y) & 0xFFFFFF) == 0x00FF00;
            }
        EXPECT_GT(dots, 0);
        EXPECT_GT(bars, 0);
        // Shown at the window's zoom, each game pixel a block.
        const int zoom = window_->view(window_->gameView().screen)->zoom();
        QList<QLabel*> labels = s.findChildren<QLabel*>();
        const QLabel* shown = nullptr;
        for (const QLabel* l : labels)
            if (!l->pixmap().isNull() && !shown) shown = l;
        ASSERT_TRUE(shown);
        const QImage big = shown->pixmap().toImage();
        ASSERT_EQ(big.size(), scores.size() * zoom);
        for (int y = 0; y < scores.height(); y += 7)
            for (int x = 0; x < scores.width(); x += 5)
                ASSERT_EQ(big.pixel(x * zoom + zoom - 1, y * zoom + zoom - 1), scores.pixel(x, y)) << x << "," << y;
    });
}

TEST_F(StatsWindowTest, SpeaksTheLanguageChosen) {
    for (QAction* a : window_->languageMenu()->actions())
        if (a->text() == "English") a->trigger();
    QApplication::processEvents();
    EXPECT_EQ(window_->statsAction()->text(), "Stat&istics...");
    inStatsWindow([&](StatsWindow& s) {
        EXPECT_EQ(s.windowTitle(), "Statistics");
        EXPECT_TRUE(s.summary()->text().startsWith("Games ")) << s.summary()->text().toStdString();
        EXPECT_EQ(s.period()->itemText(1), "By week");
        EXPECT_EQ(s.periods()->horizontalHeaderItem(3)->text(), "Average");
    });
}

}  // namespace
}  // namespace vh

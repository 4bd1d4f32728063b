/*
 * Shows two tables of kept games, the ten best and each day's best, and emits watch with the file
 * of a chosen game. The constructor picks both row lists once from the games it is given. fill
 * turns a list into table items, and showTexts refills both tables with the current language's
 * words, so a LanguageChange rebuilds every cell. watchChosen maps the current tab's current row
 * back to its list through rowsOf.
 */
#include "ui/best_window.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/row_table.h"
#include "ui/texts.h"

namespace vh {

namespace {

// The order here is the order of the header labels set in fill; COLUMNS counts them for the
// tables.
enum Column { PlaceColumn, ScoreColumn, PiecesColumn, LongestColumn, WhenColumn, LengthColumn, EndingColumn, COLUMNS };

const char* endingText(replay::Ending e) {
    switch (e) {
        case replay::Ending::Lost: return text::BEST_LOST;
        case replay::Ending::Stopped: return text::BEST_STOPPED;
        case replay::Ending::Capped: return text::BEST_CAPPED;
    }
    return "";
}

// "2026-12-13_09-41-07", the shelf's stamp, in the locale's own format.
QString whenShown(const std::string& stamp) {
    const QDateTime when = QDateTime::fromString(QString::fromStdString(stamp), QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    return QLocale().toString(when, QLocale::ShortFormat);
}

// Minutes and zero-padded seconds, truncated: 125400 ms is 125 s and reads 2:05.
QString lengthShown(std::uint32_t ms) {
    const std::uint32_t s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QTableWidgetItem* number(long long n) {
    auto* item = new QTableWidgetItem(QLocale().toString(n));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

BestWindow::BestWindow(std::vector<replay::Kept> games, const replay::Outcome& record, QWidget* parent)
    : QDialog(parent), best10_(replay::tenBest(games)), dailyBests_(replay::dailyBests(games)), record_(record) {
    tabs_ = new QTabWidget(this);
    best_ = rowTable(0, COLUMNS, this);
    daily_ = rowTable(0, COLUMNS, this);
    for (QTableWidget* t : {best_, daily_}) {
        connect(t, &QTableWidget::cellDoubleClicked, this, &BestWindow::watchChosen);
        // Any selection change in either table enables Watch; switching tabs sets it again from
        // the new tab's selection.
        connect(t, &QTableWidget::itemSelectionChanged, this, [this] { watch_->setEnabled(true); });
    }
    tabs_->addTab(best_, QString());
    tabs_->addTab(daily_, QString());
    watch_ = new QPushButton(this);
    close_ = new QPushButton(this);
    watch_->setEnabled(false);
    connect(watch_, &QPushButton::clicked, this, &BestWindow::watchChosen);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this] { watch_->setEnabled(!static_cast<QTableWidget*>(tabs_->currentWidget())->selectedItems().isEmpty()); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(watch_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    // showTexts also fills both tables, so every cell exists before the first show.
    showTexts();
    resize(620, 400);
}

const std::vector<replay::Kept>& BestWindow::rowsOf(QTableWidget* table) const {
    return table == daily_ ? dailyBests_ : best10_;
}

void BestWindow::fill(QTableWidget* table, const std::vector<replay::Kept>& rows, bool byDay) {
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const replay::Kept& g = rows[static_cast<std::size_t>(r)];
        // A row is starred only when score, pieces and longest all match the record; a zero score
        // never counts, so a record of score 0 stars no row.
        const bool record = g.outcome.score == record_.score && g.outcome.pieces == record_.pieces &&
                            g.outcome.longest == record_.longest && g.outcome.score > 0;
        // The day tab names each row through nameOf, which dereferences kind.daily, so every row
        // of the daily list must carry a day; the best tab shows the rank, counted from 1.
        QTableWidgetItem* first = byDay ? new QTableWidgetItem(QString::fromStdString(nameOf(*g.kind.daily)))
                                        : new QTableWidgetItem(QString::number(r + 1) + (record ? QStringLiteral(" ★") : QString()));
        if (record) first->setToolTip(text::shown(text::BEST_RECORD));
        table->setItem(r, PlaceColumn, first);
        table->setItem(r, ScoreColumn, number(g.outcome.score));
        table->setItem(r, PiecesColumn, number(g.outcome.pieces));
        table->setItem(r, LongestColumn, number(g.outcome.longest));
        table->setItem(r, WhenColumn, new QTableWidgetItem(whenShown(g.stamp)));
        table->setItem(r, LengthColumn, new QTableWidgetItem(lengthShown(g.lengthMs)));
        table->setItem(r, EndingColumn, new QTableWidgetItem(text::shown(endingText(g.outcome.ending))));
    }
    // Headers are set after the rows, in the current language, so a refill renames them too; the
    // first column's header depends on the tab.
    table->setHorizontalHeaderLabels({text::shown(byDay ? text::BEST_DAY : text::BEST_RANK), text::shown(text::BEST_SCORE),
                                      text::shown(text::BEST_PIECES), text::shown(text::BEST_LONGEST),
                                      text::shown(text::BEST_WHEN), text::shown(text::BEST_LENGTH),
                                      text::shown(text::BEST_ENDING)});
    table->resizeColumnsToContents();
}

void BestWindow::showTexts() {
    setWindowTitle(text::shown(text::BEST_CAPTION));
    tabs_->setTabText(0, text::shown(text::BEST_CAPTION));
    tabs_->setTabText(1, text::shown(text::BEST_DAILY));
    watch_->setText(text::shown(text::BEST_WATCH));
    close_->setText(text::shown(text::CLOSE));
    fill(best_, best10_, false);
    fill(daily_, dailyBests_, true);
}

void BestWindow::watchChosen() {
    auto* table = static_cast<QTableWidget*>(tabs_->currentWidget());
    const int row = table->currentRow();
    const std::vector<replay::Kept>& rows = rowsOf(table);
    // With no current row the row is -1; that, or a row past the list, emits nothing.
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    // rowsOf gives the same list fill drew this table from, so row r of a table is element r of
    // its list.
    emit watch(QString::fromStdString(rows[static_cast<std::size_t>(row)].file));
}

void BestWindow::changeEvent(QEvent* e) {
    // A language change rewrites the title, tabs, buttons and both tables before the base class
    // sees the event.
    if (e->type() == QEvent::LanguageChange) showTexts();
    QDialog::changeEvent(e);
}

}  // namespace vh

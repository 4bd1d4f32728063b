/*
 * Builds the statistics dialog from the kept games. The day statistics are computed once in the
 * constructor and drawn into two small plot images, which labels show enlarged by the zoom.
 * showTexts fills every translatable text and then calls showPeriods to fill the table for the
 * chosen period. A language change or a new choice in the combo box refills them.
 */
#include "ui/stats_window.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/texts.h"

namespace vh {

namespace {

// The game's palette: black ground, grey axes, light cyan scores, the best
// so far in yellow, the links' bars in light green.
constexpr QRgb GROUND = 0x000000, AXES = 0x808080, SCORE = 0x00FFFF, BEST = 0xFFFF00, BAR = 0x00FF00;
// Plot size in game pixels: the bottom row and the left column are the axes, so the data stays in
// columns 1 to W-1 and rows 1 to H-2.
constexpr int W = StatsWindow::PLOT_W, H = StatsWindow::PLOT_H;

QImage ground() {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(GROUND);
    QPainter p(&image);
    p.setPen(QColor::fromRgb(AXES));
    p.drawLine(0, H - 1, W - 1, H - 1);
    p.drawLine(0, 0, 0, H - 1);
    return image;
}

// Every score as a dot, in the order played, and the best so far as a line.
QImage drawScores(const replay::Statistics& s) {
    QImage image = ground();
    if (s.scores.empty()) return image;
    const std::size_t n = s.scores.size();
    // At least 1, so a best of zero does not divide by zero.
    const long long top = std::max(1LL, s.best);
    // Spreads the games over columns 1 to W-1: with W=240 and five scores, i=0..4 lands on 1, 60,
    // 120, 179 and 239; a single score sits at column 1.
    auto x = [n](std::size_t i) { return 1 + static_cast<int>(n > 1 ? i * (W - 2) / (n - 1) : 0); };
    // With top 1000, a score of 1000 maps to row 1 and a score of 0 to row 78, just above the
    // axis.
    auto y = [top](long long score) { return H - 2 - static_cast<int>(score * (H - 3) / top); };
    QPainter p(&image);
    p.setPen(QColor::fromRgb(BEST));
    for (std::size_t i = 1; i < n; ++i) p.drawLine(x(i - 1), y(s.bestSoFar[i - 1]), x(i), y(s.bestSoFar[i]));
    // The dots are set after the line, so a score is drawn over the best-so-far line where the two
    // meet.
    for (std::size_t i = 0; i < n; ++i) image.setPixel(x(i), y(s.scores[i]), SCORE);
    return image;
}

// How many links had each length, five pieces and up, a bar each.
QImage drawLinks(const replay::Statistics& s) {
    QImage image = ground();
    if (s.links.empty()) return image;
    // The container is ordered by length, so its first and last keys bound the range; a length
    // with no links keeps an empty slot.
    const int shortest = s.links.begin()->first, longest = s.links.rbegin()->first;
    int most = 0;
    for (const auto& [length, count] : s.links) most = std::max(most, count);
    const int bins = longest - shortest + 1;
    // Each length gets an equal slot: lengths 5 to 12 make 8 bins of 238/8 = 29 columns, each bar
    // 28 wide with a one-column gap.
    const int bar = std::max(1, (W - 2) / bins);
    QPainter p(&image);
    for (const auto& [length, count] : s.links) {
        // The commonest length is 77 rows high; every listed length shows at least one row.
        const int h = std::max(1, count * (H - 3) / most);
        p.fillRect(1 + (length - shortest) * bar, H - 1 - h, std::max(1, bar - 1), h, QColor::fromRgb(BAR));
    }
    return image;
}

QLabel* plotLabel(const QImage& image, int zoom, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Fast transformation scales by nearest neighbour, so each plot pixel becomes a sharp zoom x
    // zoom block.
    label->setPixmap(QPixmap::fromImage(image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return label;
}

// Hours are unpadded and minutes and seconds take two digits: 3725000 ms gives 1:02:05.
QString duration(std::uint64_t ms) {
    const std::uint64_t s = ms / 1000;
    return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

StatsWindow::StatsWindow(std::vector<replay::Kept> games, int zoom, QWidget* parent)
    : QDialog(parent), games_(std::move(games)), stats_(replay::statisticsOf(games_, replay::Period::Day)) {
    scores_ = drawScores(stats_);
    links_ = drawLinks(stats_);
    summary_ = new QLabel(this);
    scoresTitle_ = new QLabel(this);
    linksTitle_ = new QLabel(this);
    period_ = new QComboBox(this);
    // Two empty entries, day then week; showTexts names them, so a language change renames them in
    // place.
    period_->addItems({QString(), QString()});
    periods_ = new QTableWidget(0, 4, this);
    periods_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    periods_->verticalHeader()->hide();
    periods_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(period_, &QComboBox::currentIndexChanged, this, &StatsWindow::showPeriods);
    auto* plots = new QVBoxLayout;
    plots->addWidget(scoresTitle_);
    plots->addWidget(plotLabel(scores_, zoom, this));
    plots->addWidget(linksTitle_);
    plots->addWidget(plotLabel(links_, zoom, this));
    plots->addStretch();
    auto* table = new QVBoxLayout;
    table->addWidget(period_);
    table->addWidget(periods_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(plots);
    columns->addLayout(table);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addLayout(columns);
    showTexts();
}

void StatsWindow::showTexts() {
    setWindowTitle(text::shown(text::STATS_CAPTION));
    const QLocale locale;
    summary_->setText(text::shown(text::STATS_SUMMARY)
                          .arg(locale.toString(stats_.games), duration(stats_.playedMs), locale.toString(stats_.best),
                               locale.toString(stats_.average)));
    scoresTitle_->setText(text::shown(text::STATS_SCORES));
    linksTitle_->setText(text::shown(text::STATS_LINKS));
    period_->setItemText(0, text::shown(text::STATS_BY_DAY));
    period_->setItemText(1, text::shown(text::STATS_BY_WEEK));
    showPeriods();
}

void StatsWindow::showPeriods() {
    // Index 0 reuses the day statistics from the constructor; the weeks are recomputed from games_
    // on each call.
    const replay::Statistics s = period_->currentIndex() == 0 ? stats_ : replay::statisticsOf(games_, replay::Period::Week);
    const QLocale locale;
    periods_->setRowCount(static_cast<int>(s.periods.size()));
    // The latest first.
    for (int r = 0; r < periods_->rowCount(); ++r) {
        // Rows run backwards through periods, so row 0 takes the last period.
        const replay::PeriodScores& p = s.periods[s.periods.size() - 1 - static_cast<std::size_t>(r)];
        periods_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(p.first)));
        int c = 1;
        for (long long v : {static_cast<long long>(p.games), p.best, p.average}) {
            auto* item = new QTableWidgetItem(locale.toString(v));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            periods_->setItem(r, c++, item);
        }
    }
    periods_->setHorizontalHeaderLabels({text::shown(period_->currentIndex() == 0 ? text::BEST_DAY : text::STATS_WEEK),
                                         text::shown(text::STATS_GAMES), text::shown(text::STATS_BEST),
                                         text::shown(text::STATS_AVERAGE)});
    periods_->resizeColumnsToContents();
    // Every column in sight, beside the plots.
    periods_->setMinimumWidth(periods_->horizontalHeader()->length() + periods_->verticalScrollBar()->sizeHint().width() +
                              2 * periods_->frameWidth());
}

void StatsWindow::changeEvent(QEvent* e) {
    // Installing a translator sends this event, so every text and the table are redone.
    if (e->type() == QEvent::LanguageChange) showTexts();
    QDialog::changeEvent(e);
}

}  // namespace vh

#pragma once
// Statistics of the games on the replay shelf: how many, how long played,
// the best and the average score, both by day or by week, a plot of every
// score with the best so far as a line, and a histogram of the links'
// lengths, drawn as the game draws, in whole pixels at the window's zoom.

#include <QDialog>
#include <QImage>

#include "replay/statistics.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace vh {

class StatsWindow : public QDialog {
    Q_OBJECT
public:
    StatsWindow(std::vector<replay::Kept> games, int zoom, QWidget* parent);

    QLabel* summary() const { return summary_; }
    QComboBox* period() const { return period_; }
    QTableWidget* periods() const { return periods_; }
    // The two plots at one game pixel a pixel: scores, then links.
    const QImage& scoresPlot() const { return scores_; }
    const QImage& linksPlot() const { return links_; }

    static constexpr int PLOT_W = 240, PLOT_H = 80;

protected:
    void changeEvent(QEvent* e) override;

private:
    void showTexts();
    void showPeriods();

    std::vector<replay::Kept> games_;
    replay::Statistics stats_;
    QImage scores_, links_;
    QLabel* summary_;
    QLabel* scoresTitle_;
    QLabel* linksTitle_;
    QComboBox* period_;
    QTableWidget* periods_;
};

}  // namespace vh

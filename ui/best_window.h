#pragma once
// The ten best games from the replay shelf, and the best of each day's
// challenge played: score, pieces, longest link, when (in the locale's
// format), how long, how it ended; the game that holds the player's record
// marked. A row is watched with its button or a double click. Modal: the
// game stands still while it is open.

#include <QDialog>

#include "replay/archive.h"

class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vh {

class BestWindow : public QDialog {
    Q_OBJECT
public:
    // games: the shelf's; record: the player's record (score, pieces, longest).
    BestWindow(std::vector<replay::Kept> games, const replay::Outcome& record, QWidget* parent);

    QTabWidget* tabs() const { return tabs_; }
    QTableWidget* best() const { return best_; }
    QTableWidget* daily() const { return daily_; }
    QPushButton* watchButton() const { return watch_; }

signals:
    // The player asked to watch this game of the shelf.
    void watch(const QString& file);

protected:
    void changeEvent(QEvent* e) override;

private:
    void showTexts();
    void fill(QTableWidget* table, const std::vector<replay::Kept>& rows, bool byDay);
    const std::vector<replay::Kept>& rowsOf(QTableWidget* table) const;
    void watchChosen();

    std::vector<replay::Kept> best10_, dailyBests_;
    replay::Outcome record_;
    QTabWidget* tabs_;
    QTableWidget* best_;
    QTableWidget* daily_;
    QPushButton* watch_;
    QPushButton* close_;
};

}  // namespace vh

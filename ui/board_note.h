#pragma once
// A short line over the top of the board, for what the board itself cannot
// show: that a game handed over from a replay is now the player's, and how
// a game handed over paused goes on. It leaves the rows below it, where the
// pause label sits, in sight, and follows the board's zoom.

#include <QLabel>

namespace vh {

class BoardNote : public QLabel {
    Q_OBJECT
public:
    // board is the view of the board, over which the note lies.
    explicit BoardNote(QWidget* board);

    // Shows text until hidden (see QWidget::hide).
    void say(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
};

}  // namespace vh

#pragma once
// Practice's hint on the board: the two cells of the swap it shows, framed
// and blinking for two seconds over the board's view, at its zoom.

#include <QTimer>
#include <QWidget>

#include "render/board_place.h"

namespace vh {

class HintMark : public QWidget {
    Q_OBJECT
public:
    // board is the view of the board, over which the mark lies.
    explicit HintMark(QWidget* board);

    // Blinks over the cursor's two cells at place, the view's zoom given.
    void blinkAt(BoardPlace place, int zoom);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QTimer blink_;
    int left_ = 0;  // blinks to go
    int zoom_ = 1;
};

}  // namespace vh

#include "ui/hint_mark.h"

#include <QPainter>

namespace vh {

namespace {

constexpr int BLINK_MS = 250;
constexpr int BLINKS = 8;  // on and off, two seconds
// The frame in the palette's yellow, two game pixels wide, so that it stands
// out from the cursor's own frame.
constexpr QRgb FRAME = 0xFFFF00;
constexpr int FRAME_PIXELS = 2;

}  // namespace

HintMark::HintMark(QWidget* board) : QWidget(board) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    blink_.setInterval(BLINK_MS);
    connect(&blink_, &QTimer::timeout, this, [this] {
        setVisible(--left_ % 2 == 0 && left_ > 0);
        if (left_ == 0) blink_.stop();
    });
}

void HintMark::blinkAt(BoardPlace place, int zoom) {
    zoom_ = zoom;
    setGeometry(place.x * zoom, place.y * zoom, CELL_W * zoom, 2 * CELL_H * zoom);
    left_ = BLINKS;
    raise();
    show();
    blink_.start();
}

void HintMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = FRAME_PIXELS * zoom_;
    const QColor c = QColor::fromRgb(FRAME);
    p.fillRect(0, 0, width(), w, c);
    p.fillRect(0, height() - w, width(), w, c);
    p.fillRect(0, 0, w, height(), c);
    p.fillRect(width() - w, 0, w, height(), c);
}

}  // namespace vh

#include "ui/board_note.h"

#include <QEvent>

namespace vh {

namespace {
// Board pixels: the text's height and the margin around it, at any zoom;
// two lines leave the rows of the pause label free.
constexpr int NOTE_TEXT = 9;
constexpr int NOTE_MARGIN = 2;
constexpr int BOARD_HEIGHT = 150;
}  // namespace

BoardNote::BoardNote(QWidget* board) : QLabel(board) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    // Black on the game's yellow, as the labels the game draws itself.
    setStyleSheet(QStringLiteral("background: #ffff00; color: #000000; border-bottom: 1px solid #000000;"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    board->installEventFilter(this);
    hide();
}

void BoardNote::say(const QString& text) {
    setText(text);
    setAccessibleName(text);
    fit();
    show();
    raise();
}

void BoardNote::fit() {
    const QWidget* board = parentWidget();
    const int zoom = std::max(1, board->height() / BOARD_HEIGHT);
    QFont f = font();
    f.setPixelSize(NOTE_TEXT * zoom);
    setFont(f);
    setContentsMargins(NOTE_MARGIN * zoom, NOTE_MARGIN * zoom, NOTE_MARGIN * zoom, NOTE_MARGIN * zoom);
    setGeometry(0, 0, board->width(), heightForWidth(board->width()));
}

bool BoardNote::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) fit();
    return false;
}

}  // namespace vh

#pragma once
// What a screen reader should say as it happens in the game, which no
// control of the window shows by itself: a link and its points, the game
// lost. It is said as a notification appearing in the window, which screen
// readers speak; nothing is drawn.

#include <QWidget>

namespace vh {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void announce(const QString& text);
};

}  // namespace vh

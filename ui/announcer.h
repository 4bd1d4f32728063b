#pragma once
// What a screen reader should say as it happens in the game, which no
// control of the window shows by itself: a link and its points, the game
// lost. It listens to the game's events and says each as a notification
// appearing in the window, which screen readers speak; nothing is drawn.

#include <functional>

#include <QWidget>

#include "core/game_events.h"

namespace vh {

class Announcer : public QWidget, public GameListener {
    Q_OBJECT
public:
    // Nothing is said while silent() holds (a replay being watched).
    Announcer(QWidget* window, std::function<bool()> silent);

    void happened(const GameEvent& event) override;
    void announce(const QString& text);

private:
    std::function<bool()> silent_;
};

}  // namespace vh

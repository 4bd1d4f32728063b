#pragma once
// The window's client: the game's own image, centred on a plain dark ground
// that shows only where the window is larger than the game, on the whole
// screen.

#include <QWidget>

namespace vh {

class Stage final : public QWidget {
public:
    explicit Stage(QWidget* parent);
    // The game's image, a child of the stage, set where it is centred.
    void setGame(QWidget* game);
    void centre();

    // The ground around the game.
    static QColor ground();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* game_ = nullptr;
};

}  // namespace vh

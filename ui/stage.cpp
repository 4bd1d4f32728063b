/*
 * Paints the stage's dark ground and re-centres the game widget whenever it is set or the stage
 * resizes.
 */
#include "ui/stage.h"

#include <QPalette>

namespace vh {

Stage::Stage(QWidget* parent) : QWidget(parent) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ground());
    setPalette(p);
    setAutoFillBackground(true);
}

QColor Stage::ground() { return QColor(0x10, 0x10, 0x18); }

void Stage::setGame(QWidget* game) {
    game_ = game;
    centre();
}

void Stage::centre() {
    // A game larger than the stage gets a negative offset.
    if (game_) game_->move((width() - game_->width()) / 2, (height() - game_->height()) / 2);
}

void Stage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    centre();
}

}  // namespace vh

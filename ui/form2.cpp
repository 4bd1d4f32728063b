#include "ui/form2.h"

#include <QLabel>
#include <QPushButton>

#include "core/module1.h"
#include "ui/picture_loader.h"
#include "ui/texts.h"
#include "ui/version.h"

namespace vh {

Form2::Form2(Module1& game, QWidget* parent) : QDialog(parent), game_(game) {
    setWindowTitle(QString::fromUtf8(text::ABOUT_CAPTION));
    // A fixed dialog frame with only the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(185, 108);
    setWindowIcon(programIcon());

    auto* image1 = new QLabel(this);
    image1->setPixmap(QPixmap::fromImage(iconPicture()));
    image1->setGeometry(8, 8, 32, 32);

    label1_ = new QLabel(versionText(), this);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setGeometry(56, 16, 113, 17);

    command1_ = new QPushButton(QStringLiteral("OK"), this);
    command1_->setGeometry(56, 48, 65, 25);
    command1_->setDefault(true);
    command1_->setFocus();
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);

}

void Form2::showEvent(QShowEvent* e) {
    // Centred over the main window, wherever that stands, outer frame on
    // outer frame.
    if (QWidget* main = parentWidget()) {
        const QRect outer = main->frameGeometry(), own = frameGeometry();
        move(pos() + QPoint(outer.x() + (outer.width() - own.width()) / 2, outer.y() + (outer.height() - own.height()) / 2) -
             own.topLeft());
    }
    QDialog::showEvent(e);
}

QString Form2::versionText() {
    return QStringLiteral("Vornhaze v%1.%2%3").arg(version::MAJOR).arg(version::MINOR).arg(version::REVISION);
}

void Form2::done(int result) {
    // Every way of closing ends here: OK, Escape and the close box.
    if (game_.LINK_PENDING == 1 && game_.PAUSED == 0) game_.PLAY_SE(game_.APP_DIR + se::COMPLETE, se::ASYNC);
    QDialog::done(result);
}

}  // namespace vh

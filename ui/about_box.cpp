#include "ui/about_box.h"

#include <QEvent>
#include <QLabel>
#include <QWindow>
#include <QPushButton>

#include "core/game.h"
#include "ui/picture_loader.h"
#include "ui/texts.h"
#include "ui/version.h"

namespace vh {

namespace {
// The box's size, frame included.
constexpr QSize kOuter(185, 108);
}  // namespace

AboutBox::AboutBox(std::function<void()> closed, QWidget* parent) : QDialog(parent), closed_(std::move(closed)) {
    setWindowTitle(text::shown(text::ABOUT_CAPTION));
    // A fixed dialog frame with only the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kOuter);  // until the frame is known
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

void AboutBox::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    fitToFrame();
}

bool AboutBox::event(QEvent* e) {
    // A window manager adds its frame after the box is shown; the box then
    // moves, and is fitted and centred again.
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize) fitToFrame();
    return handled;
}

void AboutBox::fitToFrame() {
    if (!isVisible() || !windowHandle()) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (fitted_ && frame == fittedTo_) return;  // a move by the player stays
    fitted_ = true;
    fittedTo_ = frame;
    // Qt's fixed size is the inside; the frame is 185 by 108 outside.
    setFixedSize(kOuter.shrunkBy(frame));
    // Centred over the main window, wherever that stands, outer frame on
    // outer frame.
    if (const QWidget* main = parentWidget()) {
        const QRect outer = main->frameGeometry();
        const QPoint corner(outer.x() + (outer.width() - kOuter.width()) / 2,
                            outer.y() + (outer.height() - kOuter.height()) / 2);
        move(corner);  // move() places the outer frame's corner
    }
}

QString AboutBox::versionText() {
    return QStringLiteral("Vornhaze v%1.%2%3").arg(version::MAJOR).arg(version::MINOR).arg(version::REVISION);
}

void AboutBox::done(int result) {
    // Every way of closing ends here: OK, Escape and the close box.
    closed_();
    QDialog::done(result);
}

}  // namespace vh

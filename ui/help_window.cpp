#include "ui/help_window.h"

#include <algorithm>
#include <initializer_list>

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/texts.h"

namespace vh {

namespace {

// The window's size at zoom 1, grown with the zoom, and the narrowest it is
// made to stand beside the game.
constexpr int HELP_WIDTH = 340, HELP_HEIGHT = 360, HELP_NARROWEST = 260;
// The text's pixel size at zoom 1, and what each step of zoom adds.
constexpr int HELP_TEXT = 12, HELP_TEXT_GROWTH = 2;

// Picture numbers of the pieces: falling and rising diagonal, peak, dip.
constexpr int FALLING = 3, RISING = 5, PEAK = 7, DIP = 9, EMPTY = 1;

QImage imageOf(const Surface& s) {
    return QImage(reinterpret_cast<const uchar*>(s.bits()), s.width(), s.height(), s.width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

// Pictures side by side.
QImage row(const PictureSet& p, std::initializer_list<int> pictures) {
    int width = 0, height = 0;
    for (int k : pictures) {
        width += p(k).width();
        height = std::max(height, p(k).height());
    }
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter paint(&out);
    int x = 0;
    for (int k : pictures) {
        paint.drawImage(x, 0, imageOf(p(k)));
        x += p(k).width();
    }
    return out;
}

QImage column(std::initializer_list<QImage> images) {
    int width = 0, height = 0;
    for (const QImage& i : images) {
        width = std::max(width, i.width());
        height += i.height();
    }
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter paint(&out);
    int y = 0;
    for (const QImage& i : images) {
        paint.drawImage(0, y, i);
        y += i.height();
    }
    return out;
}

}  // namespace

HelpWindow::HelpWindow(const PictureSet& pictures, QWidget* parent) : QDialog(parent), pictures_(pictures) {
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpWindow::present(int zoom) {
    const bool first = !shownOnce_;
    shownOnce_ = true;
    zoom_ = zoom;
    fill();
    // The first time beside the game, on the side with more room, as wide as
    // that room allows up to the size the zoom asks, so that the board stays
    // in sight; later where and as the player left it.
    if (const QWidget* game = parentWidget(); first && game && game->screen()) {
        const QRect room = game->screen()->availableGeometry();
        const QRect outer = game->frameGeometry(), inner = game->geometry();
        // Not yet shown, the help has no frame of its own: the game's stands for it.
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        const int right = room.right() - outer.right(), left = outer.left() - room.left();
        const int side = std::max(right, left) - 1 - frame.left() - frame.right();
        const int tall = std::min(HELP_HEIGHT * zoom_, room.height() - frame.top() - frame.bottom());
        resize(std::clamp(side, HELP_NARROWEST, HELP_WIDTH * zoom_), tall);
        if (side >= HELP_NARROWEST) {
            const int outerWidth = width() + frame.left() + frame.right();
            const int outerHeight = height() + frame.top() + frame.bottom();
            move(right >= left ? outer.right() + 1 : outer.left() - outerWidth,
                 std::clamp(outer.top(), room.top(), room.bottom() + 1 - outerHeight));
        }
    } else if (first) {
        resize(HELP_WIDTH * zoom_, HELP_HEIGHT * zoom_);
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange && isVisible()) fill();
    QDialog::changeEvent(e);
}

void HelpWindow::fill() {
    setWindowTitle(text::shown(text::HELP_CAPTION));
    const PictureSet& p = pictures_;
    QImage link = row(p, {FALLING, RISING, FALLING, RISING, FALLING});
    QImage danger = link;
    danger.invertPixels();
    const struct {
        const char* name;
        QImage image;
    } shown[] = {
        {"pieces", row(p, {FALLING, EMPTY, RISING, EMPTY, PEAK, EMPTY, DIP})},
        {"link", link},
        {"rising", column({row(p, {EMPTY, FALLING, EMPTY, PEAK, EMPTY}), imageOf(p(pic::INCOMING_STRIP))})},
        {"danger", danger},
        {"panels", column({imageOf(p(pic::SCORE_PANEL)), imageOf(p(pic::PIECES_PANEL))})},
        {"crown", imageOf(p(pic::RECORDS_UP))},
        {"strip", imageOf(p(pic::STRIP))},
    };
    QTextDocument* doc = browser_->document();
    for (const auto& [name, image] : shown)
        doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("help:") + name),
                         image.scaled(image.size() * zoom_, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    auto section = [](const char* heading, const char* words, const char* picture) {
        QString html = QStringLiteral("<h3>%1</h3>").arg(text::shown(heading).toHtmlEscaped());
        if (picture) html += QStringLiteral("<p><img src=\"help:%1\"></p>").arg(QLatin1String(picture));
        return html + QStringLiteral("<p>%1</p>").arg(text::shown(words).toHtmlEscaped());
    };
    QString html;
    html += section(text::HELP_PIECES, text::HELP_PIECES_TEXT, "pieces");
    html += section(text::HELP_LINKS, text::HELP_LINKS_TEXT, "link");
    html += section(text::HELP_RISING, text::HELP_RISING_TEXT, "rising");
    html += section(text::HELP_DANGER, text::HELP_DANGER_TEXT, "danger");
    html += section(text::HELP_KEYS, text::HELP_KEYS_TEXT, nullptr);
    html += section(text::HELP_MORE, text::HELP_MORE_TEXT, nullptr);
    html += section(text::HELP_PANELS, text::HELP_PANELS_TEXT, "panels");
    html += section(text::HELP_CROWN, text::HELP_CROWN_TEXT, "crown");
    html += section(text::HELP_STRIP, text::HELP_STRIP_TEXT, "strip");
    // Words need less growth than pixels to read well.
    QFont f = browser_->font();
    f.setPixelSize(HELP_TEXT + HELP_TEXT_GROWTH * (zoom_ - 1));
    browser_->setFont(f);
    doc->setDefaultFont(f);
    browser_->setHtml(html);
}

}  // namespace vh

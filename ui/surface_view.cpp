/*
 * Shows a Surface at the widget's size. Each paint draws only the rows of the dirty area, enlarged
 * by the zoom, either straight from the surface or through zoomRows. paintEvent records in shown_
 * what each row now shows, and present compares the surface with shown_ so that only the band of
 * changed rows is repainted. Mouse events are turned into surface pixels before they are emitted.
 */
#include "ui/surface_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vh {

namespace {
// No pixel of a surface has this value: its top byte is 0x00 or 0xFF.
constexpr std::uint32_t kNeverShown = 0x7F000000;
}  // namespace

SurfaceView::SurfaceView(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setFixedSize(surface.width(), surface.height());
    // Every paint covers its rows fully, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported even while no button is held.
    setMouseTracking(true);
}

void SurfaceView::setPlace(QPoint place) {
    place_ = place;
    move(place_ * zoom_);
}

void SurfaceView::setZoom(int zoom) {
    zoom_ = zoom;
    setFixedSize(surface_.width() * zoom_, surface_.height() * zoom_);
    move(place_ * zoom_);
    update();
}

QPoint SurfaceView::gamePixel(QPointF position) const {
    // Uses floor, not truncation: x = -1 at zoom 2 gives -1, where a cast alone would give 0.
    return {static_cast<int>(std::floor(position.x() / zoom_)), static_cast<int>(std::floor(position.y() / zoom_))};
}

QImage SurfaceView::image() const {
    // The image points into the surface's buffer with a stride of width*4 bytes, so it is valid
    // only while the surface lives.
    return QImage(reinterpret_cast<const uchar*>(surface_.bits()), surface_.width(), surface_.height(),
                  surface_.width() * 4, QImage::Format_RGB32);
}

void SurfaceView::zoomRows(int first, int last) {
    const int w = surface_.width(), n = zoom_;
    // Reallocated only when the zoom or the surface size has changed.
    if (zoomed_.size() != size()) zoomed_ = QImage(size(), QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(zoomed_.bytesPerLine());
    for (int y = first; y <= last; ++y) {
        const std::uint32_t* from = surface_.bits() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        auto* row = reinterpret_cast<std::uint32_t*>(zoomed_.scanLine(y * n));
        // At zoom 3, each source pixel fills three words, and that row is then copied to the next
        // two scanlines.
        for (int x = 0; x < w; ++x) std::fill_n(row + x * n, n, from[x]);
        for (int k = 1; k < n; ++k) std::memcpy(zoomed_.scanLine(y * n + k), row, rowBytes);
    }
}

void SurfaceView::present() {
    const int w = surface_.width(), h = surface_.height();
    const std::uint32_t* now = surface_.bits();
    const std::uint32_t* was = shown_.data();
    const auto rowBytes = static_cast<std::size_t>(w) * sizeof(std::uint32_t);
    auto same = [&](int y) {
        // Before the first paint shown_ is empty, so every row counts as changed.
        return !shown_.empty() && std::memcmp(now + y * w, was + y * w, rowBytes) == 0;
    };
    int top = 0, bottom = h - 1;
    while (top < h && same(top)) ++top;
    if (top == h) return;
    while (bottom > top && same(bottom)) --bottom;
    // repaint paints at once rather than queuing; a change in rows 3 and 7 alone repaints rows 3
    // to 7.
    repaint(0, top * zoom_, width(), (bottom - top + 1) * zoom_);
}

void SurfaceView::paintEvent(QPaintEvent* e) {
    const int w = surface_.width(), h = surface_.height();
    const QRect area = e->rect() & rect();
    if (area.isEmpty()) return;
    const int first = area.top() / zoom_, last = std::min(h - 1, area.bottom() / zoom_);
    // Widened to whole zoomed rows, so a clip that starts in the middle of a block still draws
    // each surface row complete.
    const QRect rows(0, first * zoom_, width(), (last - first + 1) * zoom_);
    QPainter p(this);
    // Nearest neighbour wherever the desktop's own scale enlarges further.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (zoom_ == 1) {
        p.drawImage(rows, image(), rows);
    } else {
        zoomRows(first, last);
        p.drawImage(rows, zoomed_, rows);
    }
    // What the rows show now; a row the clip cut keeps part of its old look.
    const auto count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (shown_.size() != count) shown_.assign(count, kNeverShown);
    // When the paint region lacks part of these rows, they get kNeverShown, so the next present
    // repaints them.
    const bool whole = e->region().contains(rows);
    for (int y = first; y <= last; ++y) {
        std::uint32_t* to = shown_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        if (whole)
            std::memcpy(to, surface_.bits() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w),
                        static_cast<std::size_t>(w) * sizeof(std::uint32_t));
        else
            std::fill_n(to, w, kNeverShown);
    }
}

void SurfaceView::mousePressEvent(QMouseEvent* e) {
    const QPoint p = gamePixel(e->position());
    emit mouseDown(p.x(), p.y());
}

void SurfaceView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = gamePixel(e->position());
    emit mouseMoved(p.x(), p.y());
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = gamePixel(e->position());
    emit mouseUp(p.x(), p.y());
}

}  // namespace vh

#include "ui/surface_view.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

namespace vh {

SurfaceView::SurfaceView(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setFixedSize(surface.width(), surface.height());
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    return {static_cast<int>(std::floor(position.x() / zoom_)), static_cast<int>(std::floor(position.y() / zoom_))};
}

QImage SurfaceView::image() const {
    return QImage(reinterpret_cast<const uchar*>(surface_.bits()), surface_.width(), surface_.height(),
                  surface_.width() * 4, QImage::Format_RGB32);
}

void SurfaceView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(rect(), image());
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

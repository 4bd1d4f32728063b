#include "ui/surface_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace vh {

SurfaceView::SurfaceView(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setFixedSize(surface.width(), surface.height());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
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
    emit mouseDown(e->position().toPoint().x(), e->position().toPoint().y());
}

void SurfaceView::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(e->position().toPoint().x(), e->position().toPoint().y());
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseUp(e->position().toPoint().x(), e->position().toPoint().y());
}

}  // namespace vh

#pragma once
// A widget that shows one surface, pixel for pixel. On a high-density screen
// each pixel is enlarged to whole device pixels without smoothing, so the
// pixel art stays sharp.

#include <QImage>
#include <QWidget>

#include "render/surface.h"

namespace vh {

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    SurfaceView(const Surface& surface, QWidget* parent);

    const Surface& surface() const { return surface_; }
    // The surface as an image that shares its pixels.
    QImage image() const;

signals:
    void mouseDown(int x, int y);
    void mouseMoved(int x, int y);
    void mouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    const Surface& surface_;
};

}  // namespace vh

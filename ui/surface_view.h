#pragma once
// A widget that shows one surface, each of its pixels a square block of the
// player's zoom, never smoothed; on a high-density screen the desktop's scale
// applies on top, again without smoothing, so the pixel art stays sharp.
// Mouse positions are reported in the surface's own pixels.

#include <cstdint>
#include <vector>

#include <QImage>
#include <QWidget>

#include "render/surface.h"

namespace vh {

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    SurfaceView(const Surface& surface, QWidget* parent);

    const Surface& surface() const { return surface_; }
    // Where it sits in its parent, in game pixels.
    void setPlace(QPoint place);
    // Every pixel becomes a zoom x zoom block; the place grows alike.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    // The surface as an image that shares its pixels.
    QImage image() const;
    // Shows what the surface holds now, at once: the rows that changed since
    // they were last shown are painted, and nothing when none did.
    void present();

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
    // A widget position in game pixels, rounded down, also left of or above
    // the widget while a button is held.
    QPoint gamePixel(QPointF position) const;

    // The surface with each pixel grown into a zoom x zoom block, redrawn on
    // every paint: copying whole rows is several times cheaper than letting
    // the painter scale.
    void zoomRows(int first, int last);

    const Surface& surface_;
    QPoint place_;
    int zoom_ = 1;
    QImage zoomed_;
    // The pixels each row of the view shows now; a row painted in part holds
    // a value no pixel has, so it counts as changed.
    std::vector<std::uint32_t> shown_;
};

}  // namespace vh

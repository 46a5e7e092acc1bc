/*
 * Composes one map tile's image: a white fill, the tile picture scaled into it, the roads and
 * optionally the route drawn through the tile's transform, and a grey border.
 */
#include "views/ui/map_tile_draw.h"

#include <QPainter>

#include "common/session.h"
#include "platform/image_canvas.h"
#include "views/draw/plan_route.h"
#include "views/draw/plan_view.h"
#include "views/track_extents.h"
#include "views/view_frames.h"

QImage ComposeTile(const QImage& tile, QSize size, const Session& s, const MapTile& t,
                   PictureTransform& transform, double dpi, bool route) {
    // Each side becomes at least 1 pixel, so the image and its border always have an area.
    size = size.expandedTo(QSize(1, 1));
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    if (!tile.isNull()) {
        QPainter p(&out);
        // Smoothing is switched on only when the picture has to be scaled.
        if (tile.size() != size) p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), size), tile);
    }
    // Extents with no width or height skip the roads and the route, and leave transform untouched.
    if (t.Xmax != t.Xmin && t.Ymax != t.Ymin) {
        ImageCanvas canvas(out, dpi);
        const DrawBox box = MeasureBox(canvas);
        // transform is replaced only when the fitting gives a frame. Otherwise the route is drawn
        // through the transform passed in.
        if (const std::optional<Frame> frame =
                Map_All_Roads2(canvas, box, s.roads, {t.Xmin, t.Ymin, t.Xmax, t.Ymax}))
            transform = TransformOf(*frame);
        // The route is drawn only when it has at least two points, enough for a line.
        if (route && TrackPointCount(s.WorkingTrack()) > 1) {
            DrawRouteLine(canvas, s.WorkingTrack(), transform.Pair());
            DrawRouteEnd(canvas, s.WorkingTrack(), transform.Pair(), box.cw);
        }
    }
    QPainter p(&out);
    p.setPen(QColor(128, 128, 128));
    // The -1 keeps the right and bottom edges of the border inside the image.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return out;
}

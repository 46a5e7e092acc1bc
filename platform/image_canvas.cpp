#include "platform/image_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/flood_fill.h"

namespace {

// The flood fill works on 32-bit pixels; point sizes become pixels at the screen's logical DPI, as they
// do in the widgets.
QImage& Prepared(QImage& image, double dpi) {
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround((dpi > 0 ? dpi : 96) / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return image;
}

}  // namespace

ImageCanvas::ImageCanvas(QImage& image, double logicalDpi)
    : PainterCanvas(Prepared(image, logicalDpi), image.width(), image.height(), logicalDpi, true),
      image_(image) {}

ImageCanvas::~ImageCanvas() {
    Flush();
}

void ImageCanvas::Flush() {
    FlushPending();
    EndPainter();
}

void ImageCanvas::FloodFill(int px, int py, Rgb boundary) {
    Flush();
    const Rgb fill = FillColour();
    FloodFillImage(image_, px, py, qRgb(boundary.r, boundary.g, boundary.b), qRgb(fill.r, fill.g, fill.b));
}

bool ImageCanvas::FillRunsDirect(const std::vector<QRect>& runs, QRgb colour) {
    const QImage::Format f = image_.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QRgb pixel = colour | 0xff000000u;  // opaque, as the painter fills it
    const QRect bounds = image_.rect();
    for (const QRect& run : runs) {
        const QRect r = run.intersected(bounds);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            std::fill(row + r.left(), row + r.right() + 1, pixel);
        }
    }
    return true;
}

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
    rows_ = {};  // the image is free to be shared or replaced again
}

void ImageCanvas::FloodFill(int px, int py, Rgb boundary) {
    Flush();
    const Rgb fill = FillColour();
    FloodFillImage(image_, px, py, qRgb(boundary.r, boundary.g, boundary.b), qRgb(fill.r, fill.g, fill.b));
}

PixelRows ImageCanvas::DirectRows() {
    // Looked up once per painter: while this canvas' painter is on the image, the image is detached and
    // any copy of it is a deep copy, so its rows stay where they are until Flush(). Checking the image
    // at every line cost a tenth of a full road map.
    if (!rows_.bits) {
        Painter();
        rows_ = {reinterpret_cast<uint32_t*>(image_.bits()), image_.bytesPerLine() / 4};
    }
    return rows_;
}

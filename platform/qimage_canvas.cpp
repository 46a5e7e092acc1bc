/*
 * Implements Canvas over a QImage, turning scale units into device pixels through Device (offset
 * by the scale's left and top, times the toPx factors). Solid one-pixel lines and dots go through
 * PixelTarget straight into the pixel buffer. Other lines wait in pending_ until FlushLines draws
 * them all with one pen, and every other shape and all text use a QPainter begun on demand. Any
 * change of colour, width, style, scale or font flushes pending_ first, so each queued line keeps
 * the state it was queued under. FloodFill and Flush also end the painter before the pixels are
 * read, and the destructor flushes.
 */
#include "platform/qimage_canvas.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/pixel_lines.h"

namespace {

QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QRgb ToQRgb(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

constexpr double kTwipsPerInch = 1440;

}  // namespace

QImageCanvas::QImageCanvas(QImage& image, double logicalDpi)
    : image_(image), dpi_(logicalDpi > 0 ? logicalDpi : 96), tpp_(kTwipsPerInch / dpi_) {
    // The flood fill and the pixel tests work on 32-bit pixels.
    if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32 &&
        image_.format() != QImage::Format_ARGB32_Premultiplied)
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    // Point sizes become pixels at the screen's logical DPI, as they do in the widgets.
    const int dpm = static_cast<int>(std::lround(dpi_ / 0.0254));
    // At 96 dpi this is 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre.
    image_.setDotsPerMeterX(dpm);
    image_.setDotsPerMeterY(dpm);
    // Made after the conversion, because PixelTarget keeps the buffer pointer and the row stride.
    pixels_ = std::make_unique<PixelTarget>(image_);
    font_.setPointSizeF(8.25);
    SetScaleMode(ScaleMode::Twips);
}

QImageCanvas::~QImageCanvas() {
    Flush();
}

void QImageCanvas::Flush() {
    FlushLines();
    EndPainter();
}

void QImageCanvas::EndPainter() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPen QImageCanvas::PenOf(Rgb colour) const {
    QPen pen(ToQColor(colour));
    // Widths below 1 draw as 1.
    pen.setWidth(drawWidth_ < 1 ? 1 : drawWidth_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (style_) {
        case DrawStyle::Solid:
            pen.setStyle(Qt::SolidLine);
            break;
        case DrawStyle::Dash:
            pen.setStyle(Qt::DashLine);
            break;
        case DrawStyle::Dot:
            // Flat caps, because round ends would lengthen each dash and eat into the two-pixel
            // gaps.
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({1, 2});  // one pixel on, two off
            break;
    }
    return pen;
}

QPainter& QImageCanvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painter_->setPen(PenOf(fore_));
    }
    return *painter_;
}

void QImageCanvas::FlushLines() {
    if (pending_.empty()) return;
    QPainter& p = Painter();
    // Set again on every flush, because the colour overload of Line, Box and Polygon leave their
    // own pen on the shared painter.
    p.setPen(PenOf(fore_));
    p.drawLines(pending_.data(), static_cast<int>(pending_.size()));
    pending_.clear();
}

QPointF QImageCanvas::Device(double x, double y) const {
    // In twips at 96 dpi on an 800-pixel-wide image, scaleW_ is 12000 and toPxX_ is 1/15, so x =
    // 1500 lands at pixel 100.
    return {(x - scaleL_) * toPxX_, (y - scaleT_) * toPxY_};
}

void QImageCanvas::LineInPixels(QPointF from, QPointF to, QRgb colour) {
    pixels_->Line(from.x(), from.y(), to.x(), to.y(), colour);
}

void QImageCanvas::Cls() {
    // Pending lines are dropped rather than drawn, since the fill would cover them; the painter
    // ends before the image is filled.
    pending_.clear();
    EndPainter();
    image_.fill(ToQColor(back_));
    curX_ = scaleL_;
    curY_ = scaleT_;
}

void QImageCanvas::SetScale(double left, double top, double width, double height) {
    FlushLines();
    // The flush above happens even when the scale is refused.
    if (width == 0 || height == 0) return;  // a scale without extent maps nothing
    mode_ = ScaleMode::User;
    scaleL_ = left;
    scaleT_ = top;
    scaleW_ = width;
    scaleH_ = height;
    UpdatePixelFactors();
}

void QImageCanvas::UpdatePixelFactors() {
    // A negative height gives a negative factor that flips y: SetScale(0, 100, 200, -100) on a
    // 400x200 image gives toPxY_ = -2, so y = 100 maps to row 0 and y = 50 to row 100.
    toPxX_ = image_.width() / scaleW_;
    toPxY_ = image_.height() / scaleH_;
}

void QImageCanvas::SetScaleMode(ScaleMode mode) {
    FlushLines();
    // User passed here resets to twips; any other mode gives a scale starting at (0, 0) that spans
    // the whole image.
    const double perPixel = mode == ScaleMode::Pixels ? 1 : mode == ScaleMode::Inches ? 1 / dpi_ : tpp_;
    mode_ = mode == ScaleMode::User ? ScaleMode::Twips : mode;
    scaleL_ = scaleT_ = 0;
    // An empty image counts as one pixel, so the factors stay finite.
    scaleW_ = (image_.width() > 0 ? image_.width() : 1) * perPixel;
    scaleH_ = (image_.height() > 0 ? image_.height() : 1) * perPixel;
    UpdatePixelFactors();
}

void QImageCanvas::SetForeColor(Rgb colour) {
    // Only a real change flushes, so lines of the same colour stay in one batch.
    if (colour != fore_) FlushLines();
    fore_ = colour;
}

void QImageCanvas::SetDrawWidth(int pixels) {
    if (pixels != drawWidth_) FlushLines();
    drawWidth_ = pixels;
}

void QImageCanvas::SetDrawStyle(DrawStyle style) {
    if (style != style_) FlushLines();
    style_ = style;
}

void QImageCanvas::SetCurrent(double x, double y) {
    curX_ = x;
    curY_ = y;
}

void QImageCanvas::PSet(double x, double y) {
    FlushLines();
    const QPointF d = Device(x, y);
    // Any style at width 1 or less writes a single pixel; wider dots are filled discs of diameter
    // drawWidth_.
    if (drawWidth_ <= 1) {
        pixels_->Dot(d.x(), d.y(), ToQRgb(fore_));
    } else {
        QPainter& p = Painter();
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(fore_));
        p.drawEllipse(d, drawWidth_ / 2.0, drawWidth_ / 2.0);
        p.setBrush(Qt::NoBrush);
    }
    SetCurrent(x, y);
}

void QImageCanvas::LineTo(double x, double y) {
    Line(curX_, curY_, x, y);
}

void QImageCanvas::Line(double x1, double y1, double x2, double y2) {
    // Width and style changes flush pending_, so every queued line is drawn before any later
    // one-pixel solid line is written.
    if (OnePixelSolid())
        LineInPixels(Device(x1, y1), Device(x2, y2), ToQRgb(fore_));
    else
        pending_.emplace_back(Device(x1, y1), Device(x2, y2));
    SetCurrent(x2, y2);
}

void QImageCanvas::Line(double x1, double y1, double x2, double y2, Rgb colour) {
    // Never queued: a one-pixel solid line goes straight into the pixels, any other is drawn at
    // once with its own pen after the queue is flushed.
    if (OnePixelSolid()) {
        LineInPixels(Device(x1, y1), Device(x2, y2), ToQRgb(colour));
        SetCurrent(x2, y2);
        return;
    }
    FlushLines();
    QPainter& p = Painter();
    p.setPen(PenOf(colour));
    p.drawLine(Device(x1, y1), Device(x2, y2));
    SetCurrent(x2, y2);
}

void QImageCanvas::Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    FlushLines();
    QPainter& p = Painter();
    // normalized lets the corners come in any order; a filled box is filled first, then outlined
    // in the same colour.
    const QRectF r = QRectF(Device(x1, y1), Device(x2, y2)).normalized();
    if (filled) p.fillRect(r, ToQColor(colour));
    p.setPen(PenOf(colour));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    SetCurrent(x2, y2);
}

void QImageCanvas::Circle(double x, double y, double r) {
    FlushLines();
    QPainter& p = Painter();
    // In twips at 96 dpi a radius of 150 becomes 10 pixels; fabs handles negative scale widths.
    const double rp = std::fabs(r * image_.width() / scaleW_);  // the radius is measured along x
    p.setPen(PenOf(fore_));
    // The outline uses the fore colour; the inside uses the fill colour only when fill is solid.
    p.setBrush(fillSolid_ ? QBrush(ToQColor(fill_)) : QBrush(Qt::NoBrush));
    p.drawEllipse(Device(x, y), rp, rp);
    p.setBrush(Qt::NoBrush);
}

void QImageCanvas::Polygon(const std::vector<CanvasPoint>& points, Rgb colour, bool filled) {
    if (points.empty()) return;
    FlushLines();
    QPolygonF poly;
    for (const CanvasPoint& pt : points) poly << Device(pt.x, pt.y);
    QPainter& p = Painter();
    p.setPen(PenOf(colour));
    p.setBrush(filled ? QBrush(ToQColor(colour)) : QBrush(Qt::NoBrush));
    p.drawPolygon(poly);
    p.setBrush(Qt::NoBrush);
}

// Scanline fill over the pixels that are not the boundary colour, starting at the seed. A mark per
// pixel keeps runs from being filled twice, so any fill colour works, even the boundary's.
void QImageCanvas::FloodFill(int px, int py, Rgb boundary) {
    // Flush puts all queued and painter drawing into the pixels before they are read.
    Flush();
    const int w = image_.width(), h = image_.height();
    if (px < 0 || py < 0 || px >= w || py >= h) return;
    // The alpha byte is masked off, so ARGB pixels are compared by colour only.
    const QRgb stop = ToQRgb(boundary) & 0xFFFFFF;
    const QRgb paint = ToQRgb(fill_);
    auto row = [this](int y) { return reinterpret_cast<QRgb*>(image_.scanLine(y)); };
    // A seed on the boundary colour fills nothing.
    if ((row(py)[px] & 0xFFFFFF) == stop) return;

    std::vector<unsigned char> done(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    auto open = [&](int x, int y) {
        return !done[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] &&
               (row(y)[x] & 0xFFFFFF) != stop;
    };
    std::vector<std::pair<int, int>> stack{{px, py}};
    while (!stack.empty()) {
        const auto [x0, y] = stack.back();
        stack.pop_back();
        // A seed may already have been filled from another run by the time it is popped, hence the
        // check again.
        if (!open(x0, y)) continue;
        int left = x0, right = x0;
        while (left > 0 && open(left - 1, y)) --left;
        while (right < w - 1 && open(right + 1, y)) ++right;
        QRgb* line = row(y);
        for (int x = left; x <= right; ++x) {
            line[x] = paint;
            done[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = 1;
        }
        // Pushes one seed per run of open pixels under the span: a span 2..8 over a row open at
        // 2..3 and 6..8 pushes (2, ny) and (6, ny); each seed grows to its full run when popped.
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool o = open(x, ny);
                if (o && !inRun) stack.emplace_back(x, ny);
                inRun = o;
            }
        }
    }
}

void QImageCanvas::Print(const std::string& text) {
    FlushLines();
    QPainter& p = Painter();
    p.setFont(font_);
    p.setPen(ToQColor(fore_));
    // The image is the paint device, so the dots per metre set in the constructor decide how point
    // sizes turn into pixels.
    const QFontMetricsF fm(font_, &image_);
    const QString s = QString::fromStdString(text);
    const QPointF at = Device(curX_, curY_);
    if (fontAngle_ == 0) {
        // drawText takes the baseline, so the ascent is added to put the current point at the top
        // of the text.
        p.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
    } else {
        p.save();
        p.translate(at);
        p.rotate(-fontAngle_);  // counter-clockwise on a y-down device
        p.drawText(QPointF(0, fm.ascent()), s);
        p.restore();
    }
    // The current x advances by the text's width in scale units, rotated or not.
    curX_ += TextWidth(text);
}

double QImageCanvas::TextWidth(const std::string& text) const {
    const QFontMetricsF fm(font_, &image_);
    // Pixels back to scale units: 70 pixels with scaleW_ 12000 on an 800-pixel-wide image give
    // 1050 twips.
    return fm.horizontalAdvance(QString::fromStdString(text)) * std::fabs(scaleW_) /
           std::max(1, image_.width());
}

double QImageCanvas::TextHeight(const std::string&) const {
    const QFontMetricsF fm(font_, &image_);
    return fm.height() * std::fabs(scaleH_) / std::max(1, image_.height());
}

void QImageCanvas::SetFont(const std::string& family, double pointSize, bool bold, double angle) {
    FlushLines();
    font_ = QFont(QString::fromStdString(family));
    // A size of zero or less falls back to 8.25 points, the size the constructor sets.
    font_.setPointSizeF(pointSize > 0 ? pointSize : 8.25);
    font_.setBold(bold);
    fontAngle_ = angle;
}

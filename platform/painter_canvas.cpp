/*
 * Carries out the canvas calls through one QPainter that is begun on demand, mapping scale units
 * to device pixels with Device(). One-pixel solid lines and dots on snapping back-ends are written
 * straight into DirectRows when it gives rows; otherwise they gather as pixel runs in one colour.
 * Other lines drawn in fore_ wait in pendingLines_ for the current pen. Every setter that changes
 * pen, colour, width, style, scale or font, and every other drawing call, flushes these batches
 * first, so the device receives drawing in call order. Paint passes each step to PaintAlso.
 */
#include "platform/painter_canvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/grid_runs.h"

namespace {

constexpr double kTwipsPerInch = 1440;

}  // namespace

PainterCanvas::PainterCanvas(QPaintDevice& device, int width, int height, double dpi, bool snapToPixels)
    : device_(device),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      dpi_(dpi > 0 ? dpi : 96),
      tpp_(kTwipsPerInch / dpi_),
      snap_(snapToPixels) {
    // 8.25 points is the default size, and SetFont falls back to it as well.
    font_.setPointSizeF(8.25);
    // Starts in twips from the top-left. At 96 DPI tpp_ is 15, so a 640-pixel-wide device has a
    // scale width of 9600.
    SetScaleFromPixels(tpp_, false);
    mode_ = ScaleMode::Twips;
}

PainterCanvas::~PainterCanvas() {
    // Back-ends end their painters themselves; this only guards against a painter left running.
    EndPainter();
}

void PainterCanvas::EndPainter() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPainter& PainterCanvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&device_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *painter_;
}

void PainterCanvas::Paint(const std::function<void(QPainter&)>& op) {
    op(Painter());
    PaintAlso(op);
}

QPen PainterCanvas::PenOf(Rgb colour) const {
    QPen pen(ToQColor(colour));
    // A draw width of zero or less still draws one pixel wide.
    pen.setWidth(drawWidth_ < 1 ? 1 : drawWidth_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Widths are device pixels whatever a back-end's painter scale (the printer's shadow page).
    if (!snap_) pen.setCosmetic(true);
    switch (style_) {
        case DrawStyle::Solid:
            pen.setStyle(Qt::SolidLine);
            break;
        case DrawStyle::Dash:
            pen.setStyle(Qt::DashLine);
            break;
        case DrawStyle::Dot:
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({1, 2});  // one pixel on, two off
            break;
    }
    return pen;
}

// Runs are painted before lines. Adding a run while lines wait flushes first, so any waiting runs
// were added before the waiting lines.
void PainterCanvas::PaintPending() {
    if (!pendingRuns_.empty()) {
        const QColor colour = ToQColor(runsColour_);
        // The batch is taken out and the member left empty before drawing starts.
        const std::vector<QRect> runs = std::move(pendingRuns_);
        pendingRuns_.clear();
        Paint([&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRects(runs.data(), static_cast<int>(runs.size()));
            p.setBrush(Qt::NoBrush);
        });
    }
    if (!pendingLines_.empty()) {
        // Every waiting line uses this one pen. Changing fore_, the width or the style flushes
        // first.
        const QPen pen = PenOf(fore_);
        const std::vector<QLineF> lines = std::move(pendingLines_);
        pendingLines_.clear();
        Paint([&](QPainter& p) {
            p.setPen(pen);
            p.drawLines(lines.data(), static_cast<int>(lines.size()));
        });
    }
}

void PainterCanvas::PixelLine(QPointF from, QPointF to, Rgb colour) {
    // Back-ends that do not snap draw a true cosmetic line at once.
    if (!snap_) {
        FlushPending();
        const QPen pen = PenOf(colour);
        Paint([&](QPainter& p) {
            p.setPen(pen);
            p.drawLine(from, to);
        });
        return;
    }
    // Waiting batches go to the device before any pixel is written directly, which keeps the
    // drawing order.
    if (const PixelRows rows = DirectRows(); rows.bits) {
        FlushPending();
        PaintGridLine(rows, qRgb(colour.r, colour.g, colour.b), from.x(), from.y(), to.x(), to.y(), width_,
                      height_);
        return;
    }
    // The runs share a single colour, so a new colour, or lines already waiting, flushes first.
    if (colour != runsColour_ || !pendingLines_.empty()) FlushPending();
    runsColour_ = colour;
    AppendGridLine(pendingRuns_, from.x(), from.y(), to.x(), to.y(), width_, height_);
}

// Waiting drawing is discarded unpainted, the whole device is filled with the back colour, and the
// current point returns to the scale's top-left.
void PainterCanvas::Cls() {
    pendingLines_.clear();
    pendingRuns_.clear();
    const QColor back = ToQColor(back_);
    const QRect all(0, 0, width_, height_);
    Paint([&](QPainter& p) { p.fillRect(all, back); });
    ResetCurrent();
}

void PainterCanvas::SetScale(double left, double top, double width, double height) {
    FlushPending();
    // After the flush, a zero extent leaves both the scale and the mode unchanged.
    if (width == 0 || height == 0) return;  // a scale without extent maps nothing
    mode_ = ScaleMode::User;
    scaleL_ = left;
    scaleT_ = top;
    scaleW_ = width;
    scaleH_ = height;
    UpdatePixelFactors();
}

// For example, with width_ 640 and scaleW_ 9600, one twip is 1/15 of a pixel.
void PainterCanvas::UpdatePixelFactors() {
    toPxX_ = width_ / scaleW_;
    toPxY_ = height_ / scaleH_;
}

// yUp example: height 480 at perPixel 1 gives scaleT_ 480 and scaleH_ -480. Then y = 480 maps to
// pixel row 0 and y = 0 maps to row 480.
void PainterCanvas::SetScaleFromPixels(double perPixel, bool yUp) {
    FlushPending();
    scaleL_ = 0;
    scaleW_ = width_ * perPixel;
    scaleH_ = height_ * perPixel;
    scaleT_ = yUp ? scaleH_ : 0;
    if (yUp) scaleH_ = -scaleH_;
    UpdatePixelFactors();
}

void PainterCanvas::SetScaleMode(ScaleMode mode) {
    // The factor is 1 for Pixels, 1/dpi for Inches, and twips for anything else. Asking for User
    // records Twips.
    const double perPixel = mode == ScaleMode::Pixels ? 1 : mode == ScaleMode::Inches ? 1 / dpi_ : tpp_;
    SetScaleFromPixels(perPixel, false);
    mode_ = mode == ScaleMode::User ? ScaleMode::Twips : mode;
}

void PainterCanvas::SetForeColor(Rgb colour) {
    // Only waiting lines depend on fore_, because the runs carry their own colour.
    if (colour != fore_ && !pendingLines_.empty()) FlushPending();
    fore_ = colour;
}

void PainterCanvas::SetDrawWidth(int pixels) {
    if (pixels != drawWidth_) FlushPending();
    drawWidth_ = pixels;
}

void PainterCanvas::SetDrawStyle(DrawStyle style) {
    if (style != style_) FlushPending();
    style_ = style;
}

void PainterCanvas::SetCurrent(double x, double y) {
    curX_ = x;
    curY_ = y;
}

void PainterCanvas::PSet(double x, double y) {
    const QPointF d = Device(x, y);
    // The dot path ignores the draw style. A width above one, or a back-end that does not snap,
    // gives a filled disc as wide as the draw width.
    if (drawWidth_ <= 1 && snap_) {
        if (const PixelRows rows = DirectRows(); rows.bits) {
            FlushPending();
            PaintGridDot(rows, qRgb(fore_.r, fore_.g, fore_.b), d.x(), d.y(), width_, height_);
            SetCurrent(x, y);
            return;
        }
        if (fore_ != runsColour_ || !pendingLines_.empty()) FlushPending();
        runsColour_ = fore_;
        AppendGridDot(pendingRuns_, d.x(), d.y(), width_, height_);
    } else {
        FlushPending();
        const QColor colour = ToQColor(fore_);
        // The radius is half the width, and never less than half a pixel.
        const double r = std::max(1, drawWidth_) / 2.0;
        Paint([&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(d, r, r);
            p.setBrush(Qt::NoBrush);
        });
    }
    SetCurrent(x, y);
}

void PainterCanvas::LineTo(double x, double y) {
    Line(curX_, curY_, x, y);
}

void PainterCanvas::Line(double x1, double y1, double x2, double y2) {
    // Lines that are not one-pixel solid wait to be drawn with the current pen in fore_.
    if (OnePixelSolid())
        PixelLine(Device(x1, y1), Device(x2, y2), fore_);
    else
        pendingLines_.emplace_back(Device(x1, y1), Device(x2, y2));
    SetCurrent(x2, y2);
}

void PainterCanvas::Line(double x1, double y1, double x2, double y2, Rgb colour) {
    if (OnePixelSolid()) {
        PixelLine(Device(x1, y1), Device(x2, y2), colour);
        SetCurrent(x2, y2);
        return;
    }
    // A coloured line with a thick or styled pen is drawn at once, because waiting lines all share
    // the pen of fore_.
    FlushPending();
    const QPen pen = PenOf(colour);
    const QLineF line(Device(x1, y1), Device(x2, y2));
    Paint([&](QPainter& p) {
        p.setPen(pen);
        p.drawLine(line);
    });
    SetCurrent(x2, y2);
}

void PainterCanvas::Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    FlushPending();
    // Normalizing allows the corners to be given in any order.
    const QRectF r = QRectF(Device(x1, y1), Device(x2, y2)).normalized();
    const QPen pen = PenOf(colour);
    Paint([&](QPainter& p) {
        // The fill comes first, then the outline in the pen's width.
        if (filled) p.fillRect(r, ToQColor(colour));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    });
    SetCurrent(x2, y2);
}

void PainterCanvas::Circle(double x, double y, double r) {
    FlushPending();
    // Example: r = 1500 twips at 640 / 9600 gives 100 pixels. Circle does not move the current
    // point.
    const double rp = std::fabs(r * width_ / scaleW_);  // the radius is measured along x
    const QPen pen = PenOf(fore_);
    const QBrush brush = fillSolid_ ? QBrush(ToQColor(fill_)) : QBrush(Qt::NoBrush);
    const QPointF centre = Device(x, y);
    Paint([&](QPainter& p) {
        p.setPen(pen);
        p.setBrush(brush);
        p.drawEllipse(centre, rp, rp);
        p.setBrush(Qt::NoBrush);
    });
}

void PainterCanvas::Polygon(const std::vector<CanvasPoint>& points, Rgb colour, bool filled) {
    if (points.empty()) return;
    FlushPending();
    QPolygonF poly;
    for (const CanvasPoint& pt : points) poly << Device(pt.x, pt.y);
    const QPen pen = PenOf(colour);
    const QBrush brush = filled ? QBrush(ToQColor(colour)) : QBrush(Qt::NoBrush);
    Paint([&](QPainter& p) {
        p.setPen(pen);
        p.setBrush(brush);
        p.drawPolygon(poly);
        p.setBrush(Qt::NoBrush);
    });
}

void PainterCanvas::Print(const std::string& text) {
    FlushPending();
    // The metrics are taken against the device, so text sizes follow its DPI.
    const QFontMetricsF fm(font_, &device_);
    const QString s = QString::fromStdString(text);
    const QPointF at = Device(curX_, curY_);
    const QColor colour = ToQColor(fore_);
    Paint([&](QPainter& p) {
        p.setFont(font_);
        p.setPen(colour);
        if (fontAngle_ == 0) {
            // The current point marks the top of the text, so the baseline sits one ascent lower.
            p.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
        } else {
            p.save();
            p.translate(at);
            p.rotate(-fontAngle_);  // counter-clockwise on a y-down device
            p.drawText(QPointF(0, fm.ascent()), s);
            p.restore();
        }
    });
    // The current x advances by the text's width in scale units; y stays the same.
    curX_ += TextWidth(text);
}

double PainterCanvas::TextWidth(const std::string& text) const {
    const QFontMetricsF fm(font_, &device_);
    // Pixels are turned into scale units with fabs, because a y-up or user scale may be negative.
    return fm.horizontalAdvance(QString::fromStdString(text)) * std::fabs(scaleW_) / width_;
}

double PainterCanvas::TextHeight(const std::string&) const {
    const QFontMetricsF fm(font_, &device_);
    return fm.height() * std::fabs(scaleH_) / height_;
}

void PainterCanvas::SetFont(const std::string& family, double pointSize, bool bold, double angle) {
    FlushPending();
    // A fresh font from the family name drops every earlier font setting.
    font_ = QFont(QString::fromStdString(family));
    font_.setPointSizeF(pointSize > 0 ? pointSize : 8.25);
    font_.setBold(bold);
    fontAngle_ = angle;
}

/*
 * Draws on a printer through PainterCanvas and, when shadowed, repeats each drawing step through
 * PaintAlso on a white RGB32 shadow image at no more than 300 dpi. FloodFill ends the shadow
 * painter, fills on the shadow, and paints the filled runs on the page scaled back up by the
 * inverse of shadowScale_. EndDoc runs its work once; after it, FloodFill and NewPage do nothing.
 */
#include "platform/printer_canvas.h"

#include <QPrinter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "platform/flood_fill.h"

namespace {

constexpr double kShadowDpi = 300;  // fine enough to find a fill's region, small enough for memory

}  // namespace

PrinterCanvas::PrinterCanvas(QPrinter& printer, bool shadowed)
    : PainterCanvas(printer, printer.width(), printer.height(), printer.resolution(), false),
      printer_(printer),
      shadowScale_(std::min(1.0, kShadowDpi / Dpi())),
      shadowed_(shadowed) {
    SetScaleMode(ScaleMode::Inches);
    if (!shadowed_) return;
    // For example, 10200 printer pixels across at a scale of 0.25 gives a shadow 2550 pixels wide.
    shadow_ =
        QImage(std::max(1, static_cast<int>(std::ceil(DeviceWidth() * shadowScale_))),
               std::max(1, static_cast<int>(std::ceil(DeviceHeight() * shadowScale_))), QImage::Format_RGB32);
    shadow_.fill(Qt::white);
    // Fonts on the shadow take the printer's size in its pixels; the painter's scale shrinks them.
    const int dpm = static_cast<int>(std::lround(Dpi() / 0.0254));
    shadow_.setDotsPerMeterX(dpm);
    shadow_.setDotsPerMeterY(dpm);
}

PrinterCanvas::~PrinterCanvas() {
    EndDoc();
}

void PrinterCanvas::SetScaleMode(ScaleMode mode) {
    PainterCanvas::SetScaleMode(mode);
    if (mode == ScaleMode::Inches) SetScaleFromPixels(1 / Dpi(), true);  // pages grow upwards
}

void PrinterCanvas::PaintAlso(const std::function<void(QPainter&)>& op) {
    if (!shadowed_) return;
    // Begun lazily and ended by EndShadow, so the shadow can be read between drawing steps.
    if (!shadowPainter_) {
        shadowPainter_ = std::make_unique<QPainter>(&shadow_);
        shadowPainter_->setRenderHint(QPainter::Antialiasing, false);
        shadowPainter_->scale(shadowScale_, shadowScale_);
    }
    op(*shadowPainter_);
}

void PrinterCanvas::EndShadow() {
    if (shadowPainter_) {
        shadowPainter_->end();
        shadowPainter_.reset();
    }
}

void PrinterCanvas::FloodFill(int px, int py, Rgb boundary) {
    if (ended_ || !shadowed_) return;
    FlushPending();
    // Ends the shadow painter first, so the fill reads a shadow that no painter has open.
    EndShadow();
    const Rgb fill = FillColour();
    QRegion region;
    // The seed comes in printer pixels; with a scale of 0.25, (4000, 2000) becomes shadow pixel
    // (1000, 500).
    FloodFillImage(shadow_, static_cast<int>(std::floor(px * shadowScale_)),
                   static_cast<int>(std::floor(py * shadowScale_)), qRgb(boundary.r, boundary.g, boundary.b),
                   qRgb(fill.r, fill.g, fill.b),
                   [&region](int y, int left, int right) { region += QRect(left, y, right - left + 1, 1); });
    QPainter& p = Painter();
    const QColor colour = ToQColor(fill);
    // Each shadow rectangle grows by the inverse scale: x 1000 and width 3 become x 4000 and width
    // 12 on the page.
    for (const QRect& r : region)  // the region merges equal runs of neighbouring rows
        p.fillRect(QRectF(r.x() / shadowScale_, r.y() / shadowScale_, r.width() / shadowScale_,
                          r.height() / shadowScale_),
                   colour);
}

void PrinterCanvas::NewPage() {
    if (ended_) return;
    FlushPending();
    Painter();  // a page is only begun once something is painted
    printer_.newPage();
    EndShadow();
    // Each page gets a blank shadow, so a fill never stops at lines from an earlier page.
    shadow_.fill(Qt::white);
    ResetCurrent();
}

bool PrinterCanvas::EndDoc() {
    if (ended_) return ok_;
    // Read before the painter ends; a repeated call, such as the destructor's, returns this saved
    // result.
    ok_ = Painter().isActive();
    FlushPending();
    EndPainter();
    EndShadow();
    ended_ = true;
    return ok_;
}

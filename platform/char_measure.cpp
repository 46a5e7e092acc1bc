/*
 * Converts between device pixels and twips and measures a font's character cell in twips on a
 * given Qt paint device.
 */
#include "platform/char_measure.h"

#include <QFontMetricsF>
#include <QPaintDevice>

// At 96 logical DPI a pixel is 15 twips.
double TwipsPerPixelX(const QPaintDevice& device) {
    return 1440.0 / device.logicalDpiX();
}
double TwipsPerPixelY(const QPaintDevice& device) {
    return 1440.0 / device.logicalDpiY();
}

QFont FontOf(const std::string& family, double pointSize) {
    QFont font(QString::fromStdString(family));
    // A size of zero or below leaves the font at Qt's default size.
    if (pointSize > 0) font.setPointSizeF(pointSize);
    return font;
}

CharCell MeasureCharCell(const std::string& family, double pointSize, const QPaintDevice& device) {
    const QFontMetricsF metrics(FontOf(family, pointSize), &device);
    return {metrics.horizontalAdvance(QStringLiteral("X")) * TwipsPerPixelX(device),
            metrics.height() * TwipsPerPixelY(device)};
}

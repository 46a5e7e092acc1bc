/*
 * Draws the ride log charts into picture boxes and maps presses on the large pace chart back to
 * ride list lines. Each drawing goes through DrawInto, which sizes the box's image, paints it with
 * a canvas in the settings font and asks for a repaint. ShowBigChart records the chart kind as n +
 * 4 in the session. For the pace chart (n 1, kind 5) it also places the read-out box, which
 * ShowNearestRide later fills by turning a pixel back into chart units through the same frame.
 */
#include "ridelog/ui/ride_chart_boxes.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "common/session.h"
#include "platform/char_measure.h"
#include "platform/image_canvas.h"
#include "platform/picture_box.h"
#include "ridelog/draw/ride_log_charts.h"
#include "views/ui/big_window.h"
#include "views/ui/picture_drawing.h"

namespace {

// The box's drawing at its present size, through a canvas in the given font.
template <typename Draw>
void DrawInto(PictureBox& box, const Session& s, double pointSize, Draw draw) {
    // The image is fitted to the box's present size first, so a resized box is drawn at its new
    // size.
    FitPictureToBox(box);
    {
        ImageCanvas canvas(box.image(), box.logicalDpiX());
        canvas.SetFont(s.settings.Font1_name, pointSize, false);
        draw(canvas);
    }
    // The braces close the canvas before the repaint is asked for, so the drawing is complete when
    // the box shows it.
    box.update();
}

// The large pace chart's scale; its range does not depend on the rides.
ChartFrame PaceFrame() {
    return BigChartFrame(1, {}, {});
}

// Chart units of the large pace chart to pixels of its box.
QPoint ToPixel(const ChartFrame& f, const PictureBox& box, double x, double y) {
    // A linear map: a point at f.left + f.width / 2 lands at half the box's width, and the same
    // holds down the height.
    return {static_cast<int>(std::lround((x - f.left) / f.width * box.width())),
            static_cast<int>(std::lround((y - f.top) / f.height * box.height()))};
}

}  // namespace

void DrawSmallCharts(const std::array<PictureBox*, 3>& boxes, const std::vector<std::string>& lines,
                     const Session& s, double pointSize) {
    DrawInto(*boxes[0], s, pointSize,
             [&](Canvas& c) { DrawPaceChart(c, lines, s.Chart_Color, s.settings.Units); });
    DrawInto(*boxes[1], s, pointSize, [&](Canvas& c) { DrawCumulativeChart(c, lines, s.Chart_Color); });
    DrawInto(*boxes[2], s, pointSize, [&](Canvas& c) { DrawWeeklyChart(c, lines, s.Chart_Color); });
}

void MarkSavedRideOnChart(PictureBox& box, const ChartRide& ride, const Session& s) {
    DrawInto(box, s, 8, [&](Canvas& c) { MarkSavedRide(c, ride, s.Chart_Color[0], s.settings.Units); });
}

void ShowBigChart(BigWindow& big, int n, const std::vector<std::string>& lines, Session& s,
                  double pointSize) {
    PictureBox& box = *big.c.Chart;
    big.ShowPicture(&box);
    s.views.Big_Chart_Kind = n + 4;
    ChartLook look;
    look.font = s.settings.Font1_name;
    look.size = pointSize;
    look.titleSize = 1.5 * pointSize;
    look.units = s.settings.Units;
    DrawInto(box, s, pointSize, [&](Canvas& c) { DrawBigChart(c, n, lines, s.Chart_Color, look); });
    // Only the pace chart gets the read-out line.
    if (n != 1) return;
    const ChartFrame f = PaceFrame();
    const QPoint topLeft = ToPixel(f, box, 30, 21.9), bottomRight = ToPixel(f, box, 149, 21.0);
    QLineEdit* text = big.c.Chart_Text;
    // In the chart's characters, and at least as high as they need: 0.9 mph of a short screen with
    // large characters would clip them.
    text->setFont(FontOf(s.settings.Font1_name, pointSize));
    QRect place(topLeft, bottomRight);
    place.setHeight(std::max(place.height(), text->sizeHint().height()));
    text->setGeometry(place);
    text->setText("Click on a point for more details.");
    text->setCursorPosition(0);
    text->show();
    text->raise();
}

void ShowNearestRide(BigWindow& big, const std::vector<std::string>& lines, QPoint pixel, UnitSystem units) {
    const PictureBox& box = *big.c.Chart;
    // A box with no size would divide by zero below.
    if (box.width() <= 0 || box.height() <= 0) return;
    const ChartFrame f = PaceFrame();
    // The inverse of ToPixel, so a press lands in the same chart units the chart was drawn in.
    const double x = f.left + pixel.x() * f.width / box.width();
    const double y = f.top + pixel.y() * f.height / box.height();
    const int line = NearestPaceLine(lines, x, y, units);
    // A negative index means no ride was found near the press, and the read-out keeps its text.
    if (line < 0) return;
    big.c.Chart_Text->setText(QString::fromStdString(lines[static_cast<size_t>(line)]));
    big.c.Chart_Text->setCursorPosition(0);
}

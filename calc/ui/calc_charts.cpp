// The calculations window's charts: the two small ones, the large ones in the Big window, and printing.
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include "calc/draw/big_charts.h"
#include "calc/draw/small_charts.h"
#include "calc/ui/calc_form.h"
#include "calc/ui/calc_window.h"
#include "calc/ui/chart_print.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/ui/option_host.h"
#include "platform/error_box.h"
#include "platform/image_canvas.h"
#include "platform/picture_box.h"
#include "platform/printers.h"
#include "views/ui/big_window.h"
#include "views/ui/picture_drawing.h"

namespace {

// Draws onto an image canvas over the box's picture. The canvas's scope closes before update(), so
// the repaint sees the finished image.
void DrawInto(PictureBox& box, const std::function<void(Canvas&)>& draw) {
    FitPictureToBox(box);
    {
        ImageCanvas canvas(box.image(), box.logicalDpiX());
        draw(canvas);
    }  // the canvas puts its last lines into the image as it goes
    box.update();
}

const char* ChartTitle(int chart) {
    // Any chart number other than 1 gets the cadence title.
    return chart == 1 ? "Speed vs Grade & Power" : "Speed vs Cadence and Gears";
}

}  // namespace

void CalcForm::connectCharts() {
    connect(c().Chart1, &PictureBox::clicked, this, [this] { BigChart(1); });
    connect(c().Chart2, &PictureBox::clicked, this, [this] {
        // The big cadence chart opens only when a stored bike is chosen; the list's first entry
        // never opens it.
        if (c().Bike_name_list->currentIndex() > 0 && state().gears.storedBike) BigChart(2);
    });
    connect(c().Menu_Plot_This_Window, &QAction::triggered, this, [this] { PlotThisWindow(); });
    if (BigWindow* big = host_.Big())
        connect(big->c.Plot_button, &QPushButton::clicked, this, [this] {
            const int kind = s().views.Big_Chart_Kind;
            // Prints only after BigChart has shown a calculation chart, which sets the kind to 1
            // or 2.
            if (kind == 1 || kind == 2) PrintChart();
        });
}

void CalcForm::LoadCharts() {
    // Nothing is drawn unless the calculations option is the one open.
    if (s().Opt != kOptCalc) return;
    const ChartFont font{s().settings.Font1_name, size1_, false, 0};
    DrawInto(*c().Chart1,
             [&](Canvas& canvas) { DrawSpeedGradeChart(canvas, state(), font, s().settings.Units); });
    DrawInto(*c().Chart2,
             [&](Canvas& canvas) { DrawSpeedCadenceChart(canvas, state(), font, s().settings.Units); });
}

void CalcForm::BigChart(int chart) {
    BigWindow* big = host_.Big();
    if (!big) return;
    big->c.Chart_Text->hide();  // the ride log's read-out means nothing here
    big->ShowPicture(big->c.Chart);
    const BigChartStyle style = ScreenChartStyle(s().settings, size1_, size2_);
    DrawInto(*big->c.Chart, [&](Canvas& canvas) { DrawBigChart(canvas, chart, state(), style); });
    // Remembered so that the Plot button and PrintChart print the chart last shown.
    s().views.Big_Chart_Kind = chart;
}

void CalcForm::PrintChart() {
    const int chart = s().views.Big_Chart_Kind;
    PrinterState& p = s().printer;
    // Chart prints are always landscape, so a portrait setting (1) is switched to landscape (2)
    // and kept.
    if (p.Print_Orientation == 1) p.Print_Orientation = 2;
    auto job = printers_.Begin(ChartTitle(chart), QPageLayout::Landscape);
    if (!job) return;
    // A printer failure is reported as error 482, and the job is not finished.
    if (const auto error = PrintChartOn(*job->printer, s().settings, state(), chart)) {
        Report_Error(host_.platform().dialogs, "Print_chart", {482, "Printer error: " + *error});
        return;
    }
    printers_.Finish(*job);
}

void CalcForm::PlotThisWindow() {
    PrinterState& p = s().printer;
    if (p.Printer_Present == 0) return;
    // Asks only when the setting is portrait; No prints the window in portrait as it stands.
    if (p.Print_Orientation == 1) {
        // The printer is chosen in the route sheet window, so Yes turns the page here instead of opening
        // the printer's set-up.
        const MsgAnswer a = host_.platform().dialogs.Message(
            "Your printer is set to Portrait mode.\nSwitch to Landscape Mode before plotting ?",
            MsgButtons::YesNoCancel, MsgIcon::Information, kDefaultTitle);
        if (a == MsgAnswer::Cancel) return;
        if (a == MsgAnswer::Yes) p.Print_Orientation = 2;
    }
    // Checked after the question, so a Yes still turns the page even when no calculation is open.
    if (s().Opt != kOptCalc) return;
    // The printout is a screen grab of the form's inner widget, not a redrawn chart.
    const QImage image = c().inner->grab().toImage();
    printers_.PrintImage(image, "Routewright Calculations",
                         p.Print_Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

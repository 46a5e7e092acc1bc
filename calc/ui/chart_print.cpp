/*
 * Prints calculation chart 1 or 2: it rejects any other number and a gears chart with no stored
 * bike, then draws on a landscape page with a style scaled to the printer's resolution and ends
 * the document, returning nullopt on success or a reason otherwise.
 */
#include "calc/ui/chart_print.h"

#include <QPrinter>

#include "calc/calc_state.h"
#include "calc/draw/big_charts.h"
#include "platform/printer_canvas.h"
#include "sheets/ui/sheet_print.h"

std::optional<std::string> PrintChartOn(QPrinter& printer, const Settings& settings, const CalcState& st,
                                        int chart) {
    if (chart != 1 && chart != 2) return std::string("There is nothing to print.");
    if (chart == 2 && !st.gears.storedBike) return std::string("The gears chart needs a bike.");
    printer.setPageOrientation(QPageLayout::Landscape);
    PrinterCanvas canvas(printer, false);  // the charts never flood-fill
    DrawBigChart(canvas, chart, st, PrintedChartStyle(settings, PrinterScaleFor(printer.resolution())));
    if (canvas.EndDoc()) return std::nullopt;
    return std::string("The printer did not take the document.");
}

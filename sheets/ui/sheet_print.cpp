/*
 * Prints the two route sheets and the Big window's plan and profile onto a QPrinter through a
 * PrinterCanvas. Each entry point checks its own preconditions, turns the page and records that
 * orientation in the session, builds a PageStyle scaled to the printer's resolution and dated
 * today, draws, and ends the document. The reason is returned as text when something fails;
 * nullopt means printed.
 */
#include "sheets/ui/sheet_print.h"

#include <QDate>
#include <QLocale>
#include <QPrinter>

#include "common/session.h"
#include "platform/printer_canvas.h"
#include "sheets/draw/print_views.h"
#include "sheets/draw/route_sheets.h"

namespace {

// Line widths are in units of 1/240 inch: at 600 dpi one unit is 600 / 240 = 2.5 printer pixels.
constexpr double kLineUnitsPerInch = 240;

PageStyle StyleFor(const QPrinter& printer, const Session& s) {
    return PageStyleOf(s.settings, PrinterScaleFor(printer.resolution()), TodayShort());
}

std::optional<std::string> Ended(PrinterCanvas& canvas) {
    // EndDoc returning false becomes the only printer failure reported after drawing.
    if (canvas.EndDoc()) return std::nullopt;
    return std::string("The printer did not take the document.");
}

}  // namespace

double PrinterScaleFor(double dpi) {
    // A resolution of zero or below falls back to one pixel per unit.
    return dpi > 0 ? dpi / kLineUnitsPerInch : 1;
}

std::string TodayShort() {
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::optional<std::string> PrintSheetOn(QPrinter& printer, Session& s, SheetKind kind,
                                        const ListingText* listing) {
    // The checks are repeated here, so callers that skip them still get a reason instead of a
    // drawing.
    if (s.track.Track_Npts < 3) return std::string("The route has too few points to print.");
    if (kind == SheetKind::ListProfile && !listing) return std::string("There is no listing to print.");
    // The sheets are upright pages, and the session remembers the page turned so.
    if (s.printer.Print_Orientation == 2) s.printer.Print_Orientation = 1;
    printer.setPageOrientation(QPageLayout::Portrait);
    PrinterCanvas canvas(printer, false);  // the sheets fill polygons, never flood-fill
    const PageStyle style = StyleFor(printer, s);
    if (kind == SheetKind::PlanProfile)
        Hard_Plan_Profile(canvas, SheetSceneOf(s), style);
    else
        Hard_List_Profile(canvas, SheetSceneOf(s), style, *listing, [&canvas] { canvas.NewPage(); });
    return Ended(canvas);
}

std::optional<std::string> PrintBigViewOn(QPrinter& printer, Session& s, int bigChartKind) {
    if (s.track.Track_Npts < 3) return std::string("The route has too few points to print.");
    // Kinds other than 3 and 4 are left to the charts that print themselves.
    if (bigChartKind != 3 && bigChartKind != 4) return std::string("There is nothing to print.");
    // The Big window's views are printed across the page, and the session remembers the page turned so.
    if (s.printer.Print_Orientation == 1) s.printer.Print_Orientation = 2;
    printer.setPageOrientation(QPageLayout::Landscape);
    PrinterCanvas canvas(printer, false);  // the sheets fill polygons, never flood-fill
    const PageStyle style = StyleFor(printer, s);
    if (bigChartKind == 3)
        Print_Plan(canvas, SheetSceneOf(s), style);
    else
        Print_Profile(canvas, SheetSceneOf(s), style);
    return Ended(canvas);
}

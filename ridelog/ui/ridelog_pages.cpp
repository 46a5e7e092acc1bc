/*
 * Prints the ride listing, the blank rides form and the large charts on a QPrinter, each through
 * its own PrinterCanvas. Each returns nothing when the printer took the document and a message
 * otherwise.
 */
#include "ridelog/ui/ridelog_pages.h"

#include <QPrinter>

#include "common/session.h"
#include "platform/printer_canvas.h"
#include "ridelog/draw/ride_print.h"
#include "ridelog/ride_print_text.h"
#include "sheets/ui/sheet_print.h"

namespace {

std::optional<std::string> Ended(PrinterCanvas& canvas) {
    if (canvas.EndDoc()) return std::nullopt;
    return std::string("The printer did not take the document.");
}

PageStyle StyleFor(const QPrinter& printer, const Session& s) {
    return PageStyleOf(s.settings, PrinterScaleFor(printer.resolution()), TodayShort());
}

}  // namespace

std::optional<std::string> PrintListingOn(QPrinter& printer, Session& s,
                                          const std::vector<std::string>& lines) {
    // Set in the session's settings, so the listing's rides per page come from 60 lines, and the
    // value stays there afterwards.
    s.settings.Line_max = 60;
    PrinterCanvas canvas(printer, false);  // text only, never flood-filled
    const size_t current = static_cast<size_t>(s.ridelog.RideLog_current);
    // An index outside the list of log names prints the listing without a title.
    const std::string title = current < s.settings.RideLog.size() ? s.settings.RideLog[current] : "";
    Print_Listing(
        canvas, lines, title, ListingRidesPerPage(s.settings.Line_max), [&canvas] { canvas.NewPage(); },
        s.settings.Units);
    return Ended(canvas);
}

std::optional<std::string> PrintRidesFormOn(QPrinter& printer, Session& s) {
    PrinterCanvas canvas(printer, false);
    Print_Rides_Form(canvas, StyleFor(printer, s), s.settings.Units);
    return Ended(canvas);
}

std::optional<std::string> PrintLogOn(QPrinter& printer, Session& s, const std::vector<std::string>& lines,
                                      int bigChartKind) {
    // Only kinds 5 to 7 are ride log charts, and chart n is the kind minus 4.
    if (bigChartKind < 5 || bigChartKind > 7) return std::string("There is nothing to print.");
    printer.setPageOrientation(QPageLayout::Landscape);
    PrinterCanvas canvas(printer, false);  // bars are boxes, never flood-filled
    Print_Log(canvas, bigChartKind - 4, lines, s.Chart_Color, StyleFor(printer, s), s.settings.Units);
    return Ended(canvas);
}

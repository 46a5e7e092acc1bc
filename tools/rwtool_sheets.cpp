// rwtool listing and rwtool sheet: the listing file "Edit File Now" writes, and a route sheet printed
// into a PDF file.
#include <QGuiApplication>
#include <QPrinter>
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "common/numtext.h"
#include "common/session.h"
#include "common/utf8_text.h"
#include "platform/offscreen_app.h"
#include "platform/pdf_file.h"
#include "sheets/listing_file.h"
#include "sheets/ui/sheet_print.h"
#include "tools/rwtool.h"
#include "tools/rwtool_data.h"
#include "tools/rwtool_units.h"

namespace {

// The track title without trailing spaces; it goes into the listing and becomes the PDF's document
// name.
std::string ShownTitle(const Session& s) {
    return TrimRight(s.track.Title_Text);
}

// The route sheets, and the Big window's printed plan (chart kind 3) and profile (kind 4).
struct SheetType {
    const char* name;
    // The sheet printed when bigChartKind is 0. plan-page and profile-page print through the Big
    // view instead.
    SheetKind sheet;
    int bigChartKind;  // 0 for a route sheet
};
// Each name is compared with the --type text by find_if in CmdSheet.
const SheetType kSheetTypes[] = {{"plan", SheetKind::PlanProfile, 0},
                                 {"list", SheetKind::ListProfile, 0},
                                 {"plan-page", SheetKind::PlanProfile, 3},
                                 {"profile-page", SheetKind::PlanProfile, 4}};

}  // namespace

int CmdListing(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    ToolSession tool;
    TraceResult traced;
    if (auto error = LoadAndTraceRoute(tool, dir, args[0], traced)) return Fail(*error);
    const Session& s = tool.session;
    // The number of the route that the trace left current in the track.
    const std::string& number = s.routes.At(s.track.Cur_Route).Number;
    const std::string bytes = ListingBytes(s.track, s.roads, number, ShownTitle(s), ToolUnits());
    std::cout << bytes;
    return 0;
}

int CmdSheet(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    std::string type, listingPath, out;
    const bool hasType = TakeOption(args, "--type", type, bad);
    const bool hasListing = TakeOption(args, "--listing", listingPath, bad);
    const bool hasOut = TakeOption(args, "--out", out, bad);
    // The search runs before hasType is checked, but the missing option is still reported first.
    const auto kind = std::find_if(std::begin(kSheetTypes), std::end(kSheetTypes),
                                   [&type](const SheetType& t) { return type == t.name; });
    if (!hasType) return UsageError("sheet", "missing --type plan|list|plan-page|profile-page");
    if (kind == std::end(kSheetTypes))
        return UsageError("sheet",
                          "--type " + Quoted(type) + " is not plan, list, plan-page or profile-page");
    if (!hasOut) return UsageError("sheet", "missing --out FILE.pdf");
    // Only the list sheet takes listing text.
    if (hasListing && type != "list") return UsageError("sheet", "--listing goes with --type list only");
    ToolSession tool;
    Session& s = tool.session;
    TraceResult traced;
    if (auto error = LoadAndTraceRoute(tool, dir, args[0], traced)) return Fail(*error);
    // Set after the trace and before printing, so the sheet's figures are in the tool's units.
    s.settings.Units = ToolUnits();

    std::optional<ListingText> listing;
    if (type == "list") {
        // Without --listing the sheet prints the listing "Edit File Now" would write.
        auto read =
            hasListing
                ? ReadListingFile(listingPath)
                : ParseListingText(ListingBytes(s.track, s.roads, s.routes.At(s.track.Cur_Route).Number,
                                                ShownTitle(s), ToolUnits()));
        // A listing that cannot be read or parsed ends the command before any PDF is started.
        if (!read.ok()) return Fail(read.problem().text);
        listing = std::move(read.value());
        // Notes found in the listing go to standard error through PrintableText.
        for (const std::string& note : listing->notes) std::cerr << PrintableText(note) << "\n";
    }
    EnsureGuiApplication();
    QPrinter printer(QPrinter::HighResolution);
    PdfFile pdf(printer, out);
    printer.setDocName(QString::fromStdString(ShownTitle(s)));
    // Big-view pages print with chart kind 3 or 4. Route sheets get the listing for the list type
    // only, and null otherwise.
    auto error = kind->bigChartKind != 0
                     ? PrintBigViewOn(printer, s, kind->bigChartKind)
                     : PrintSheetOn(printer, s, kind->sheet, listing ? &*listing : nullptr);
    // The PDF is committed only when printing succeeded; either error names the output file.
    if (!error) error = pdf.Commit();
    if (error) return Fail("Cannot print into " + out + ": " + *error);
    return 0;
}

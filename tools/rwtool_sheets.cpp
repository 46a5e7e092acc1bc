// rwtool listing and rwtool sheet: the listing file "Edit File Now" writes, and a route sheet printed
// into a PDF file.
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <cstdio>

#include "common/numtext.h"
#include "common/session.h"
#include "platform/sheet_print.h"
#include "sheets/listing_file.h"
#include "tools/rwtool.h"
#include "tools/rwtool_data.h"
#include "platform/offscreen_app.h"

namespace {

std::string ShownTitle(const Session& s) {
    return TrimRight(s.track.Title_Text);
}

}  // namespace

int CmdListing(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    if (bad || args.size() != 1) return Usage("listing NUMBER [--data DIR]");
    ToolSession tool;
    TraceResult traced;
    if (auto error = LoadAndTraceRoute(tool, dir, args[0], traced)) return Fail(*error);
    const Session& s = tool.session;
    const std::string& number = s.routes.At(s.track.Cur_Route).Number;
    const std::string bytes = ListingBytes(s.track, s.roads, number, ShownTitle(s));
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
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
    if (bad || args.size() != 1 || !hasType || !hasOut || (type != "plan" && type != "list") ||
        (hasListing && type != "list"))
        return Usage("sheet NUMBER --type plan|list [--listing FILE] --out FILE.pdf [--data DIR]");
    ToolSession tool;
    Session& s = tool.session;
    TraceResult traced;
    if (auto error = LoadAndTraceRoute(tool, dir, args[0], traced)) return Fail(*error);

    std::optional<ListingText> listing;
    if (type == "list") {
        std::string error;
        // Without --listing the sheet prints the listing "Edit File Now" would write.
        listing = hasListing
                      ? ReadListingFile(listingPath, &error)
                      : ParseListingText(ListingBytes(s.track, s.roads, s.routes.At(s.track.Cur_Route).Number,
                                                      ShownTitle(s)),
                                         &error);
        if (!listing) return Fail(error);
        for (const std::string& note : listing->notes) std::fprintf(stderr, "%s\n", note.c_str());
    }
    EnsureGuiApplication();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(out));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setDocName(QString::fromStdString(ShownTitle(s)));
    const auto error =
        PrintSheetOn(printer, s, type == "plan" ? SheetKind::PlanProfile : SheetKind::ListProfile,
                     listing ? &*listing : nullptr);
    if (error) return Fail("Cannot print into " + out + ": " + *error);
    return 0;
}

// rwtool ridelog N [--year YYYY] [--keyword WORD] [--pdf FILE]: the ride list of log N and its three
// totals, or the listing printed into a PDF file as "Print Current Listing" prints it.
#include <QPrinter>
#include <iostream>

#include "app/settings_file.h"
#include "common/file_read.h"
#include "common/numtext.h"
#include "common/path_resolve.h"
#include "common/session.h"
#include "platform/offscreen_app.h"
#include "platform/pdf_file.h"
#include "ridelog/ride_list.h"
#include "ridelog/ride_year.h"
#include "ridelog/ridelog_file.h"
#include "ridelog/ui/ridelog_pages.h"
#include "tools/rwtool.h"
#include "tools/rwtool_units.h"

namespace {

// The listing's pages into `out`, headed by the log's title from the folder's settings file.
int PrintListingPdf(const std::string& dir, int n, const std::vector<std::string>& lines,
                    const std::string& out) {
    Session s;
    if (auto ini = ReadTextLines(ResolvePath(dir + "RWv30.INI"))) ParseIniLines(*ini, s.settings);
    s.ridelog.RideLog_current = n;
    s.settings.Units = ToolUnits();
    EnsureGuiApplication();
    QPrinter printer(QPrinter::HighResolution);
    PdfFile pdf(printer, out);
    printer.setDocName("Ride listing");
    auto error = PrintListingOn(printer, s, lines);
    if (!error) error = pdf.Commit();
    if (error) return Fail("Cannot print into " + out + ": " + *error);
    return 0;
}

}  // namespace

int CmdRideLog(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    RideFilter filter;
    std::string pdf;
    TakeOption(args, "--year", filter.year, bad);
    TakeOption(args, "--keyword", filter.keyword, bad);
    const bool toPdf = TakeOption(args, "--pdf", pdf, bad);
    long n = 0;
    // A year as the window shows it (2007) or as it was once named (1907).
    if (filter.year != "All" && !YearDigits(filter.year))
        return UsageError("ridelog", "--year " + Quoted(filter.year) + " is not a year (YYYY)");
    if (!ParseInt(args[0], n) || n < 1)
        return UsageError("ridelog", "N " + Quoted(args[0]) + " is not a ride log number");
    if (toPdf && pdf.empty()) return UsageError("ridelog", "--pdf needs a file name");
    const std::string path = NormalPath(ResolvePath(dir + RideLogFileName(static_cast<int>(n))));
    ReadFailure why;
    auto lines = ReadTextLines(path, &why);
    if (!lines) return Fail(path + " " + why.what);
    const RideLogParse parse = ParseRideLogLines(*lines);
    if (parse.full)
        std::cerr << "RIDELOG.LIB file is full: only the first " << kMaxRides << " rides are listed.\n";
    const RideListing list = Load_RideLog_List(parse.rides, filter, ToolUnits());
    if (toPdf) return PrintListingPdf(dir, static_cast<int>(n), list.lines, pdf);
    for (const std::string& line : list.lines) std::cout << line << "\n";
    std::cout << list.label1 << "\n" << list.label2 << "\n" << list.label3 << "\n";
    return 0;
}

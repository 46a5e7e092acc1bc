// rwtool ridelog N [--year YYYY] [--keyword WORD]: the ride list of log N and its three totals.
#include <iostream>

#include "common/file_read.h"
#include "common/numtext.h"
#include "common/path_resolve.h"
#include "ridelog/ride_list.h"
#include "ridelog/ride_year.h"
#include "ridelog/ridelog_file.h"
#include "tools/rwtool.h"

int CmdRideLog(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    RideFilter filter;
    TakeOption(args, "--year", filter.year, bad);
    TakeOption(args, "--keyword", filter.keyword, bad);
    long n = 0;
    // A year as the window shows it (2007) or as it was once named (1907).
    if (filter.year != "All" && !YearDigits(filter.year))
        return UsageError("ridelog", "--year " + Quoted(filter.year) + " is not a year (YYYY)");
    if (!ParseInt(args[0], n) || n < 1) return UsageError("ridelog", "N " + Quoted(args[0]) + " is not a ride log number");
    const std::string path = NormalPath(ResolvePath(dir + RideLogFileName(static_cast<int>(n))));
    ReadFailure why;
    auto lines = ReadTextLines(path, &why);
    if (!lines) return Fail(path + " " + why.what);
    const RideLogParse parse = ParseRideLogLines(*lines);
    if (parse.full)
        std::cerr << "RIDELOG.LIB file is full: only the first " << kMaxRides << " rides are listed.\n";
    const RideListing list = Load_RideLog_List(parse.rides, filter);
    for (const std::string& line : list.lines) std::cout << line << "\n";
    std::cout << list.label1 << "\n" << list.label2 << "\n" << list.label3 << "\n";
    return 0;
}

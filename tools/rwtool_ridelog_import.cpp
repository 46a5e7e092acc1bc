// rwtool ridelog-import N [--bike R|M|X] FILE|DIR...: bike computer activity files into ride log N.
// Prints what the import finds, then writes the log with the new rides (no backup, as the tool answers
// the backup question).
#include <iostream>

#include "app/settings_file.h"
#include "common/file_read.h"
#include "common/numtext.h"
#include "common/path_resolve.h"
#include "ridelog/ride_import.h"
#include "ridelog/ridelog_file.h"
#include "ridelog/ridelog_io.h"
#include "ridelog/ui/ridelog_flow.h"
#include "tools/rwtool.h"
#include "tools/rwtool_data.h"

namespace {

constexpr size_t kHeaderPrefix = 17;  // "Ridelog File for " or "RideLog File for "

// The log's title from the settings file beside the data, else from the log's own header, so a rewrite
// keeps the rider's name.
std::string LogTitle(const Session& s, const std::string& dir, int n) {
    if (auto ini = ReadTextLines(ResolvePath(dir + "RWv30.INI"))) {
        Settings settings;
        ParseIniLines(*ini, settings);
        const std::string title = settings.RideLog[static_cast<size_t>(n)];
        if (!Trim(title).empty()) return title;
    }
    auto lines = ReadTextLines(s.DataPath(RideLogFileName(n)));
    if (lines && !lines->empty() && Upper(lines->front()).rfind("RIDELOG FILE FOR ", 0) == 0)
        return lines->front().substr(kHeaderPrefix);
    return s.settings.RideLog[static_cast<size_t>(n)];
}

}  // namespace

int CmdRideLogImport(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    std::string bike = "R";
    TakeOption(args, "--bike", bike, bad);
    if (bad) return UsageError("ridelog-import", "an option is missing its value");
    if (bike != "R" && bike != "M" && bike != "X")
        return UsageError("ridelog-import", "--bike " + Quoted(bike) + " is not R, M or X");
    long n = 0;
    if (args.size() < 2) return UsageError("ridelog-import", "give the log number and files or folders");
    if (!ParseInt(args[0], n) || n < 1 || n > kMaxRideLogs)
        return UsageError("ridelog-import", "N " + Quoted(args[0]) + " is not a ride log number");
    ToolSession tool;
    if (auto error = LoadDataDirectory(tool, dir, true)) return Fail(*error);
    Session& s = tool.session;
    const std::string path = NormalPath(s.DataPath(RideLogFileName(static_cast<int>(n))));
    ReadFailure why;
    if (!ReadTextLines(path, &why)) return Fail(path + " " + why.what);
    s.settings.RideLog[static_cast<size_t>(n)] = LogTitle(s, dir, static_cast<int>(n));
    s.ridelog.RideLog_current = static_cast<int>(n);
    if (Read_RideLog(s, tool.platform) != RideLogReadOutcome::Continue)
        return Fail(path + " is left untouched: correct the lines named above first.");

    const std::vector<std::string> named(args.begin() + 1, args.end());
    const RouteMatcher matcher(TracedRouteShapes(s.roads, s.routes));
    const RideImportPlan plan = PlanRideImport(named, s.ridelog.Rides, s.routes.Routes, matcher, bike);
    std::cout << RideImportSummary(plan) << "\n";
    if (AddImportedRides(s.ridelog, plan) == 0) return 0;
    if (Write_RideLog(s, tool.platform) != RideLogWriteOutcome::Written) return 1;
    std::cout << "Wrote " << path << ".\n";
    return 0;
}

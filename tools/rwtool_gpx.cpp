// rwtool gpx / tcx: a stored route for a bike computer, as GPX 1.1 (track and turn route) or a TCX course.
#include <iostream>

#include "common/numtext.h"
#include "routes/bike_files.h"
#include "routes/predictions.h"
#include "routes/tcx_course.h"
#include "tools/rwtool.h"
#include "tools/rwtool_data.h"
#include "tools/rwtool_units.h"

namespace {

// Shared by gpx and tcx, with command naming the subcommand in usage errors. Only tcx reads --pace
// and --date, so gpx always uses kStartPace and today's date. The one argument left after the
// options are taken, args[0], is the route number.
int bikeFile(const ToolArgs& given, BikeFormat format, const std::string& command) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    std::string pace = std::to_string(kStartPace);
    std::string date;
    if (format == BikeFormat::Tcx) {
        TakeOption(args, "--pace", pace, bad);
        TakeOption(args, "--date", date, bad);
    }
    long p = 0;
    if (!ParseInt(pace, p) || p < 0 || p >= kPaceClasses)
        return UsageError(command, "--pace " + Quoted(pace) + " is not a pace from 0 to 20");
    // An empty --date means today.
    const std::optional<long> day = date.empty() ? CourseToday() : CourseDay(date);
    if (!day) return UsageError(command, "--date " + Quoted(date) + " is not a date (YYYY-MM-DD)");
    ToolSession tool;
    Session& s = tool.session;
    TraceResult traced;
    // The file is written from the track the trace leaves in the session (s.track.Cur_Route), so
    // the route has to be traced first.
    if (auto error = LoadAndTraceRoute(tool, dir, args[0], traced)) return Fail(*error);
    const auto file =
        BikeFileText(s.roads, s.routes, s.track.Cur_Route, format, static_cast<int>(p), *day, ToolUnits());
    if (!file.ok()) return Fail(file.problem().text);
    std::cout << file.value();
    return 0;
}

}  // namespace

int CmdGpx(const ToolArgs& args) {
    return bikeFile(args, BikeFormat::Gpx, "gpx");
}

int CmdTcx(const ToolArgs& args) {
    return bikeFile(args, BikeFormat::Tcx, "tcx");
}

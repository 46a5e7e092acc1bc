/*
 * Five commands over the route table and traced routes. routes lists the table sorted and
 * filtered; trace prints a traced route's listing or its track points; predict turns a distance
 * and climbing into speed and times; export prints one route's export text; import reads route
 * text from standard input, adds it and rewrites the routes file. Each command takes the data
 * directory and its own options out of a copy of the arguments before loading any data. Figures
 * are shown in ToolUnits, whatever the settings say.
 */
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>

#include "common/numtext.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/textfile.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/predictions.h"
#include "routes/route_list.h"
#include "routes/route_text.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"
#include "routes/ui/route_import.h"
#include "routes/ui/routes_file_flow.h"
#include "tools/rwtool.h"
#include "tools/rwtool_data.h"
#include "tools/rwtool_units.h"

namespace {

void printLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines) std::cout << line << "\n";
}

// Any other name leaves key untouched and returns false, so the caller reports a usage error.
bool parseSort(const std::string& name, RouteSortKey& key) {
    if (name == "mileage")
        key = RouteSortKey::Mileage;
    else if (name == "climbing")
        key = RouteSortKey::Climbing;
    else if (name == "number")
        key = RouteSortKey::Number;
    else
        return false;
    return true;
}

void printTrack(const TrackState& track) {
    const UnitSystem units = ToolUnits();
    char line[200];
    // Track points run from 1 to Track_Npts. Distance and height are converted from stored to
    // shown units; X and Y are printed as stored.
    for (int k = 1; k <= track.Track_Npts; ++k) {
        const TrackPoint& p = track.P[static_cast<size_t>(k)];
        std::snprintf(line, sizeof line, "%d,%d,%d,%.4f,%.4f,%.4f,%.1f\n", k, p.Road, p.Pt,
                      static_cast<double>(p.X), static_cast<double>(p.Y),
                      ToShown(units, Measure::Distance, p.Cum_Dist), ToShown(units, Measure::Height, p.Elev));
        std::cout << line;
    }
    // The route's total climb follows the points as a final "climb," line.
    std::snprintf(line, sizeof line, "climb,%.1f\n", ToShown(units, Measure::Height, track.Track_Climb));
    std::cout << line;
}

// A typed figure as the prediction takes it: the text itself in imperial (so the panel's own reading
// of it holds), the stored value it stands for in metric.
std::string StoredText(Measure measure, const std::string& text, double typed) {
    // In imperial the typed text passes unchanged. In metric the typed km or metres become the
    // stored figure, printed with six decimals, so the prediction always reads stored units.
    if (ToolUnits() == UnitSystem::Imperial) return text;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", StoredFromTool(measure, typed));
    return buf;
}

// A predicted figure in the tool's units, in the layout the prediction gave it.
std::string ShownPredicted(const PredictionInputs& inputs, const Prediction& prediction,
                           const std::string& text, Measure measure) {
    if (ToolUnits() == UnitSystem::Imperial) return text;
    // Speed is reformatted from the prediction's stored speed. The other measure is the hilly
    // ratio, recomputed here as climbing over miles from the stored texts the inputs hold.
    if (measure == Measure::Speed) return ShownFixed(ToolUnits(), measure, prediction.speed, "F5.2");
    const float hilly =
        static_cast<float>(Val(inputs.climbingText)) / static_cast<float>(Val(inputs.milesText));
    return ShownFixed(ToolUnits(), measure, hilly, "F5.1");
}

}  // namespace

int CmdRoutes(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    RouteListState state;
    std::string sort, road, start;
    if (TakeOption(args, "--sort", sort, bad) && !parseSort(sort, state.sort))
        return UsageError("routes", "--sort " + Quoted(sort) + " is not mileage, climbing or number");
    state.reverse = TakeFlag(args, "--reverse");
    const bool byRoad = TakeOption(args, "--road", road, bad);
    const bool byStart = TakeOption(args, "--start", start, bad);
    long roadNumber = 0;
    if (byRoad && !ParseInt(road, roadNumber))
        return UsageError("routes", "--road " + Quoted(road) + " is not a road number");
    if (byRoad && byStart) return UsageError("routes", "give --road or --start, not both");
    if (byRoad) {
        state.filter = RouteFilter::IncludeRoad;
        state.Filter_Road = static_cast<int>(roadNumber);
    } else if (byStart) {
        state.filter = RouteFilter::StartLocation;
        state.Filter_Start = start;
    }
    ToolSession tool;
    if (auto error = LoadDataDirectory(tool, dir, false)) return Fail(*error);
    printLines(BuildRouteList(tool.session.routes, state, ToolUnits()).lines);
    return 0;
}

int CmdTrace(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    const bool trackOnly = TakeFlag(args, "--track");
    ToolSession tool;
    TraceResult result;
    // The trace fills the session's track as well as result; --track prints that track, and
    // otherwise the listing lines built from result are printed.
    if (auto error = LoadAndTraceRoute(tool, dir, args[0], result)) return Fail(*error);
    if (trackOnly) {
        printTrack(tool.session.track);
    } else {
        printLines(ShownListingLines(result, ToolUnits()));
    }
    return 0;
}

int CmdPredict(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    TakeDataDir(args, bad);  // predictions need no data
    // Pace 13 and riding factor 5 are used when the options are absent.
    std::string pace = "13", rf = "5";
    TakeOption(args, "--pace", pace, bad);
    TakeOption(args, "--rf", rf, bad);
    long p = 0;
    if (!ParseInt(pace, p) || p < 0 || p >= kPaceClasses)
        return UsageError("predict", "--pace " + Quoted(pace) + " is not a pace from 0 to 20");
    // An empty result means the text fits neither the 0..10 positions nor the 0.50..1.00 factors.
    const std::optional<int> r = RidingFactorPosition(rf);
    if (!r)
        return UsageError("predict", "--rf " + Quoted(rf) + " is not a riding factor (0..10 or 0.50..1.00)");
    double typed[2] = {0, 0};
    // args[0] is the distance and args[1] the climbing, both parsed as decimals in the tool's
    // units.
    for (int i : {0, 1})
        if (!ParseDecimal(args[static_cast<size_t>(i)], typed[i]))
            return UsageError("predict", std::string(i == 0 ? "MILES" : "FEET") + " " +
                                             Quoted(args[static_cast<size_t>(i)]) + " is not a number");
    const PredictionInputs inputs{StoredText(Measure::Distance, args[0], typed[0]),
                                  StoredText(Measure::Height, args[1], typed[1]), static_cast<int>(p), *r};
    const Prediction prediction = Predict(inputs);
    const std::string message = PredictionMessage(inputs, prediction);
    // Any message from the prediction counts as an error and ends the command with a failure.
    if (!message.empty()) return Fail(message);
    // A distance of 0 predicts nothing, as the panel leaves its boxes.
    if (prediction.status == PredictionStatus::Computed) {
        const PredictionOutputs& o = prediction.outputs;
        // Four lines: hilly ratio, average speed, riding time and total time. Only the first two
        // are converted; the times are printed as given.
        printLines({ShownPredicted(inputs, prediction, o.hillyRatio, Measure::HillyRatio),
                    ShownPredicted(inputs, prediction, o.averageSpeed, Measure::Speed), o.ridingTime,
                    o.totalTime});
    }
    return 0;
}

int CmdExport(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    ToolSession tool;
    if (auto error = LoadDataDirectory(tool, dir, false)) return Fail(*error);
    // A route that FindRouteForExport reports as 0 fails before any text is printed.
    if (FindRouteForExport(tool.session.routes, args[0]) == 0) return Fail(RouteNotFoundText(args[0]));
    std::cout << ExportBoxText(tool.session.routes, args[0]);
    return 0;
}

int CmdImport(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    std::string number;
    TakeOption(args, "--number", number, bad);
    const std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    ToolSession tool;
    if (auto error = LoadDataDirectory(tool, dir, true)) return Fail(*error);
    const ImportResult result = ImportRoute(tool.session, tool.dialogs, text, number);
    if (result.status == ImportStatus::EmptyText) return Fail("No route text on standard input.");
    // Any status other than Imported or EmptyText returns 1 without a further message here.
    if (result.status != ImportStatus::Imported) return 1;  // the message went to standard error
    // The routes file is rewritten only after a successful import. The new route's list line is
    // printed last.
    if (!Write_Routes_file(tool.session, tool.platform)) return 1;
    std::cout << RouteListLine(tool.session.routes.At(result.routeIndex), ToolUnits()) << "\n";
    return 0;
}

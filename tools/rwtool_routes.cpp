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
#include "tools/rwtool.h"
#include "tools/rwtool_data.h"

namespace {

void printLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines) std::cout << line << "\n";
}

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
    char line[200];
    for (int k = 1; k <= track.Track_Npts; ++k) {
        const TrackPoint& p = track.P[static_cast<size_t>(k)];
        std::snprintf(line, sizeof line, "%d,%d,%d,%.4f,%.4f,%.4f,%.1f\n", k, p.Road, p.Pt,
                      static_cast<double>(p.X), static_cast<double>(p.Y), static_cast<double>(p.Cum_Dist),
                      static_cast<double>(p.Elev));
        std::cout << line;
    }
    std::snprintf(line, sizeof line, "climb,%.1f\n", static_cast<double>(track.Track_Climb));
    std::cout << line;
}

}  // namespace

int CmdRoutes(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    RouteListState state;
    std::string sort, road, start;
    if (TakeOption(args, "--sort", sort, bad) && !parseSort(sort, state.sort)) bad = true;
    state.reverse = TakeFlag(args, "--reverse");
    const bool byRoad = TakeOption(args, "--road", road, bad);
    const bool byStart = TakeOption(args, "--start", start, bad);
    long roadNumber = 0;
    if (byRoad && !ParseInt(road, roadNumber)) bad = true;
    if (bad || !args.empty() || (byRoad && byStart))
        return Usage(
            "routes [--sort mileage|climbing|number] [--reverse] [--road N | --start CODE] [--data DIR]");
    if (byRoad) {
        state.filter = RouteFilter::IncludeRoad;
        state.Filter_Road = static_cast<int>(roadNumber);
    } else if (byStart) {
        state.filter = RouteFilter::StartLocation;
        state.Filter_Start = start;
    }
    ToolSession tool;
    if (auto error = LoadDataDirectory(tool, dir, false)) return Fail(*error);
    printLines(BuildRouteList(tool.session.routes, state).lines);
    return 0;
}

int CmdTrace(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    const bool trackOnly = TakeFlag(args, "--track");
    if (bad || args.size() != 1) return Usage("trace [--track] NUMBER [--data DIR]");
    ToolSession tool;
    TraceResult result;
    if (auto error = LoadAndTraceRoute(tool, dir, args[0], result)) return Fail(*error);
    if (trackOnly) {
        printTrack(tool.session.track);
    } else {
        printLines(result.lines);
    }
    return 0;
}

int CmdPredict(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    TakeDataDir(args, bad);  // predictions need no data
    std::string pace = "13", rf = "5";
    TakeOption(args, "--pace", pace, bad);
    TakeOption(args, "--rf", rf, bad);
    long p = 0, r = 0;
    if (bad || args.size() != 2 || !ParseInt(pace, p) || !ParseInt(rf, r) || p < 0 || p > 20 || r < 0 ||
        r > 10)
        return Usage("predict MILES FEET [--pace 0..20] [--rf 0..10]");
    const PredictionInputs inputs{args[0], args[1], static_cast<int>(p), static_cast<int>(r)};
    const Prediction prediction = Predict(inputs);
    const std::string message = PredictionMessage(inputs, prediction);
    if (!message.empty()) return Fail(message);
    if (prediction.status == PredictionStatus::Computed) {
        const PredictionOutputs& o = prediction.outputs;
        printLines({o.hillyRatio, o.averageSpeed, o.ridingTime, o.totalTime});
    }
    return 0;
}

int CmdExport(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    if (bad || args.size() != 1) return Usage("export NUMBER [--data DIR]");
    ToolSession tool;
    if (auto error = LoadDataDirectory(tool, dir, false)) return Fail(*error);
    std::cout << ExportBoxText(tool.session.routes, args[0]);
    return 0;
}

int CmdImport(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    std::string number;
    TakeOption(args, "--number", number, bad);
    if (bad || !args.empty()) return Usage("import [--number NUM] [--data DIR] < TEXT");
    const std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    ToolSession tool;
    if (auto error = LoadDataDirectory(tool, dir, true)) return Fail(*error);
    const ImportResult result = ImportRoute(tool.session, tool.dialogs, text, number);
    if (result.status == ImportStatus::EmptyText) return Fail("No route text on standard input.");
    if (result.status != ImportStatus::Imported) return 1;  // the message went to standard error
    if (!Write_Routes_file(tool.session, tool.platform)) return 1;
    std::cout << result.listLines.at(1) << "\n";
    return 0;
}

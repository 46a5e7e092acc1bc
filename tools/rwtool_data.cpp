#include "tools/rwtool_data.h"

#include <filesystem>
#include <iostream>

#include "app/ui/startup_files.h"
#include "common/numtext.h"
#include "common/textfile.h"
#include "common/utf8_text.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/route_text.h"
#include "routes/routes_file.h"
#include "tools/rwtool.h"

MsgAnswer ToolDialogs::Message(const std::string& text, MsgButtons buttons, MsgIcon icon,
                               const std::string&) {
    // Each line of the box apart (boxes may separate them with carriage returns), printable.
    if (icon != MsgIcon::Question) {
        const std::string shown = ToolMessage(text);
        if (!shown.empty()) std::cerr << shown << "\n";
    }
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::No : MsgAnswer::Ok;
}

std::optional<std::string> LoadDataDirectory(ToolSession& tool, const std::string& given,
                                             bool routesMayBeMissing) {
    Session& s = tool.session;
    // The data path is stored absolute, as the settings file holds it, so nothing is taken twice.
    std::error_code ec;
    std::string dir = std::filesystem::absolute(given, ec).lexically_normal().string();
    if (ec) return "Cannot find the data folder " + given + ": " + ec.message();
    if (dir.back() != '/') dir += '/';
    s.home = dir;
    s.settings.path = dir;
    s.settings.Lpath = dir + "LISTINGS/";
    const Outcome roads = ReadRoadFiles(s.DataPath("ROADS3a.LIB"), s.DataPath("ROADS3b.LIB"), s.roads);
    if (!roads.ok()) return RoadFileProblemText(roads.problem());
    ReadFailure why;
    const auto lines = ReadTextLines(s.DataPath(kRoutesFileName), &why);
    if (lines) {
        auto parsed = ParseRoutesLines(*lines);
        if (!parsed.ok()) return RoutesReadFailureText(dir, parsed.problem().text);
        s.routes.Routes = std::move(parsed.value());
    } else if (!why.missing) {
        // A file that is there but cannot be read is never replaced by a new one.
        return RoutesReadFailureText(dir, std::string(kRoutesFileName) + " " + why.what + ".");
    } else if (!routesMayBeMissing) {
        return RoutesReadFailureText(dir, std::string());
    }
    Calc_Road_Points(s.roads, tool.dialogs);
    return std::nullopt;
}

// The routes file's reader upper-cases numbers, and import keeps a number as typed: the number is looked
// up as Export looks it up, in upper case on both sides, so a route is found before and after a re-read.
int FindRouteNumber(const RouteTable& table, const std::string& number) {
    return FindRouteForExport(table, number);
}
std::string RouteNotFoundText(const std::string& number) {
    return "Route " + PrintableText(number) + " is not in the routes file.";
}

std::optional<std::string> LoadAndTraceRoute(ToolSession& tool, const std::string& dir,
                                             const std::string& number, TraceResult& result) {
    if (auto error = LoadDataDirectory(tool, dir, false)) return error;
    Session& s = tool.session;
    const int index = FindRouteNumber(s.routes, number);
    if (index == 0) return RouteNotFoundText(number);
    result = TraceStoredRoute(s.roads, s.routes, s.track, index);
    if (!result.traced) return result.message;
    // The route is still traced and written: the rider is told on the side, not refused.
    for (const std::string& w : result.wrongWay) std::cerr << "Warning: " << w << "\n";
    return std::nullopt;
}

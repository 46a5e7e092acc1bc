// rwtool gpx: the traced route as a GPX 1.1 track.
#include <iostream>

#include "routes/gpx_track.h"
#include "routes/tracing.h"
#include "tools/rwtool.h"
#include "tools/rwtool_data.h"

int CmdGpx(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    if (bad || args.size() != 1) return Usage("gpx NUMBER [--data DIR]");
    ToolSession tool;
    Session& s = tool.session;
    if (auto error = LoadDataDirectory(tool, dir, false)) return Fail(*error);
    const int index = FindRouteNumber(s.routes, args[0]);
    if (index == 0) return Fail("Route " + args[0] + " is not in the routes file.");
    s.Opt = kOptShow;
    const TraceResult traced = TraceStoredRoute(s, index);
    if (!traced.traced) return Fail(traced.message);
    const Route& route = s.routes.At(index);
    std::cout << TrackGpxText(s.track, route.Number, route.Title);
    return 0;
}

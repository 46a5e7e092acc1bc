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
    TraceResult traced;
    if (auto error = LoadAndTraceRoute(tool, dir, args[0], traced)) return Fail(*error);
    const Route& route = s.routes.At(s.track.Cur_Route);
    std::cout << TrackGpxText(s.track, route.Number, route.Title);
    return 0;
}

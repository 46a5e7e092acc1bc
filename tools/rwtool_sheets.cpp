// rwtool listing and rwtool sheet: the listing file "Edit File Now" writes, and a route sheet printed
// into a PDF file.
#include <cstdio>

#include "common/numtext.h"
#include "common/session.h"
#include "sheets/listing_file.h"
#include "tools/rwtool.h"
#include "tools/rwtool_data.h"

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
    const std::string bytes = ListingBytes(s.track, s.roads, number, TrimRight(s.track.Title_Text));
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return 0;
}

int CmdSheet(const ToolArgs&) {
    return Usage("sheet NUMBER --type plan|list [--listing FILE] --out FILE.pdf [--data DIR]");
}

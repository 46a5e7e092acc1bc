// ROUTES3.LIB: a file the reader accepts must be written so that it reads back to the same text.
#include "fuzz/fuzz_support.h"
#include "routes/routes_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RoutesParse first = ParseRoutesLines(SplitLines(fuzz::Text(data, size)));
    if (first.problem) return 0;
    RouteTable table;
    table.Routes = std::move(first.routes);
    const std::string written = RoutesFileText(table);

    RoutesParse second = ParseRoutesLines(SplitLines(written));
    if (second.problem)
        fuzz::Fail("routes", "the written file cannot be read: line " + std::to_string(second.problem->line) +
                                 ": " + second.problem->what);
    RouteTable reread;
    reread.Routes = std::move(second.routes);
    fuzz::SameBytes("routes", written, RoutesFileText(reread));
    return 0;
}

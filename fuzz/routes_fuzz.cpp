// ROUTES3.LIB: a file the reader accepts must be written so that it reads back to the same text.
#include "fuzz/fuzz_support.h"
#include "routes/routes_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto first = ParseRoutesLines(SplitLines(fuzz::Text(data, size)));
    if (!first.ok()) return 0;
    RouteTable table;
    table.Routes = std::move(first.value());
    const std::string written = RoutesFileText(table);

    auto second = ParseRoutesLines(SplitLines(written));
    if (!second.ok()) fuzz::Fail("routes", "the written file cannot be read: " + second.problem().text);
    RouteTable reread;
    reread.Routes = std::move(second.value());
    fuzz::SameBytes("routes", written, RoutesFileText(reread));
    return 0;
}

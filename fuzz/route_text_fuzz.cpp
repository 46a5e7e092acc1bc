// Route text of import and export: a text the importer accepts must export to a text it accepts
// again, unchanged.
#include "fuzz/fuzz_support.h"
#include "routes/route_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto first = ParseRouteText(fuzz::Text(data, size));
    if (!first.ok()) return 0;
    const std::string written = RouteExportText(first.value());

    const auto second = ParseRouteText(written);
    if (!second.ok())
        fuzz::Fail("route_text", "the exported text cannot be imported: " + second.problem().text);
    fuzz::SameBytes("route_text", written, RouteExportText(second.value()));
    return 0;
}

// Route text of import and export: a text the importer accepts must export to a text it accepts
// again, unchanged.
#include <variant>

#include "fuzz/fuzz_support.h"
#include "routes/route_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto first = ParseRouteText(fuzz::Text(data, size));
    if (!std::holds_alternative<Route>(first)) return 0;
    const std::string written = RouteExportText(std::get<Route>(first));

    const auto second = ParseRouteText(written);
    if (const auto* problem = std::get_if<RouteTextProblem>(&second))
        fuzz::Fail("route_text", "the exported text cannot be imported: " + problem->what);
    fuzz::SameBytes("route_text", written, RouteExportText(std::get<Route>(second)));
    return 0;
}

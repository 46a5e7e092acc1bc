// OpenStreetMap extracts (.osm XML): the bytes go through the extract reader and the region builder as
// `rwtool import-osm` takes them. Whatever arrives is either refused with a reason or becomes road files
// that the program's own readers take without a message, with every road inside the files' limits.
#include <unistd.h>

#include <fstream>

#include "fuzz/fuzz_support.h"
#include "osm/extract_reader.h"
#include "osm/region_builder.h"
#include "roads/densify.h"
#include "roads/one_way_file.h"
#include "roads/road_file_writer.h"
#include "roads/roads_a_reader.h"
#include "roads/roads_b_reader.h"
#include "roads/start_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader takes a file by its name, as the extracts are far too big to hold twice.
    static const std::string path = "/tmp/rw_fuzz_extract_" + std::to_string(getpid()) + ".osm";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto input = ReadExtract(path);
    if (!input.ok()) {
        if (input.problem().text.empty()) fuzz::Fail("osm_extract", "a refused extract without a reason");
        return 0;
    }
    ElevationSource flat;
    const RegionImport region = BuildRegion(std::move(input.value()), std::nullopt, flat);
    if (!region.error.empty()) return 0;

    RoadDatabase read;
    for (const Outcome& back :
         {ParseRoadsA(RoadsAText(region.db), read), ParseRoadsB(RoadsBText(region.db), read),
          ParseStartFile(StartFileText(region.db), read), ParseOneWayFile(OneWayFileText(region.db), read)})
        if (!back.ok()) fuzz::Fail("osm_extract", ProblemLineText(back.problem()));
    if (const auto entry = DensifyAllRoads(read))
        fuzz::Fail("osm_extract", "entry " + std::to_string(*entry) + " overflows its points when densified");
    return 0;
}

// The import of a county extract (about 50 MB of .osm.pbf, made on first use by WriteSyntheticCounty)
// into the three road files, elevations from a 3 arc-second tile; goal: under 30 s. Beside it, the
// floor: one bare libosmium pass over the same file with the node-location index the import needs.
// The same pair over the real Monaco sample, where the elevation work weighs more (dense, hilly
// streets); goal: under twice the bare pass.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/any_input.hpp>
#include <osmium/visitor.hpp>
#include <string>

#include "bench/osm_county.h"
#include "osm/extract_reader.h"
#include "osm/region_builder.h"
#include "osm/region_files.h"
#include "roads/road_file_writer.h"

namespace {

const std::string kDir = std::string(RW_BENCH_SCRATCH) + "/";
const std::string kExtract = kDir + "county.osm.pbf";

// The extract and its elevation tile, made once; an error text when they cannot be.
std::string prepare() {
    static const std::string error = [] {
        std::filesystem::create_directories(kDir + "dem");
        if (!std::filesystem::exists(kExtract)) {
            const std::string why = WriteSyntheticCounty(kExtract);
            if (!why.empty()) return why;
        }
        const std::string tile = kDir + "dem/N37W122.hgt";
        if (!std::filesystem::exists(tile)) {
            std::ofstream out(tile, std::ios::binary);
            for (int r = 0; r < 1201; ++r) {
                for (int c = 0; c < 1201; ++c) {
                    // Rolling hills: a few hundred metres over some kilometres.
                    const int h =
                        static_cast<int>(400 + 150 * std::sin(r / 40.0) * std::cos(c / 55.0) + 0.2 * r);
                    out.put(static_cast<char>(h >> 8)).put(static_cast<char>(h & 0xff));
                }
            }
        }
        return std::string();
    }();
    return error;
}

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(kExtract)));
}

void BM_ImportOsmCounty(benchmark::State& state) {
    if (const std::string why = prepare(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    long roads = 0;
    for (auto _ : state) {
        auto input = ReadExtract(kExtract);
        if (!input.ok()) {
            state.SkipWithError(input.problem().text.c_str());
            return;
        }
        ElevationSource dem(kDir + "dem");
        const RegionImport r = BuildRegion(std::move(input.value()), std::nullopt, dem);
        if (!r.error.empty()) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        const Outcome placed = PlaceFiles(kDir + "region", {{"ROADS3a.LIB", RoadsAText(r.db)},
                                                            {"ROADS3b.LIB", RoadsBText(r.db)},
                                                            {"START.LIB", StartFileText(r.db)}});
        if (!placed.ok()) {
            state.SkipWithError(placed.problem().text.c_str());
            return;
        }
        roads = r.kept.Count("roads");
    }
    state.counters["roads"] = static_cast<double>(roads);
    setBytes(state);
}
BENCHMARK(BM_ImportOsmCounty)->Unit(benchmark::kSecond)->Iterations(1);

class CountWays : public osmium::handler::Handler {
  public:
    void way(const osmium::Way& w) { nodes += w.nodes().size(); }
    size_t nodes = 0;
};

// The floor: every node, way and relation read once, node locations indexed and put on the ways.
void barePass(const std::string& path) {
    using Index = osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location>;
    Index index;
    osmium::handler::NodeLocationsForWays<Index> locations{index};
    CountWays count;
    osmium::io::Reader reader{path};
    osmium::apply(reader, locations, count);
    reader.close();
    benchmark::DoNotOptimize(count.nodes);
}

void BM_OsmiumBarePass(benchmark::State& state) {
    if (const std::string why = prepare(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) barePass(kExtract);
    setBytes(state);
}
BENCHMARK(BM_OsmiumBarePass)->Unit(benchmark::kSecond)->Iterations(1);

const std::string kMonaco = std::string(RW_MONACO_DATA) + "/monaco.osm.gz";

// Reading, building and the elevation tile, without writing the files (measured above).
void BM_ImportOsmMonaco(benchmark::State& state) {
    long roads = 0;
    for (auto _ : state) {
        auto input = ReadExtract(kMonaco);
        if (!input.ok()) {
            state.SkipWithError(input.problem().text.c_str());
            return;
        }
        ElevationSource dem(RW_MONACO_DATA);
        const RegionImport r = BuildRegion(std::move(input.value()), std::nullopt, dem);
        roads = r.kept.Count("roads");
        benchmark::DoNotOptimize(r.db.Road_List.data());
    }
    state.counters["roads"] = static_cast<double>(roads);
}
BENCHMARK(BM_ImportOsmMonaco)->Unit(benchmark::kMillisecond);

void BM_OsmiumBarePassMonaco(benchmark::State& state) {
    for (auto _ : state) barePass(kMonaco);
}
BENCHMARK(BM_OsmiumBarePassMonaco)->Unit(benchmark::kMillisecond);

}  // namespace

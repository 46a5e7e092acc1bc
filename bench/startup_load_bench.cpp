// The start-up load of the road database on a capacity-sized database (2000 entries, roads of up to
// 350 points once densified): both road files read and parsed, every road densified, the area
// centres computed. Beside it, a bare read(2) of the same bytes, the floor the load is compared with.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "roads/area_centers.h"
#include "roads/densify.h"
#include "roads/road_files.h"

namespace {

const std::string kDir = std::string(RW_CAPACITY_DATA) + "/";
const std::string kRoadsA = kDir + "ROADS3a.LIB";
const std::string kRoadsB = kDir + "ROADS3b.LIB";

int64_t roadFileBytes() {
    const auto a = ReadWholeFile(kRoadsA);
    const auto b = ReadWholeFile(kRoadsB);
    return a && b ? static_cast<int64_t>(a->size() + b->size()) : 0;
}

void BM_StartupRoadLoad(benchmark::State& state) {
    const int64_t bytes = roadFileBytes();
    if (bytes == 0) {
        state.SkipWithError("no capacity database (rwgen --capacity)");
        return;
    }
    for (auto _ : state) {
        RoadDatabase db;
        if (const Outcome read = ReadRoadFiles(kRoadsA, kRoadsB, db); !read.ok()) {
            state.SkipWithError(read.problem().text.c_str());
            return;
        }
        if (DensifyAllRoads(db)) {
            state.SkipWithError("a road overflows when densified");
            return;
        }
        CalcAreaCenters(db);
        benchmark::DoNotOptimize(db.Area.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_StartupRoadLoad)->Unit(benchmark::kMillisecond);

// The floor: open, size and read both files with the system calls alone, into buffers sized once.
void BM_ReadRoadFileBytes(benchmark::State& state) {
    const int64_t bytes = roadFileBytes();
    if (bytes == 0) {
        state.SkipWithError("no capacity database (rwgen --capacity)");
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(bytes));
    for (auto _ : state) {
        size_t at = 0;
        for (const std::string& path : {kRoadsA, kRoadsB}) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            struct stat st {};
            ::fstat(fd, &st);
            at += static_cast<size_t>(::read(fd, buffer.data() + at, static_cast<size_t>(st.st_size)));
            ::close(fd);
        }
        benchmark::DoNotOptimize(buffer.data());
        benchmark::DoNotOptimize(at);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ReadRoadFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace

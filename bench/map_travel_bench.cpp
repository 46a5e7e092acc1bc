// One travel step of the map at level 4 on the example region: the grid shifts by a column (the other
// nine tiles keep their pictures and their roads), the new column's tiles are read and the roads are drawn
// on them. Beside it, the tile arithmetic of the same steps alone, with no pictures: the floor.
// Goal: a step under 16 ms, one frame.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <string>

#include "common/session.h"
#include "platform/offscreen_app.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "views/map_grid.h"
#include "views/map_regions.h"
#include "views/ui/map_tile_draw.h"
#include "views/ui/tile_pictures.h"

namespace {

constexpr double kDpi = 96;
constexpr double kPlanW = 1100, kPlanH = 620;  // the split plan of a 1600 x 1000 window

// Tile pictures that are never there: what the arithmetic costs alone.
class NoPictures : public MapPictures {
  public:
    void ShowRegion(int, int) override {}
    void LoadTile(int, const std::string&) override {}
    void FromCache(int, int) override {}
    void MoveTile(int, int) override {}
    void Clear(int) override {}
    void KeepInCache() override {}
    bool LoadRegionPicture(const std::string&) override { return true; }
    int PictureWidth(int) const override { return 200; }
    int PictureHeight(int) const override { return 250; }
};

const Session* ExampleSession() {
    static std::unique_ptr<Session> session = [] {
        auto s = std::make_unique<Session>();
        const std::string dir = std::string(RW_EXAMPLE_DATA) + "/";
        if (!ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", s->roads).ok() ||
            DensifyAllRoads(s->roads))
            return std::unique_ptr<Session>();
        for (int n : s->roads.Road_List) s->roads.Road[static_cast<size_t>(n)].Display = 1;
        return s;
    }();
    return session.get();
}

// The map at level 4 around the region's centre, tiles sized as the window sizes them for that plan.
bool CentreAtLevel4(Session& s, MapPictures& pics) {
    MapState& m = s.map;
    BuildRegionTable(m);
    m.Plan_Width = kPlanW, m.Plan_Height = kPlanH;
    m.Cur_Region = 1;
    if (!Region_Load(m, s.views, pics)) return false;
    for (int level = 2; level <= kMapLevels; ++level) m.Level_Width[level] *= 2, m.Level_Height[level] *= 2;
    m.Last_Level = 1;
    m.Map_Level = 4;
    Center_Map(m, s.views, pics);
    return true;
}

// Alternately a column at the left and one at the right, so the steps stay inside the region.
template <typename AfterShift>
void TravelSteps(benchmark::State& state, Session& s, MapPictures& pics, AfterShift after) {
    int n = 4;
    for (auto _ : state) {
        Shift_Over(s.map, s.views, pics, n);
        after();
        n = n == 4 ? 5 : 4;
    }
}

void BM_MapTravelStep(benchmark::State& state) {
    const Session* base = ExampleSession();
    if (!base) {
        state.SkipWithError("no example region");
        return;
    }
    EnsureGuiApplication();
    Session s = *base;
    const std::string maps = std::string(RW_EXAMPLE_MAPS) + "/";
    TilePictures pics(maps);
    pics.LoadRegionPictures(RegionTable(), maps);
    if (!CentreAtLevel4(s, pics)) {
        state.SkipWithError("no example map tiles (built into example-maps)");
        return;
    }
    std::array<PictureTransform, kMapSlots> transform{};
    const auto drawStale = [&] {
        for (int k = 0; k < kMapSlots; ++k) {
            if (!pics.Stale(k)) continue;
            const MapSlotBox& b = s.map.Slot[static_cast<size_t>(k)];
            pics.Shown(k) =
                ComposeTile(pics.Tile(k), QSize(int(b.Width), int(b.Height)), s,
                            s.map.Tile[static_cast<size_t>(k)], transform[static_cast<size_t>(k)], kDpi);
            pics.Drawn(k);
        }
    };
    drawStale();
    const int readsBefore = pics.FileReads();
    TravelSteps(state, s, pics, drawStale);
    state.counters["tiles read per step"] =
        benchmark::Counter(pics.FileReads() - readsBefore, benchmark::Counter::kAvgIterations);
}

void BM_MapTravelStepArithmeticOnly(benchmark::State& state) {
    const Session* base = ExampleSession();
    if (!base) {
        state.SkipWithError("no example region");
        return;
    }
    Session s = *base;
    NoPictures pics;
    CentreAtLevel4(s, pics);
    TravelSteps(state, s, pics, [] {});
}

BENCHMARK(BM_MapTravelStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapTravelStepArithmeticOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

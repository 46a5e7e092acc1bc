// One mouse move while building a route, on the capacity-sized database: at the start-road step the
// road under the cursor is found among the largest area's roads and, as it changes with every move
// here, the road left is drawn black and the road reached yellow; at the crossroad step the nearest
// crossroad of the road with the most crossroads is found and the highlight moves. Each beside the
// search alone, the floor the move is compared with. Goal: under 2 ms a move, within 3x of the search.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <string>

#include "common/session.h"
#include "platform/image_canvas.h"
#include "platform/offscreen_app.h"
#include "roads/area_centers.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/route_picking.h"
#include "views/draw/build_marks.h"
#include "views/draw/draw_box.h"
#include "views/draw/plan_view.h"
#include "views/draw/view_pictures.h"
#include "views/view_frames.h"

namespace {

constexpr int kWidth = 1200, kHeight = 800;
constexpr double kDpi = 96;

struct BuildScene {
    Session s;
    int area = 0;       // the area with the most road points (0-based)
    int road = 0;       // the road with the most crossroads
    MapPos at[2];       // two cursor positions over the first and last crossroad of `road`
    MapPos onRoads[2];  // two cursor positions over different roads of `area`
};

int pointsIn(const Session& s, const AreaRecord& a) {
    int n = 0;
    for (int r : a.Roads)
        if (s.roads.ValidEntry(r)) n += s.roads.Road[static_cast<size_t>(r)].Npts();
    return n;
}

MapPos posOf(const Session& s, int road, int pt) {
    const Road_Point& p = s.roads.Road[static_cast<size_t>(road)].Point(pt);
    return {p.X, static_cast<double>(p.Y) * s.roads.XYFACTOR};
}

const BuildScene* Scene() {
    static std::unique_ptr<BuildScene> scene = [] {
        auto b = std::make_unique<BuildScene>();
        Session& s = b->s;
        const std::string dir = std::string(RW_CAPACITY_DATA) + "/";
        if (!ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", s.roads).ok() ||
            DensifyAllRoads(s.roads) || s.roads.Area.empty())
            return std::unique_ptr<BuildScene>();
        CalcAreaCenters(s.roads);
        for (size_t k = 1; k < s.roads.Area.size(); ++k)
            if (pointsIn(s, s.roads.Area[k]) > pointsIn(s, s.roads.Area[static_cast<size_t>(b->area)]))
                b->area = static_cast<int>(k);
        size_t most = 0;
        for (int n : s.roads.Road_List) {
            const size_t c = CrossroadPoints(s.roads.Road[static_cast<size_t>(n)]).size();
            if (c > most) {
                most = c;
                b->road = n;
            }
        }
        for (int n : s.roads.Road_List) s.roads.Road[static_cast<size_t>(n)].Display = 1;
        const std::vector<int> crossroads = CrossroadPoints(s.roads.Road[static_cast<size_t>(b->road)]);
        b->at[0] = posOf(s, b->road, crossroads.front());
        b->at[1] = posOf(s, b->road, crossroads.back());
        const AreaRecord& area = s.roads.Area[static_cast<size_t>(b->area)];
        int found = 0;
        for (int n : area.Roads) {
            const RoadEntry& r = s.roads.Road[static_cast<size_t>(n)];
            if (found == 2 || r.Npts() < 3) continue;
            b->onRoads[found++] = posOf(s, n, r.Npts() / 2);  // the middle, away from crossroads
        }
        return b;
    }();
    return scene.get();
}

// The plan fitted to the whole network, as the area overview leaves it.
void FitPlanToNetwork(Session& s, QImage& image) {
    ImageCanvas canvas(image, kDpi);
    if (const std::optional<Frame> frame =
            Map_all_roads(canvas, MeasureBox(canvas), RouteSceneOf(s, ViewPicture::Plan)))
        KeepPlanFrame(s.views, *frame);
}

void BM_StartRoadMove(benchmark::State& state) {
    const BuildScene* scene = Scene();
    if (!scene) return state.SkipWithError("no capacity database (rwgen --capacity)");
    EnsureGuiApplication();
    Session s = scene->s;
    const AreaRecord& area = s.roads.Area[static_cast<size_t>(scene->area)];
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    FitPlanToNetwork(s, image);
    int highlighted = 0;
    size_t k = 0;
    for (auto _ : state) {
        const int road = Find_Near_Road2(s.roads, area, s.roads.XYFACTOR, scene->onRoads[k++ % 2]);
        if (road == highlighted) continue;
        ImageCanvas canvas(image, kDpi);
        const DrawBox box = MeasureBox(canvas);
        if (highlighted) DrawRoadInColour(canvas, box, s, highlighted, 0, 1);
        DrawRoadInColour(canvas, box, s, road, 14, 1);
        highlighted = road;
    }
    state.counters["area_points"] = pointsIn(s, area);
}

void BM_StartRoadSearchOnly(benchmark::State& state) {
    const BuildScene* scene = Scene();
    if (!scene) return state.SkipWithError("no capacity database (rwgen --capacity)");
    const Session& s = scene->s;
    const AreaRecord& area = s.roads.Area[static_cast<size_t>(scene->area)];
    size_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Find_Near_Road2(s.roads, area, s.roads.XYFACTOR, scene->onRoads[k++ % 2]));
}

void BM_CrossroadMove(benchmark::State& state) {
    const BuildScene* scene = Scene();
    if (!scene) return state.SkipWithError("no capacity database (rwgen --capacity)");
    EnsureGuiApplication();
    Session s = scene->s;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    FitPlanToNetwork(s, image);
    int line = 0, entry = 0, point = 0;
    size_t k = 0;
    for (auto _ : state) {
        const auto pick = Find_Near_Checkpoint(s.roads, scene->road, scene->at[k++ % 2]);
        if (!pick || pick->line == line) continue;
        ImageCanvas canvas(image, kDpi);
        const DrawBox box = MeasureBox(canvas);
        // The old highlight back to grey or magenta, the new one yellow.
        if (line) {
            if (s.roads.Road[static_cast<size_t>(entry)].Npts() > 0)
                DrawRoadInColour(canvas, box, s, entry, 7, 1);
            else
                DrawPlaceSquare(canvas, box, s, scene->road, point, 13);
        }
        if (s.roads.Road[static_cast<size_t>(pick->entry)].Npts() > 0)
            DrawRoadInColour(canvas, box, s, pick->entry, 14, 1);
        else
            DrawPlaceSquare(canvas, box, s, scene->road, pick->point, 14);
        line = pick->line;
        entry = pick->entry;
        point = pick->point;
    }
    state.counters["crossroads"] =
        static_cast<double>(CrossroadPoints(s.roads.Road[static_cast<size_t>(scene->road)]).size());
}

void BM_CrossroadSearchOnly(benchmark::State& state) {
    const BuildScene* scene = Scene();
    if (!scene) return state.SkipWithError("no capacity database (rwgen --capacity)");
    size_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Find_Near_Checkpoint(scene->s.roads, scene->road, scene->at[k++ % 2]));
}

}  // namespace

BENCHMARK(BM_StartRoadMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartRoadSearchOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrossroadMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrossroadSearchOnly)->Unit(benchmark::kMicrosecond);

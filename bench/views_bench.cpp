// Redrawing the plan on a 1200 x 800 picture over the capacity-sized database: the full road map
// (Map_all_roads) and a route of 3000 points over every road (Plot_plan), each beside the bare
// transforming of the same points, the floor the drawing is compared with. Goal: the road map within a
// frame (16 ms).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "common/session.h"
#include "platform/image_canvas.h"
#include "platform/offscreen_app.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "views/draw/draw_box.h"
#include "views/draw/plan_view.h"
#include "views/draw/view_pictures.h"

namespace {

constexpr int kWidth = 1200, kHeight = 800;
constexpr double kDpi = 96;

// A route of the track's full size, 3000 points, laid over the roads' own points in list order.
void LayLongRoute(Session& s) {
    TrackState& t = s.track;
    float dist = 0;
    for (int n : s.roads.Road_List) {
        const RoadEntry& road = s.roads.Road[static_cast<size_t>(n)];
        for (int i = 1; i <= road.Npts() && t.Track_Count < kMaxTrackPoints; ++i) {
            const Road_Point& p = road.Point(i);
            dist += 0.05f;
            t.P[static_cast<size_t>(++t.Track_Count)] =
                TrackPoint{static_cast<int16_t>(n), static_cast<int16_t>(i), p.X, p.Y, dist, p.Elev};
        }
    }
    t.Track_Npts = t.Track_Count;
}

// The capacity database with every road displayed, or nothing when it has not been written.
const Session* CapacitySession() {
    static std::unique_ptr<Session> session = [] {
        auto s = std::make_unique<Session>();
        const std::string dir = std::string(RW_CAPACITY_DATA) + "/";
        if (!ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", s->roads).ok() ||
            DensifyAllRoads(s->roads))
            return std::unique_ptr<Session>();
        for (int n : s->roads.Road_List) s->roads.Road[static_cast<size_t>(n)].Display = 1;
        s->Opt = kOptShow;
        LayLongRoute(*s);
        return s;
    }();
    return session.get();
}

int64_t RoadPointCount(const Session& s) {
    int64_t n = 0;
    for (int r : s.roads.Road_List) n += s.roads.Road[static_cast<size_t>(r)].Npts();
    return n;
}

// Transforms every road point (and the route's) through the plan pair, as the drawings do.
double TransformAll(const Session& s, const AxisPair& pair, bool withRoute) {
    double sum = 0;
    for (int n : s.roads.Road_List)
        for (const Road_Point& p : s.roads.Road[static_cast<size_t>(n)].Pts) sum += pair.X(p.X) + pair.Y(p.Y);
    if (withRoute)
        for (int k = 1; k <= s.track.Track_Npts; ++k)
            sum += pair.X(s.track.P[static_cast<size_t>(k)].X) + pair.Y(s.track.P[static_cast<size_t>(k)].Y);
    return sum;
}

template <typename Draw>
void RedrawBench(benchmark::State& state, Draw draw) {
    const Session* base = CapacitySession();
    if (!base) {
        state.SkipWithError("no capacity database (rwgen --capacity)");
        return;
    }
    EnsureGuiApplication();
    const Session& s = *base;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        ImageCanvas canvas(image, kDpi);  // one canvas per redraw, as the windows make them
        draw(canvas, MeasureBox(canvas), s);
    }
    state.counters["points"] = static_cast<double>(RoadPointCount(s));
}

template <typename Fit>
void TransformBench(benchmark::State& state, Fit fit, bool withRoute) {
    const Session* base = CapacitySession();
    if (!base) {
        state.SkipWithError("no capacity database (rwgen --capacity)");
        return;
    }
    EnsureGuiApplication();
    const Session& s = *base;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::optional<Frame> frame;
    {
        ImageCanvas canvas(image, kDpi);
        frame = fit(canvas, MeasureBox(canvas), s);  // the same pair the drawing uses
    }
    if (!frame) return state.SkipWithError("nothing drawn");
    for (auto _ : state) benchmark::DoNotOptimize(TransformAll(s, frame->pair, withRoute));
}

std::optional<Frame> DrawAllRoads(Canvas& c, const DrawBox& box, const Session& s) {
    return Map_all_roads(c, box, RouteSceneOf(s, ViewPicture::Plan));
}
std::optional<Frame> DrawPlan(Canvas& c, const DrawBox& box, const Session& s) {
    return Plot_plan(c, box, RouteSceneOf(s, ViewPicture::Plan)).frame;
}

void BM_MapAllRoads(benchmark::State& state) {
    RedrawBench(state, DrawAllRoads);
}
void BM_MapAllRoadsTransformOnly(benchmark::State& state) {
    TransformBench(state, DrawAllRoads, false);
}
void BM_PlotPlanLongRoute(benchmark::State& state) {
    RedrawBench(state, DrawPlan);
}
void BM_PlotPlanLongRouteTransformOnly(benchmark::State& state) {
    TransformBench(state, DrawPlan, true);
}

BENCHMARK(BM_MapAllRoads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapAllRoadsTransformOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotPlanLongRoute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotPlanLongRouteTransformOnly)->Unit(benchmark::kMillisecond);

}  // namespace

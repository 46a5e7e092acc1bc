// Finding the way along the roads on a capacity-sized network: the county region the import benchmark
// builds (split to the files' limits: 2000 entries), since the capacity fixture's roads never cross.
// One leg between the two crossroads
// farthest apart by road, beside a plain Dijkstra over the same crossroads (no directions, no U-turn
// rule, no entries), the floor it is compared with; and three loop proposals of 50 miles. Goals: the
// leg under 5 ms and within 3x of the floor; the loops under 300 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <queue>
#include <string>

#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/loop_finder.h"
#include "routes/road_graph.h"
#include "routes/way_finder.h"

namespace {

struct WayScene {
    RoadDatabase roads;
    std::unique_ptr<RoadGraph> graph;
    int from = -1, to = -1;
};

const WayScene* Scene() {
    static std::unique_ptr<WayScene> scene = [] {
        auto w = std::make_unique<WayScene>();
        const std::string dir = std::string(RW_BENCH_SCRATCH) + "/region/";
        if (!ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", w->roads).ok() ||
            DensifyAllRoads(w->roads))
            return std::unique_ptr<WayScene>();
        w->graph = std::make_unique<RoadGraph>(w->roads);
        for (int s = 0; s < w->graph->SpotCount() && w->from < 0; ++s)
            if (w->graph->Spot(s).joined >= 0) w->from = s;
        if (w->from < 0) return std::unique_ptr<WayScene>();
        WayFinder finder(*w->graph);
        const std::vector<double> reach = finder.DistancesFrom(WayStartAt(w->from));
        for (int s = 0; s < w->graph->SpotCount(); ++s)
            if (w->graph->Addressable(s) &&
                (w->to < 0 || reach[static_cast<size_t>(s)] > reach[static_cast<size_t>(w->to)]))
                w->to = s;
        return w;
    }();
    return scene.get();
}

// The floor: Dijkstra over the spots alone, each joined to its neighbours along the road and to its
// crossing's other spot.
double plainDijkstra(const RoadGraph& g, int from, int to, std::vector<double>& dist) {
    dist.assign(static_cast<size_t>(g.SpotCount()), -1);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    open.push({0, from});
    while (!open.empty()) {
        const auto [d, s] = open.top();
        open.pop();
        if (dist[static_cast<size_t>(s)] >= 0) continue;
        dist[static_cast<size_t>(s)] = d;
        if (s == to) return d;
        const GraphSpot& spot = g.Spot(s);
        for (int dir : {kAlongRoad, kBackRoad})
            if (spot.next[dir] >= 0 && dist[static_cast<size_t>(spot.next[dir])] < 0)
                open.push({d + spot.miles[dir], spot.next[dir]});
        if (spot.joined >= 0 && dist[static_cast<size_t>(spot.joined)] < 0) open.push({d, spot.joined});
    }
    return -1;
}

void BM_RouteToHereLeg(benchmark::State& state) {
    const WayScene* scene = Scene();
    if (!scene) return state.SkipWithError("no county region (run BM_ImportOsmCounty first)");
    WayFinder finder(*scene->graph);
    Leg leg;
    for (auto _ : state) {
        leg = finder.Find(WayStartAt(scene->from), scene->to, WayPreference::Shortest);
        benchmark::DoNotOptimize(leg.entries.data());
    }
    state.counters["spots"] = scene->graph->SpotCount();
    state.counters["miles"] = leg.miles;
    state.counters["entries"] = static_cast<double>(leg.entries.size());
}

void BM_RouteToHerePlainDijkstraFloor(benchmark::State& state) {
    const WayScene* scene = Scene();
    if (!scene) return state.SkipWithError("no county region (run BM_ImportOsmCounty first)");
    std::vector<double> dist;
    for (auto _ : state) benchmark::DoNotOptimize(plainDijkstra(*scene->graph, scene->from, scene->to, dist));
}

void BM_ThreeLoops50Miles(benchmark::State& state) {
    const WayScene* scene = Scene();
    if (!scene) return state.SkipWithError("no county region (run BM_ImportOsmCounty first)");
    LoopRequest request;
    request.start = {scene->graph->Spot(scene->from).road, scene->graph->EntryAt(scene->from)};
    request.miles = 50;
    LoopResult result;
    for (auto _ : state) {
        result = FindLoops(scene->roads, *scene->graph, request);
        benchmark::DoNotOptimize(result.loops.data());
    }
    state.counters["loops"] = static_cast<double>(result.loops.size());
}

}  // namespace

BENCHMARK(BM_RouteToHereLeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RouteToHerePlainDijkstraFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeLoops50Miles)->Unit(benchmark::kMillisecond);

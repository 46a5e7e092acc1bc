// Tracing and route-list speed on capacity-sized data: the generated capacity database when it has been
// built, otherwise a grid of roads of the same size made here. Each measure runs beside a loop that
// merely reads the same data, so the cost of the work itself shows.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/capacity_session.h"
#include "common/numtext.h"
#include "common/session.h"
#include "common/textfile.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/route_list.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"

namespace {

constexpr int kGrid = 30;          // roads each way; every pair crosses once
constexpr int kShapeBetween = 10;  // shape points between two crossings
constexpr int kFirstRoad = 11;

int eastWest(int i) {
    return kFirstRoad + i;
}
int northSouth(int j) {
    return kFirstRoad + kGrid + j;
}

// Road r crossing the kGrid roads `others` in order, with shape points between the crossings.
void layRoad(RoadDatabase& db, int r, int fixedIndex, bool alongX, int firstOther) {
    RoadEntry& road = db.Road[static_cast<size_t>(r)];
    road.Name = PadRight("ROAD " + std::to_string(r), 25);
    road.Kind = 1;
    db.Road_List.push_back(r);
    for (int c = 0; c < kGrid; ++c) {
        for (int s = 0; s < (c == 0 ? 1 : kShapeBetween + 1); ++s) {
            const float t = static_cast<float>(c) -
                            (c == 0 ? 0 : static_cast<float>(kShapeBetween - s) / (kShapeBetween + 1));
            Road_Point p;
            p.Id = static_cast<int16_t>(s == kShapeBetween || c == 0 ? firstOther + c : 0);
            const float along = 70.0f + 0.01f * t;
            const float across = 42.0f + 0.01f * static_cast<float>(fixedIndex);
            p.X = alongX ? along : across;
            p.Y = alongX ? across : along;
            if (p.Id > 0) {
                p.Dist = 0.7f * t;
                p.Elev = 400 + 150 * static_cast<float>((c * 7 + fixedIndex * 3) % 5);
            }
            road.Pts.push_back(p);
        }
    }
}

// A staircase over the grid: along an east-west road to a north-south one, turn, on to the next
// east-west road, and so on, in random steps.
Route staircase(std::mt19937& rng, int index) {
    std::uniform_int_distribution<int> start(0, kGrid / 2), step(1, 3);
    int i = start(rng), j = start(rng);
    Route r;
    r.Number = PadRight("CAP" + std::to_string(1000 + index).substr(1), 6);
    r.Pts = {static_cast<int16_t>(eastWest(i)), static_cast<int16_t>(northSouth(j))};
    while (r.Npts() < 120) {
        j = std::min(kGrid - 1, j + step(rng));
        r.Pts.push_back(static_cast<int16_t>(northSouth(j)));
        i = std::min(kGrid - 1, i + step(rng));
        r.Pts.push_back(static_cast<int16_t>(eastWest(i)));
        if (i == kGrid - 1 || j == kGrid - 1) break;
    }
    r.Pts.push_back(9999);
    return r;
}

Session gridSession() {
    Session s;
    for (int i = 0; i < kGrid; ++i) layRoad(s.roads, eastWest(i), i, true, northSouth(0));
    for (int j = 0; j < kGrid; ++j) layRoad(s.roads, northSouth(j), j, false, eastWest(0));
    std::mt19937 rng(7);
    for (int k = 0; k < kMaxRoutes; ++k) s.routes.Routes.push_back(staircase(rng, k));
    return s;
}

// The generated capacity database when present (rwgen --capacity), else the grid.
const Session& capacitySession() {
    static const Session session = [] {
        Session s;
        return LoadCapacitySession(s) ? s : gridSession();
    }();
    return session;
}

void BM_TraceEveryRoute(benchmark::State& state) {
    const Session& data = capacitySession();
    TrackState track;
    int traced = 0;
    long points = 0;
    for (auto _ : state) {
        traced = 0;
        points = 0;
        for (const Route& r : data.routes.Routes) {
            traced += TraceRoutePoints(data.roads, track, r.Pts, r.Number).traced ? 1 : 0;
            points += track.Track_Npts;
        }
    }
    state.counters["routes"] = data.routes.Route_Count();
    state.counters["traced"] = traced;
    state.counters["points_per_route"] = static_cast<double>(points) / data.routes.Route_Count();
    state.counters["per_route"] =
        benchmark::Counter(static_cast<double>(data.routes.Route_Count()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Reads every road point the traces pass over, in the same order, without tracing: the sequences are
// taken from one trace of each route before the timing starts.
void BM_IterateTracedPoints(benchmark::State& state) {
    const Session& data = capacitySession();
    std::vector<std::vector<std::pair<int16_t, int16_t>>> walks;
    TrackState track;
    for (const Route& r : data.routes.Routes) {
        TraceRoutePoints(data.roads, track, r.Pts, r.Number);
        auto& walk = walks.emplace_back();
        for (int k = 1; k < track.Track_Npts; ++k)
            walk.emplace_back(track.P[static_cast<size_t>(k)].Road, track.P[static_cast<size_t>(k)].Pt);
    }
    for (auto _ : state) {
        double sum = 0;
        for (const auto& walk : walks)
            for (const auto& [road, pt] : walk) {
                const Road_Point& p = data.roads.Road[static_cast<size_t>(road)].Point(pt);
                sum += p.X + p.Y + p.Dist + p.Elev;
            }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_BuildSortedRouteList(benchmark::State& state) {
    const Session& data = capacitySession();
    RouteListState list;
    list.sort = static_cast<RouteSortKey>(state.range(0));
    list.reverse = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildRouteList(data.routes, list, UnitSystem::Imperial).lines.data());
    state.counters["routes"] = data.routes.Route_Count();
}

void BM_IterateRouteTable(benchmark::State& state) {
    const Session& data = capacitySession();
    for (auto _ : state) {
        double sum = 0;
        for (const Route& r : data.routes.Routes)
            sum += r.Miles + r.Feet + static_cast<unsigned char>(r.Title[0]);
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(BM_TraceEveryRoute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IterateTracedPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSortedRouteList)
    ->Arg(static_cast<int>(RouteSortKey::Mileage))
    ->Arg(static_cast<int>(RouteSortKey::Number))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IterateRouteTable)->Unit(benchmark::kMicrosecond);

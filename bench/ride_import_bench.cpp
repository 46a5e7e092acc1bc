// Importing a season of bike computer files: 1000 GPX files of an hour each, recorded every second,
// read, summed up and matched against 1500 stored routes (the capacity database when it is built,
// else its first routes that trace), beside reading the same files' bytes alone. Goal: under 20 s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/capacity_session.h"
#include "common/file_read.h"
#include "common/file_write.h"
#include "common/session.h"
#include "ridelog/ride_import.h"
#include "ridelog/route_match.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/routes_file.h"
#include "routes/tcx_course.h"

namespace {

constexpr int kFiles = 1000;
constexpr int kSecondsEach = 3600;
constexpr double kMph = 15;
constexpr long kFirstDay = 20454;  // 2026-01-01

const Session& capacity() {
    static const Session session = [] {
        Session s;
        if (!LoadCapacitySession(s)) s = Session{};
        return s;
    }();
    return session;
}

const std::vector<RouteShape>& shapes() {
    static const std::vector<RouteShape> all = TracedRouteShapes(capacity().roads, capacity().routes);
    return all;
}

// A point `miles` along a route's track.
GeoPoint along(const RouteShape& shape, const std::vector<double>& cum, double miles) {
    size_t i = 1;
    while (i + 1 < cum.size() && cum[i] < miles) ++i;
    const double span = cum[i] - cum[i - 1];
    const double t = span > 0 ? std::min(1.0, (miles - cum[i - 1]) / span) : 0;
    return {shape.at[i - 1].lon + t * (shape.at[i].lon - shape.at[i - 1].lon),
            shape.at[i - 1].lat + t * (shape.at[i].lat - shape.at[i - 1].lat)};
}

// One hour along route shape `k`, a point a second, back and forth when the route is shorter.
std::string hourGpx(const RouteShape& shape, int k) {
    std::vector<double> cum(shape.at.size(), 0.0);
    for (size_t i = 1; i < cum.size(); ++i)
        cum[i] = cum[i - 1] + GreatCircleMiles(shape.at[i - 1], shape.at[i]);
    const double length = cum.back();
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"bench\" "
        "xmlns=\"http://www.topografix.com/GPX/1/1\">\n <trk><name>Ride</name><trkseg>\n";
    char line[200];
    for (int s = 0; s < kSecondsEach; ++s) {
        double miles = std::fmod(s * kMph / 3600, 2 * length);
        if (miles > length) miles = 2 * length - miles;
        const GeoPoint p = along(shape, cum, miles);
        std::snprintf(line, sizeof line,
                      "  <trkpt lat=\"%.7f\" lon=\"%.7f\"><ele>%.1f</ele><time>%s</time></trkpt>\n", p.lat,
                      p.lon, 100 + 20 * std::sin(miles), CourseTime(s, kFirstDay + k % 365).c_str());
        out += line;
    }
    return out + " </trkseg></trk>\n</gpx>\n";
}

// The files, written once into the build folder and kept for later runs.
const std::string& folder() {
    static const std::string dir = [] {
        const std::string d = std::string(RW_BENCH_SCRATCH) + "-ridefiles/";
        std::filesystem::create_directories(d);
        if (!std::filesystem::exists(d + "complete") && !shapes().empty()) {
            for (int k = 0; k < kFiles; ++k) {
                char name[32];
                std::snprintf(name, sizeof name, "ride%04d.gpx", k);
                WriteFileAtomic(d + name, hourGpx(shapes()[static_cast<size_t>(k) % shapes().size()], k));
            }
            WriteFileAtomic(d + "complete", "");
        }
        return d;
    }();
    return dir;
}

void BM_RideFilesImport(benchmark::State& state) {
    if (shapes().empty()) return state.SkipWithError("no routes trace");
    const std::string& dir = folder();
    for (auto _ : state) {
        const RouteMatcher matcher(shapes());
        const RideImportPlan plan = PlanRideImport({dir}, {}, capacity().routes.Routes, matcher, "R");
        benchmark::DoNotOptimize(plan.fresh.data());
        state.counters["rides"] = static_cast<double>(plan.fresh.size());
        state.counters["refused"] = static_cast<double>(plan.refused.size());
    }
    state.counters["routes"] = static_cast<double>(shapes().size());
}

// The floor: the same files' bytes read by read(2).
void BM_RideFilesRawRead(benchmark::State& state) {
    if (shapes().empty()) return state.SkipWithError("no routes trace");
    const std::string& dir = folder();
    std::vector<char> buf(1 << 16);
    for (auto _ : state) {
        size_t bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const int fd = ::open(entry.path().c_str(), O_RDONLY);
            for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;) bytes += static_cast<size_t>(n);
            ::close(fd);
        }
        benchmark::DoNotOptimize(bytes);
    }
}

}  // namespace

BENCHMARK(BM_RideFilesImport)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RideFilesRawRead)->Unit(benchmark::kMillisecond)->Iterations(1);

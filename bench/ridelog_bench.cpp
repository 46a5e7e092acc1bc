// Opening a full ride log (4000 rides): reading the file, the list with its pace codes and totals, and
// the three small charts drawn into picture-box images, beside reading the same file's bytes alone
// with read(2), the floor it is compared with. Goal: under 40 ms and within 8 times the bare read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/chart_colors.h"
#include "common/file_read.h"
#include "common/file_write.h"
#include "common/numtext.h"
#include "platform/image_canvas.h"
#include "platform/offscreen_app.h"
#include "ridelog/draw/ride_log_charts.h"
#include "ridelog/learned_pace.h"
#include "ridelog/ride_list.h"
#include "ridelog/ridelog_file.h"

namespace {

// Four thousand plausible rides over eleven years, every bike, flat to hilly.
std::vector<Ride> FullLog() {
    std::vector<Ride> rides;
    const char* const bikes[] = {"R", "R", "M", "X"};
    for (int i = 0; i < kMaxRides; ++i) {
        Ride r;
        const int year = i / 365, day = i % 365;
        const int month = day / 31 + 1 > 12 ? 12 : day / 31 + 1;
        const int dom = day % 28 + 1;
        r.Date = (year < 10 ? "0" : "") + std::to_string(year) + (month < 10 ? "0" : "") +
                 std::to_string(month) + (dom < 10 ? "0" : "") + std::to_string(dom);
        r.Bike = bikes[i % 4];
        r.Miles = static_cast<float>(10 + (i * 37) % 90);
        r.Feet = static_cast<float>((i * 131) % 6000);
        r.Speed = static_cast<float>(9 + (i * 7) % 11);
        r.Desc = i % 3 ? "River loop with the club" : "Hills north, windy";
        rides.push_back(r);
    }
    return rides;
}

const std::string& LogPath() {
    static QTemporaryDir dir;
    static const std::string path = [] {
        const std::string p = dir.path().toStdString() + "/RIDELOG1.LIB";
        WriteFileAtomic(p, RideLogFileText("Benchmark rider", FullLog()));
        return p;
    }();
    return path;
}

void BM_RideLogOpen(benchmark::State& state) {
    EnsureGuiApplication();
    const std::string& path = LogPath();
    const ChartColours colours = DefaultChartColors();
    std::vector<QImage> boxes(3, QImage(420, 260, QImage::Format_RGB32));
    for (auto _ : state) {
        const auto lines = ReadTextLines(path);
        if (!lines) {
            state.SkipWithError("the log could not be read");
            return;
        }
        const RideLogParse log = ParseRideLogLines(*lines);
        const RideListing list = Load_RideLog_List(log.rides, RideFilter{});
        {
            ImageCanvas pace(boxes[0], 96), cumulative(boxes[1], 96), weekly(boxes[2], 96);
            DrawPaceChart(pace, list.lines, colours);
            DrawCumulativeChart(cumulative, list.lines, colours);
            DrawWeeklyChart(weekly, list.lines, colours);
        }
        benchmark::DoNotOptimize(list.label2.data());
    }
    state.counters["rides"] = static_cast<double>(kMaxRides);
}
BENCHMARK(BM_RideLogOpen)->Unit(benchmark::kMillisecond);

void BM_RideLogRawRead(benchmark::State& state) {
    const std::string& path = LogPath();
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) {
            state.SkipWithError("the log could not be opened");
            return;
        }
        size_t total = 0;
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<size_t>(n);
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_RideLogRawRead)->Unit(benchmark::kMillisecond);

// The learned pace at start-up: a full log matched against a full routes file, no ride naming a
// route (the worst case: every ride is looked up), beside upper-casing every description once, the
// least a case-blind match must do.
std::vector<Route> FullRoutes() {
    std::vector<Route> routes(1500);
    for (size_t i = 0; i < routes.size(); ++i) {
        routes[i].Number = "QQ" + std::to_string(1000 + i);
        routes[i].Title = "Stored route number " + std::to_string(i);
        routes[i].Miles = static_cast<float>(10 + i % 90);
    }
    return routes;
}

void BM_LearnedPaceFullLog(benchmark::State& state) {
    const std::vector<Ride> rides = FullLog();
    const std::vector<Route> routes = FullRoutes();
    for (auto _ : state) benchmark::DoNotOptimize(RecentRouteRides(rides, routes).size());
}
BENCHMARK(BM_LearnedPaceFullLog)->Unit(benchmark::kMillisecond);

void BM_UpperCaseDescriptionsFullLog(benchmark::State& state) {
    const std::vector<Ride> rides = FullLog();
    for (auto _ : state)
        for (const Ride& r : rides) benchmark::DoNotOptimize(Upper(Trim(r.Desc)).size());
}
BENCHMARK(BM_UpperCaseDescriptionsFullLog)->Unit(benchmark::kMillisecond);

}  // namespace

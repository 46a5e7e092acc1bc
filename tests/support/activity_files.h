#pragma once
// Activity files as a bike computer would write them for a ride over a stored example route: the
// route's track from the program's own GPX and TCX exporters, with the times of a steady ride added.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/file_read.h"
#include "common/geo.h"
#include "common/session.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/gpx_track.h"
#include "routes/route_cues.h"
#include "routes/routes_file.h"
#include "routes/tcx_course.h"
#include "routes/tracing.h"
#include "routes/track_along.h"

namespace activity_files {

constexpr long kRideDay = 20574;  // 2026-05-01, days from 1970-01-01
constexpr double kMetresPerMile = 1609.344;

// The example region's roads and routes, or nothing when the source tree has none.
inline bool LoadExample(Session& s) {
    const std::string dir = std::string(RW_EXAMPLE_DATA) + "/";
    const auto lines = ReadTextLines(dir + "ROUTES3.LIB");
    if (!lines || !ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", s.roads).ok()) return false;
    DensifyAllRoads(s.roads);
    const auto parsed = ParseRoutesLines(*lines);
    if (!parsed.ok()) return false;
    s.routes.Routes = parsed.value();
    return true;
}

inline int RouteIndex(const Session& s, const std::string& number) {
    for (int i = 1; i <= s.routes.Route_Count(); ++i)
        if (s.routes.At(i).Number == number) return i;
    return 0;
}

// Ridden at `mph` from 08:00 UTC on kRideDay; after point `stopAt` (0: none) the rider stands still for
// `stopSeconds`, the computer recording on.
struct Riding {
    double mph = 15;
    int stopAt = 0;
    double stopSeconds = 0;
};

inline std::string TimeAt(const std::vector<double>& metres, int k, const Riding& r) {
    double seconds = metres[static_cast<size_t>(k)] / (r.mph * kMetresPerMile / 3600);
    if (r.stopAt > 0 && k > r.stopAt) seconds += r.stopSeconds;
    return CourseTime(seconds, kRideDay);
}

// Metres along the traced track's drawn line at each point (index 0 unused), as a GPS riding it records
// them. The example roads store miles a few hundredths longer than their drawn lines (the roads wind
// between their points), so these fall short of the route's own distances.
inline std::vector<double> DrawnMetres(const TrackState& track) {
    std::vector<double> metres(static_cast<size_t>(track.Track_Npts) + 1, 0.0);
    for (int k = 2; k <= track.Track_Npts; ++k) {
        const TrackPoint& a = track.P[static_cast<size_t>(k - 1)];
        const TrackPoint& b = track.P[static_cast<size_t>(k)];
        metres[static_cast<size_t>(k)] =
            metres[static_cast<size_t>(k - 1)] + GreatCircleMiles({-a.X, a.Y}, {-b.X, b.Y}) * kMetresPerMile;
    }
    return metres;
}

// The exporter's GPX of route `number` with a time in every track point (and, for a stop, the stop's
// point recorded again when the rider sets off).
inline std::string RideGpx(Session& s, const std::string& number, const Riding& r = {}) {
    const TraceResult t = TraceStoredRoute(s.roads, s.routes, s.track, RouteIndex(s, number));
    if (!t.traced) return "";
    const std::string gpx = TrackGpxText(s.track, number, s.routes.At(RouteIndex(s, number)).Title);
    const std::vector<double> metres = DrawnMetres(s.track);
    std::string out;
    int k = 0;
    for (size_t at = 0; at < gpx.size();) {
        const size_t end = gpx.find('\n', at);
        std::string line = gpx.substr(at, end - at);
        at = end == std::string::npos ? gpx.size() : end + 1;
        if (line.find("<trkpt") != std::string::npos) {
            ++k;
            const size_t close = line.find("/>");
            const std::string head = close != std::string::npos ? line.substr(0, close) + ">"
                                                                : line.substr(0, line.find("</trkpt>"));
            line = head + "<time>" + TimeAt(metres, k, r) + "</time></trkpt>";
            if (k == r.stopAt) {
                const std::string restart = CourseTime(
                    metres[static_cast<size_t>(k)] / (r.mph * kMetresPerMile / 3600) + r.stopSeconds,
                    kRideDay);
                line += "\n" + head + "<time>" + restart + "</time></trkpt>";
            }
        }
        out += line + "\n";
    }
    return out;
}

// The exporter's TCX course of route `number`, timed at `mph`.
inline std::string RideTcx(Session& s, const std::string& number, double mph = 15) {
    const TraceResult t = TraceStoredRoute(s.roads, s.routes, s.track, RouteIndex(s, number));
    if (!t.traced) return "";
    return TcxCourseText(s.track, RouteCues(s.track, s.roads, t), number, mph, kRideDay);
}

}  // namespace activity_files

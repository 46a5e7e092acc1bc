/*
 * Turns a stored route into the text of a bike-computer file and writes it to disk. The lowercased
 * extension of the path picks GPX or TCX. BikeFileText traces the route afresh into a local
 * TrackState and derives turn cues from that trace. It then hands both to the GPX or the TCX
 * writer. WriteBikeFile only adds the atomic write on top of BikeFileText.
 */
#include "routes/bike_files.h"

#include <algorithm>
#include <cctype>

#include "common/file_write.h"
#include "common/numtext.h"
#include "routes/gpx_track.h"
#include "routes/predictions.h"
#include "routes/route_cues.h"
#include "routes/tcx_course.h"
#include "routes/tracing.h"

namespace {

std::string lowerExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a directory name, so "maps.v2/route" gives "" rather
    // than ".v2/route".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

}  // namespace

BikeFormat BikeFormatOf(const std::string& path) {
    return lowerExtension(path) == ".tcx" ? BikeFormat::Tcx : BikeFormat::Gpx;
}

std::string WithBikeExtension(const std::string& path) {
    const std::string ext = lowerExtension(path);
    return ext == ".gpx" || ext == ".tcx" ? path : path + ".gpx";
}

Result<std::string> BikeFileText(const RoadDatabase& roads, const RouteTable& routes, int route,
                                 BikeFormat format, int pace, long day, UnitSystem units) {
    if (route < 1 || route > routes.Route_Count()) return Problem{"", 0, "No route is shown."};
    TrackState track;
    const TraceResult trace = TraceStoredRoute(roads, routes, track, route);
    if (!trace.traced) return Problem{"", 0, trace.message};
    const Route& r = routes.At(route);
    const std::vector<RouteCue> cues = RouteCues(track, roads, trace);
    if (format == BikeFormat::Gpx) return RouteGpxText(track, cues, r.Number, r.Title, units);
    // Hilliness is climb per mile of the traced route. For example, a climb of 1500 over 30 miles
    // gives 50, and a zero mileage gives 0 instead of a division by zero.
    const double miles = Val(trace.milesText);
    const double hilly = miles > 0 ? track.Track_Climb / miles : 0;
    return TcxCourseText(track, cues, r.Number, PredictedSpeed(static_cast<float>(hilly), pace), day);
}

Outcome WriteBikeFile(const RoadDatabase& roads, const RouteTable& routes, int route, int pace, long day,
                      const std::string& path, UnitSystem units) {
    const auto file = BikeFileText(roads, routes, route, BikeFormatOf(path), pace, day, units);
    // A route that cannot be traced or built stops here with its problem, before the file at
    // `path` is touched.
    if (!file.ok()) return file.problem();
    return WriteFileAtomic(path, file.value());
}

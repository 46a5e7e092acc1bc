/*
 * Builds GPX 1.1 text from a traced track by joining strings. Small helpers format a point's
 * opening tag, its elevation element and a cue's description. RouteGpxText writes the header, then
 * a route element holding only cue points, and then every track point. Elevations come from
 * TrackFeet over TrackMetres and are converted to metres point by point.
 */
#include "routes/gpx_track.h"

#include <cstdio>

#include "common/numtext.h"
#include "routes/track_along.h"
#include "routes/xml_text.h"

namespace {

constexpr double kMetresPerFoot = 0.3048;

// `<tag lat=".." lon=".."`.
std::string pointOpen(const char* tag, const TrackPoint& p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "<%s lat=\"%.4f\" lon=\"%.4f\"", tag, static_cast<double>(p.Y),
                  -static_cast<double>(p.X));
    return buf;
}

// The elevation element of point k, empty when the track has no elevations.
std::string elevation(const std::vector<double>& feet, int k) {
    // Index 0 never gets an elevation because points are numbered from 1. A feet vector shorter
    // than the track leaves the remaining points without an `ele` element.
    if (k < 1 || static_cast<size_t>(k) >= feet.size()) return "";
    char e[48];
    std::snprintf(e, sizeof e, "<ele>%.1f</ele>", feet[static_cast<size_t>(k)] * kMetresPerFoot);
    return e;
}

std::string trackPoint(const TrackPoint& p, const std::string& ele) {
    // A point with no elevation is written as a self-closed element.
    return "      " + pointOpen("trkpt", p) + (ele.empty() ? "/>\n" : ">" + ele + "</trkpt>\n");
}

std::string cueDescription(const RouteCue& cue, UnitSystem units) {
    char buf[96];
    std::snprintf(buf, sizeof buf, " at %.2f %s, %.0f %s climbed",
                  ToShown(units, Measure::Distance, cue.miles), UnitAbbrev(units, Measure::Distance),
                  ToShown(units, Measure::Height, cue.climbFeet), UnitAbbrev(units, Measure::Height));
    return cue.text + buf;
}

std::string routePoint(const TrackPoint& p, const std::string& ele, const RouteCue& cue, UnitSystem units) {
    return "    " + pointOpen("rtept", p) + ">" + ele + "<name>" + XmlText(cue.text) + "</name><desc>" +
           XmlText(cueDescription(cue, units)) + "</desc></rtept>\n";
}

int pointCount(const TrackState& track) {
    // Clamps the stored count to 0..kMaxTrackPoints, so a negative count writes no points and an
    // oversized one writes at most kMaxTrackPoints.
    return track.Track_Npts < 0 ? 0
                                : (track.Track_Npts > kMaxTrackPoints ? kMaxTrackPoints : track.Track_Npts);
}

}  // namespace

std::string RouteGpxText(const TrackState& track, const std::vector<RouteCue>& cues, const std::string& name,
                         const std::string& description, UnitSystem units) {
    const std::string nameDesc =
        "<name>" + XmlText(Trim(name)) + "</name>\n    <desc>" + XmlText(Trim(description)) + "</desc>\n";
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"Routewright 3.0\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
    const int n = pointCount(track);
    const std::vector<double> feet = TrackFeet(track, TrackMetres(track));
    bool routeOpen = false;
    for (const RouteCue& cue : cues) {
        // Cues that point outside 1..n are dropped. The `rte` element opens with the first kept
        // cue, so when no cue is usable the file holds only the track.
        if (cue.point < 1 || cue.point > n) continue;
        if (!routeOpen) out += "  <rte>\n    " + nameDesc;
        routeOpen = true;
        out += routePoint(track.P[static_cast<size_t>(cue.point)], elevation(feet, cue.point), cue, units);
    }
    if (routeOpen) out += "  </rte>\n";
    out += "  <trk>\n    " + nameDesc + "    <trkseg>\n";
    for (int k = 1; k <= n; ++k) out += trackPoint(track.P[static_cast<size_t>(k)], elevation(feet, k));
    out += "    </trkseg>\n  </trk>\n</gpx>\n";
    return out;
}

std::string TrackGpxText(const TrackState& track, const std::string& name, const std::string& description) {
    return RouteGpxText(track, {}, name, description);
}

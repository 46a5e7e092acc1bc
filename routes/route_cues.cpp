#include "routes/route_cues.h"

#include <cmath>

#include "common/numtext.h"
#include "routes/tracing.h"

namespace {

constexpr size_t kFirstDataLine = 5;
constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerDegreeLat = 110574;
constexpr double kMetresPerDegreeLon = 111320;  // at the equator
constexpr double kHeadingReach = 40;            // metres over which a heading is taken
constexpr double kStraightWithin = 30;          // degrees of bearing change still called straight

int pointCount(const TrackState& track) {
    return track.Track_Npts < 0 ? 0
                                : (track.Track_Npts > kMaxTrackPoints ? kMaxTrackPoints : track.Track_Npts);
}

const TrackPoint& at(const TrackState& track, int k) {
    return track.P[static_cast<size_t>(k)];
}

double length(const LocalOffset& d) {
    return std::hypot(d.east, d.north);
}

// Heading (degrees clockwise from north) from point `from` to the first point `step` wise that lies
// kHeadingReach away; NaN when every point that way lies on `from`.
double headingFrom(const TrackState& track, int from, int step) {
    const int n = pointCount(track);
    LocalOffset last;
    for (int k = from + step; k >= 1 && k <= n; k += step) {
        last = OffsetMetres(at(track, from), at(track, k));
        if (length(last) >= kHeadingReach) break;
    }
    if (length(last) == 0) return std::nan("");
    const double h = std::atan2(last.east, last.north) * 180 / kPi;
    return step > 0 ? h : std::fmod(h + 180, 360);
}

CueTurn turnFor(double change) {
    if (std::isnan(change) || std::fabs(change) <= kStraightWithin) return CueTurn::Straight;
    return change > 0 ? CueTurn::Right : CueTurn::Left;
}

std::string cueText(const RouteCue& cue) {
    switch (cue.kind) {
        case CueKind::Start:
            return "Start on " + cue.name;
        case CueKind::Landmark:
            return "Pass " + cue.name;
        case CueKind::Finish:
            return "Finish at " + cue.name;
        case CueKind::RoadChange:
            break;
    }
    switch (cue.turn) {
        case CueTurn::Left:
            return "Left onto " + cue.name;
        case CueTurn::Right:
            return "Right onto " + cue.name;
        default:
            return "Straight onto " + cue.name;
    }
}

// A listing data line: distance in columns 1-6, climbing 7-14, road counter 15-17, the name from 19.
RouteCue cueFromLine(const std::string& line, int point) {
    RouteCue cue;
    cue.point = point;
    cue.miles = Val(Columns(line, 1, 6));
    cue.climbFeet = Val(Columns(line, 7, 14));
    cue.name = Trim(line.size() > 18 ? line.substr(18) : std::string());
    return cue;
}

int counterOf(const std::string& line) {
    return static_cast<int>(Val(Columns(line, 15, 17)));
}

}  // namespace

LocalOffset OffsetMetres(const TrackPoint& a, const TrackPoint& b) {
    const double midLat = (static_cast<double>(a.Y) + b.Y) / 2 * kPi / 180;
    // X grows westward.
    return {(static_cast<double>(a.X) - b.X) * kMetresPerDegreeLon * std::cos(midLat),
            (static_cast<double>(b.Y) - a.Y) * kMetresPerDegreeLat};
}

double BearingChange(const TrackState& track, int k) {
    const double in = headingFrom(track, k, -1);
    // The junction after a listed point starts the next leg at the same place.
    const int n = pointCount(track);
    int next = k;
    while (next < n && length(OffsetMetres(at(track, k), at(track, next + 1))) == 0) ++next;
    const double out = headingFrom(track, next, 1);
    if (std::isnan(in) || std::isnan(out)) return std::nan("");
    double change = std::fmod(out - in, 360);
    if (change <= -180) change += 360;
    if (change > 180) change -= 360;
    return change;
}

std::vector<RouteCue> RouteCues(const TrackState& track, const TraceResult& trace) {
    std::vector<RouteCue> cues;
    const auto& lines = trace.lines;
    if (!trace.traced || lines.size() <= kFirstDataLine || trace.linePoints.size() != lines.size())
        return cues;
    const size_t last = lines.size() - 1;
    for (size_t i = kFirstDataLine; i <= last; ++i) {
        RouteCue cue = cueFromLine(lines[i], trace.linePoints[i]);
        if (i == kFirstDataLine) {
            cue.kind = CueKind::Start;
        } else if (i == last) {
            cue.kind = CueKind::Finish;
        } else if (counterOf(lines[i]) != counterOf(lines[i - 1])) {
            cue.kind = CueKind::RoadChange;
            cue.turn = turnFor(BearingChange(track, cue.point));
        } else {
            cue.kind = CueKind::Landmark;
        }
        cue.text = cueText(cue);
        cues.push_back(cue);
    }
    return cues;
}

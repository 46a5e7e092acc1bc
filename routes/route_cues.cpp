#include "routes/route_cues.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/numtext.h"
#include "common/road_model.h"
#include "routes/tracing.h"
#include "views/track_extents.h"

namespace {

constexpr size_t kFirstDataLine = 5;
constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerDegreeLat = 110574;
constexpr double kMetresPerDegreeLon = 111320;  // at the equator
constexpr double kHeadingReach = 40;            // metres over which a heading is taken
constexpr double kStraightWithin = 20;          // degrees of bearing change still called straight
constexpr double kSlightWithin = 60;            // degrees still called a slight turn
constexpr double kTurnWithin = 150;             // beyond this the rider goes back the way he came
constexpr double kSamePlaceMetres = 1;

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

std::string cueText(const RouteCue& cue) {
    switch (cue.kind) {
        case CueKind::Start:
            return "Start on " + cue.name;
        case CueKind::Landmark:
            return (cue.turn == CueTurn::UTurn ? "U-turn at " : "Pass ") + cue.name;
        case CueKind::Finish:
            return "Finish at " + cue.name;
        case CueKind::RoadChange:
            break;
    }
    if (cue.turn == CueTurn::UTurn && !cue.turnsAt.empty()) return "U-turn at " + cue.turnsAt;
    return std::string(TurnWords(cue.turn)) + " onto " + cue.name;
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

// Climbing up to each track point as tracing adds it: the rises between successive surveyed points of
// one road walk (a junction starts a new walk).
std::vector<double> climbSoFar(const TrackState& track, const RoadDatabase& roads) {
    const int n = pointCount(track);
    std::vector<double> climb(static_cast<size_t>(n) + 1, 0);
    int last = 0;  // the previous surveyed point
    for (int k = 1; k <= n; ++k) {
        climb[static_cast<size_t>(k)] = k > 1 ? climb[static_cast<size_t>(k - 1)] : 0;
        const Road_Point* p = RoadPointBehind(roads, at(track, k));
        if (!p || p->Id <= 0) continue;
        if (last > 0 && at(track, last).Road == at(track, k).Road) {
            const double rise = static_cast<double>(at(track, k).Elev) - at(track, last).Elev;
            if (rise > 0) climb[static_cast<size_t>(k)] += rise;
        }
        last = k;
    }
    return climb;
}

// Landmarks the route rides past without listing them: named places recorded on the road it is on.
void addPassedLandmarks(const TrackState& track, const RoadDatabase& roads, std::vector<RouteCue>& cues) {
    const int n = pointCount(track);
    if (cues.empty()) return;
    const std::vector<double> climb = climbSoFar(track, roads);
    std::vector<bool> cued(static_cast<size_t>(n) + 1, false);
    for (const RouteCue& cue : cues)
        if (cue.point >= 1 && cue.point <= n) cued[static_cast<size_t>(cue.point)] = true;
    std::vector<RouteCue> passed;
    for (int k = 2; k < n; ++k) {
        const Road_Point* p = RoadPointBehind(roads, at(track, k));
        if (cued[static_cast<size_t>(k)] || !p || p->Id <= 10 || !IsNamedPlace(roads, p->Id)) continue;
        if (at(track, k).Road != at(track, k - 1).Road || at(track, k).Pt == at(track, k - 1).Pt) continue;
        RouteCue cue;
        cue.kind = CueKind::Landmark;
        cue.point = k;
        cue.name = Trim(roads.Road[static_cast<size_t>(p->Id)].Name);
        cue.miles = at(track, k).Cum_Dist;
        cue.climbFeet = climb[static_cast<size_t>(k)];
        cue.text = cueText(cue);
        passed.push_back(cue);
    }
    std::vector<RouteCue> merged;
    merged.reserve(cues.size() + passed.size());
    std::merge(cues.begin(), cues.end(), passed.begin(), passed.end(), std::back_inserter(merged),
               [](const RouteCue& a, const RouteCue& b) { return a.point < b.point; });
    cues = std::move(merged);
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
    while (next < n && SamePlace(at(track, k), at(track, next + 1))) ++next;
    const double out = headingFrom(track, next, 1);
    if (std::isnan(in) || std::isnan(out)) return std::nan("");
    double change = std::fmod(out - in, 360);
    if (change <= -180) change += 360;
    if (change > 180) change -= 360;
    return change;
}

bool SamePlace(const TrackPoint& a, const TrackPoint& b) {
    return length(OffsetMetres(a, b)) < kSamePlaceMetres;
}

CueTurn TurnOf(double change) {
    const double size = std::fabs(change);
    if (std::isnan(change) || size <= kStraightWithin) return CueTurn::Straight;
    if (size > kTurnWithin) return CueTurn::UTurn;
    if (size <= kSlightWithin) return change > 0 ? CueTurn::SlightRight : CueTurn::SlightLeft;
    return change > 0 ? CueTurn::Right : CueTurn::Left;
}

CueTurn TurnAt(const TrackState& track, int k) {
    return TurnOf(BearingChange(track, k));
}

const char* TurnWords(CueTurn turn) {
    switch (turn) {
        case CueTurn::Left:
            return "Left";
        case CueTurn::Right:
            return "Right";
        case CueTurn::SlightLeft:
            return "Slight left";
        case CueTurn::SlightRight:
            return "Slight right";
        case CueTurn::UTurn:
            return "U-turn";
        default:
            return "Straight";
    }
}

char TurnLetter(CueTurn turn) {
    switch (turn) {
        case CueTurn::Left:
        case CueTurn::SlightLeft:
            return 'L';
        case CueTurn::Right:
        case CueTurn::SlightRight:
            return 'R';
        case CueTurn::UTurn:
            return 'U';
        default:
            return 'S';
    }
}

std::vector<RouteCue> RouteCues(const TrackState& track, const RoadDatabase& roads,
                                const TraceResult& trace) {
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
            cue.turn = TurnAt(track, cue.point);
            // A road joined and left at the same place is one turn, named by the road left on; when it
            // turns the rider back, the road joined is where he turns.
            if (!cues.empty() && cues.back().kind == CueKind::RoadChange && cue.point <= pointCount(track) &&
                cues.back().point >= 1 && SamePlace(at(track, cues.back().point), at(track, cue.point))) {
                if (cue.turn == CueTurn::UTurn) cue.turnsAt = cues.back().name;
                cues.pop_back();
            }
        } else {
            cue.kind = CueKind::Landmark;
            // A listed landmark may be where the route turns back along its road.
            if (TurnAt(track, cue.point) == CueTurn::UTurn) cue.turn = CueTurn::UTurn;
        }
        cue.text = cueText(cue);
        cues.push_back(cue);
    }
    addPassedLandmarks(track, roads, cues);
    return cues;
}

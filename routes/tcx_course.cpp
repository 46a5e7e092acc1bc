#include "routes/tcx_course.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/numtext.h"
#include "common/utf8_text.h"
#include "routes/xml_text.h"

namespace {

constexpr double kMetresPerMile = 1609.344;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kSlowestMph = 3;  // a pace that predicts no speed still gets times that move on
constexpr size_t kCourseNameChars = 15;
constexpr size_t kPointNameChars = 10;
constexpr long kStartHour = 8;

int pointCount(const TrackState& track) {
    return track.Track_Npts < 0 ? 0
                                : (track.Track_Npts > kMaxTrackPoints ? kMaxTrackPoints : track.Track_Npts);
}

const TrackPoint& at(const TrackState& track, int k) {
    return track.P[static_cast<size_t>(k)];
}

std::string number(const char* format, double value) {
    char buf[48];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string degrees(const TrackPoint& p) {
    return "<LatitudeDegrees>" + number("%.5f", p.Y) + "</LatitudeDegrees><LongitudeDegrees>" +
           number("%.5f", -static_cast<double>(p.X)) + "</LongitudeDegrees>";
}

std::string position(const TrackPoint& p) {
    return "<Position>" + degrees(p) + "</Position>";
}

std::string altitude(const TrackPoint& p) {
    return p.Elev > 0 ? "<AltitudeMeters>" + number("%.1f", p.Elev * kMetresPerFoot) + "</AltitudeMeters>"
                      : "";
}

const char* pointType(const RouteCue& cue) {
    if (cue.kind != CueKind::RoadChange) return "Generic";
    switch (cue.turn) {
        case CueTurn::Left:
            return "Left";
        case CueTurn::Right:
            return "Right";
        default:
            return "Straight";
    }
}

// A name of at most `count` characters that is not blank: TCX names are tokens of one or more.
std::string shortName(const std::string& text, size_t count, const std::string& otherwise) {
    const std::string name = Trim(FirstCharacters(ValidUtf8(Trim(text)), count));
    return name.empty() ? otherwise : XmlText(name);
}

}  // namespace

std::string CourseTime(double seconds) {
    const long total = std::lround(std::max(0.0, seconds)) + kStartHour * 3600;
    // The civil date of day `days` after 2001-01-01 (days from 1 March 2000 in 400-year eras).
    const long z = total / 86400 + 306;
    const long era = z / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long day = doy - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = 2000 + yoe + era * 400 + (month <= 2 ? 1 : 0);
    const long rest = total % 86400;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04ld-%02ld-%02ldT%02ld:%02ld:%02ldZ", year, month, day, rest / 3600,
                  rest % 3600 / 60, rest % 60);
    return buf;
}

std::vector<double> TrackMetres(const TrackState& track) {
    const int n = pointCount(track);
    std::vector<double> metres(static_cast<size_t>(n) + 1, 0);
    int known = 1;  // last point whose distance the route gives
    for (int k = 2; k <= n; ++k) {
        const double dist = at(track, k).Cum_Dist * kMetresPerMile;
        if (dist <= 0 && k < n) continue;  // a shape or grid point: shared out below
        const double target = std::max(dist, metres[static_cast<size_t>(known)]);
        double along = 0;
        std::vector<double> steps;
        for (int j = known + 1; j <= k; ++j) {
            const LocalOffset d = OffsetMetres(at(track, j - 1), at(track, j));
            along += std::hypot(d.east, d.north);
            steps.push_back(along);
        }
        const double from = metres[static_cast<size_t>(known)];
        for (int j = known + 1; j <= k; ++j) {
            const double share = along > 0 ? steps[static_cast<size_t>(j - known - 1)] / along : 1;
            metres[static_cast<size_t>(j)] = from + (target - from) * share;
        }
        known = k;
    }
    return metres;
}

std::string TcxCourseText(const TrackState& track, const std::vector<RouteCue>& cues, const std::string& name,
                          double speedMph) {
    const int n = pointCount(track);
    const std::vector<double> metres = TrackMetres(track);
    const double metresPerSecond = std::max(speedMph, kSlowestMph) * kMetresPerMile / 3600;
    const auto seconds = [&](int k) { return metres[static_cast<size_t>(k)] / metresPerSecond; };
    const std::string courseName = shortName(name, kCourseNameChars, "Route");

    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TrainingCenterDatabase xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\">\n"
        "  <Courses>\n    <Course>\n      <Name>" +
        courseName + "</Name>\n";
    if (n >= 1) {
        out += "      <Lap>\n        <TotalTimeSeconds>" + number("%.0f", seconds(n)) +
               "</TotalTimeSeconds>\n        <DistanceMeters>" +
               number("%.1f", metres[static_cast<size_t>(n)]) + "</DistanceMeters>\n        <BeginPosition>" +
               degrees(at(track, 1)) + "</BeginPosition>\n        <EndPosition>" + degrees(at(track, n)) +
               "</EndPosition>\n        <Intensity>Active</Intensity>\n      </Lap>\n      <Track>\n";
        for (int k = 1; k <= n; ++k)
            out += "        <Trackpoint><Time>" + CourseTime(seconds(k)) + "</Time>" +
                   position(at(track, k)) + altitude(at(track, k)) + "<DistanceMeters>" +
                   number("%.1f", metres[static_cast<size_t>(k)]) + "</DistanceMeters></Trackpoint>\n";
        out += "      </Track>\n";
    }
    for (const RouteCue& cue : cues) {
        if (cue.point < 1 || cue.point > n) continue;
        const TrackPoint& p = at(track, cue.point);
        out += "      <CoursePoint><Name>" + shortName(cue.name, kPointNameChars, pointType(cue)) +
               "</Name><Time>" + CourseTime(seconds(cue.point)) + "</Time>" + position(p) + altitude(p) +
               "<PointType>" + pointType(cue) + "</PointType><Notes>" + XmlText(cue.text) +
               "</Notes></CoursePoint>\n";
    }
    out += "    </Course>\n  </Courses>\n</TrainingCenterDatabase>\n";
    return out;
}

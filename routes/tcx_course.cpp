/*
 * Writes a traced track as TCX course XML, with helpers that turn day counts into dates and back.
 * TcxCourseText takes distances and heights from TrackMetres and TrackFeet and turns distance into
 * time at a constant speed. It writes a lap summary, one Trackpoint per track point 1..n and one
 * CoursePoint per cue whose point lies on the track. CourseTime and CourseDay share one reckoning
 * from 1 March 2000, so CourseTime(0, CourseDay(date)) gives 08:00 on that date.
 */
#include "routes/tcx_course.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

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
constexpr long kDaysTo2000March = 11017;  // 1970-01-01 to 2000-03-01

// Track_Npts is held to 0..kMaxTrackPoints, so a negative or too large count cannot index past the
// points.
int pointCount(const TrackState& track) {
    return track.Track_Npts < 0 ? 0
                                : (track.Track_Npts > kMaxTrackPoints ? kMaxTrackPoints : track.Track_Npts);
}

const TrackPoint& at(const TrackState& track, int k) {
    return track.P[static_cast<size_t>(k)];
}

// snprintf cuts any longer text to fit the 48-byte buffer.
std::string number(const char* format, double value) {
    char buf[48];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string degrees(const TrackPoint& p) {
    // The point's X is written with its sign reversed as the longitude; Y is written as stored for
    // the latitude.
    return "<LatitudeDegrees>" + number("%.5f", p.Y) + "</LatitudeDegrees><LongitudeDegrees>" +
           number("%.5f", -static_cast<double>(p.X)) + "</LongitudeDegrees>";
}

std::string position(const TrackPoint& p) {
    return "<Position>" + degrees(p) + "</Position>";
}

// Heights come in feet and go out in metres; for k outside 1..feet.size()-1 the element is left
// out entirely.
std::string altitude(const std::vector<double>& feet, int k) {
    return k >= 1 && static_cast<size_t>(k) < feet.size()
               ? "<AltitudeMeters>" + number("%.1f", feet[static_cast<size_t>(k)] * kMetresPerFoot) +
                     "</AltitudeMeters>"
               : "";
}

const char* pointType(const RouteCue& cue) {
    // Every cue other than a road change is Generic.
    if (cue.kind != CueKind::RoadChange) return "Generic";
    // Course points know no slight turns or U-turns: those go as their side or, turning back, Generic
    // with the cue's words in Notes.
    switch (TurnLetter(cue.turn)) {
        case 'L':
            return "Left";
        case 'R':
            return "Right";
        case 'U':
            return "Generic";
        default:
            return "Straight";
    }
}

// A name of at most `count` characters that is not blank: TCX names are tokens of one or more.
std::string shortName(const std::string& text, size_t count, const std::string& otherwise) {
    // Trimmed both before and after the cut, so a cut ending in blanks leaves none; escaping comes
    // after the cut, so no entity is split.
    const std::string name = Trim(FirstCharacters(ValidUtf8(Trim(text)), count));
    return name.empty() ? otherwise : XmlText(name);
}

}  // namespace

std::string CourseTime(double seconds, long day) {
    // Negative seconds count as 0, and 08:00 is added before the day split, so a ride running past
    // midnight moves to the next date.
    const long total = std::lround(std::max(0.0, seconds)) + kStartHour * 3600;
    // The civil date of a day count from 1970-01-01 (days from 1 March 2000 in 400-year eras).
    const long z = day + total / 86400 - kDaysTo2000March;
    // Floor division by the 146097 days of 400 Gregorian years; the shift makes a negative z round
    // down rather than toward zero.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // yoe is the year within the era, 0..399, with years starting in March so the leap day falls
    // at each year's end.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long mday = doy - (153 * mp + 2) / 5 + 1;
    // Example CourseTime(0, 0): z = -11017, era = -1, doe = 135080, yoe = 369, doy = 306 and mp =
    // 10, giving day 1 of month 1, so "1970-01-01T08:00:00Z".
    const long month = mp < 10 ? mp + 3 : mp - 9;
    // March-based years put January and February in the next civil year, hence the added 1: 2000 +
    // 369 - 400 + 1 = 1970 above.
    const long year = 2000 + yoe + era * 400 + (month <= 2 ? 1 : 0);
    const long rest = total % 86400;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04ld-%02ld-%02ldT%02ld:%02ld:%02ldZ", year, month, mday, rest / 3600,
                  rest % 3600 / 60, rest % 60);
    return buf;
}

std::optional<long> CourseDay(const std::string& date) {
    int year = 0, month = 0, mday = 0;
    char tail = 0;
    // sscanf must fill exactly three fields; any character after the day fills a fourth and fails
    // the check, as does any length other than 10.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' ||
        std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &year, &month, &mday, &tail) != 3)
        return std::nullopt;
    // Only dates from 1970 on are taken, so the day count is not negative.
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || mday < 1) return std::nullopt;
    static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // February gets a 29th day only in leap years: 2000 is one, 2100 would not be.
    if (mday > kMonthDays[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
    // Days from 1 March 2000, the inverse of CourseTime's reckoning.
    const long y = year - (month <= 2 ? 1 : 0) - 2000;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + mday - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe + kDaysTo2000March;
}

long CourseToday() {
    // time() counts seconds from 1970-01-01 UTC, so its whole days are the day count CourseTime
    // takes.
    return static_cast<long>(std::time(nullptr) / 86400);
}

std::string TcxCourseText(const TrackState& track, const std::vector<RouteCue>& cues, const std::string& name,
                          double speedMph, long day) {
    const int n = pointCount(track);
    const std::vector<double> metres = TrackMetres(track);
    const std::vector<double> feet = TrackFeet(track, metres);
    // Speeds below 3 mph are raised to 3. At 12 mph the speed is 12 × 1609.344 / 3600 ≈ 5.36 m/s,
    // so 10 km takes about 1864 s.
    const double metresPerSecond = std::max(speedMph, kSlowestMph) * kMetresPerMile / 3600;
    const auto seconds = [&](int k) { return metres[static_cast<size_t>(k)] / metresPerSecond; };
    const std::string courseName = shortName(name, kCourseNameChars, "Route");

    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TrainingCenterDatabase xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\">\n"
        "  <Courses>\n    <Course>\n      <Name>" +
        courseName + "</Name>\n";
    // A track with no points gets neither Lap nor Track, and every cue is then skipped below,
    // leaving only the name.
    if (n >= 1) {
        out += "      <Lap>\n        <TotalTimeSeconds>" + number("%.0f", seconds(n)) +
               "</TotalTimeSeconds>\n        <DistanceMeters>" +
               number("%.1f", metres[static_cast<size_t>(n)]) + "</DistanceMeters>\n        <BeginPosition>" +
               degrees(at(track, 1)) + "</BeginPosition>\n        <EndPosition>" + degrees(at(track, n)) +
               "</EndPosition>\n        <Intensity>Active</Intensity>\n      </Lap>\n      <Track>\n";
        // Points are numbered from 1, as are the indexes into metres and feet.
        for (int k = 1; k <= n; ++k)
            out += "        <Trackpoint><Time>" + CourseTime(seconds(k), day) + "</Time>" +
                   position(at(track, k)) + altitude(feet, k) + "<DistanceMeters>" +
                   number("%.1f", metres[static_cast<size_t>(k)]) + "</DistanceMeters></Trackpoint>\n";
        out += "      </Track>\n";
    }
    for (const RouteCue& cue : cues) {
        // Cues pointing outside 1..n are not written, since they have no position.
        if (cue.point < 1 || cue.point > n) continue;
        const TrackPoint& p = at(track, cue.point);
        // The fallback name is the point type, so an unnamed cue shows as "Left", "Right",
        // "Straight" or "Generic".
        out += "      <CoursePoint><Name>" + shortName(cue.name, kPointNameChars, pointType(cue)) +
               "</Name><Time>" + CourseTime(seconds(cue.point), day) + "</Time>" + position(p) +
               altitude(feet, cue.point) + "<PointType>" + pointType(cue) + "</PointType><Notes>" +
               XmlText(cue.text) + "</Notes></CoursePoint>\n";
    }
    out += "    </Course>\n  </Courses>\n</TrainingCenterDatabase>\n";
    return out;
}

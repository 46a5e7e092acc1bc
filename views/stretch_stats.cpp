#include "views/stretch_stats.h"

#include <algorithm>
#include <cmath>

#include "common/ffix.h"
#include "common/numtext.h"

namespace {

constexpr double kFeetPerMile = 5280;

double percent(double rise, double miles) {
    return miles > 0 ? 100.0 * rise / (miles * kFeetPerMile) : 0;
}

// Rise over the window [x, x + w] of the profile.
double riseOver(const std::vector<ProfilePoint>& profile, double x, double w) {
    return ElevationAt(profile, x + w) - ElevationAt(profile, x);
}

// Steepest rise and steepest descent over a window of `w` miles inside [a, b]. The rise over a sliding
// window of a line-by-line profile changes its slope only where an end of the window meets a point,
// so its extremes lie at those positions or at the ends of the stretch.
void extremeRises(const std::vector<ProfilePoint>& profile, double a, double b, double w, double& up,
                  double& down) {
    std::vector<double> starts{a, b - w};
    for (const ProfilePoint& p : profile) {
        starts.push_back(p.miles);
        starts.push_back(p.miles - w);
    }
    up = -HUGE_VAL;
    down = HUGE_VAL;
    for (double x : starts) {
        if (x < a || x > b - w) continue;
        const double rise = riseOver(profile, x, w);
        up = std::max(up, rise);
        down = std::min(down, rise);
    }
}

std::string grade(double value) {
    return Trim(Ffix(value, "F6.1")) + " %";
}

}  // namespace

std::vector<ProfilePoint> ProfileOf(const TrackState& track) {
    std::vector<ProfilePoint> out;
    const int n = std::min(track.Track_Npts, static_cast<int>(track.P.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const TrackPoint& p = track.P[static_cast<size_t>(k)];
        if (!(p.Elev > 0)) continue;
        // A distance that runs back (hand-made data) would fold the profile: keep it level instead.
        const double miles = out.empty() ? p.Cum_Dist : std::max<double>(out.back().miles, p.Cum_Dist);
        out.push_back({miles, p.Elev});
    }
    return out;
}

double ElevationAt(const std::vector<ProfilePoint>& profile, double miles) {
    if (profile.empty()) return 0;
    if (miles <= profile.front().miles) return profile.front().feet;
    if (miles >= profile.back().miles) return profile.back().feet;
    const auto next = std::upper_bound(profile.begin(), profile.end(), miles,
                                       [](double m, const ProfilePoint& p) { return m < p.miles; });
    const ProfilePoint& b = *next;
    const ProfilePoint& a = *(next - 1);
    if (b.miles <= a.miles) return b.feet;
    return a.feet + (b.feet - a.feet) * (miles - a.miles) / (b.miles - a.miles);
}

std::optional<StretchStats> StretchStatistics(const TrackState& track, double fromMiles, double toMiles) {
    const std::vector<ProfilePoint> profile = ProfileOf(track);
    if (profile.size() < 2 || !std::isfinite(fromMiles) || !std::isfinite(toMiles)) return std::nullopt;
    StretchStats s;
    s.fromMiles = std::clamp(std::min(fromMiles, toMiles), profile.front().miles, profile.back().miles);
    s.toMiles = std::clamp(std::max(fromMiles, toMiles), profile.front().miles, profile.back().miles);
    s.miles = s.toMiles - s.fromMiles;
    if (!(s.miles > 0)) return std::nullopt;
    double prev = ElevationAt(profile, s.fromMiles);
    for (const ProfilePoint& p : profile) {
        if (p.miles <= s.fromMiles || p.miles >= s.toMiles) continue;
        s.climbFeet += std::max(0.0, p.feet - prev);
        prev = p.feet;
    }
    const double last = ElevationAt(profile, s.toMiles);
    s.climbFeet += std::max(0.0, last - prev);
    s.averageGrade = percent(last - ElevationAt(profile, s.fromMiles), s.miles);
    if (s.miles <= kSteepestOverMiles) {
        s.steepestGrade = s.averageGrade;
    } else {
        double up = 0, down = 0;
        extremeRises(profile, s.fromMiles, s.toMiles, kSteepestOverMiles, up, down);
        s.steepestGrade = percent(up > 0 ? up : down, kSteepestOverMiles);
    }
    return s;
}

std::vector<std::string> StretchLines(const StretchStats& s, const std::string& timeLine, UnitSystem units) {
    const auto distance = [units](double miles) {
        return Trim(ShownFitted(units, Measure::Distance, miles, "F8.2"));
    };
    const std::string km = UnitWord(units, Measure::Distance);
    const std::string metres = UnitAbbrev(units, Measure::Height);
    // The steepest grade is always taken over a tenth of a mile; in metric its length in whole metres.
    const std::string window =
        units == UnitSystem::Imperial
            ? "0.1 mile"
            : Digits(std::lround(ToShown(units, Measure::Height, kSteepestOverMiles * kFeetPerMile))) + " " +
                  metres;
    std::vector<std::string> lines{
        "Stretch " + distance(s.fromMiles) + " to " + distance(s.toMiles) + " " + km,
        distance(s.miles) + " " + km + ", " +
            Digits(std::lround(ToShown(units, Measure::Height, s.climbFeet))) + " " + metres + " of climbing",
        "average grade " + grade(s.averageGrade) + ", steepest " + grade(s.steepestGrade) + " over " +
            window};
    if (!timeLine.empty()) lines.push_back(timeLine);
    return lines;
}

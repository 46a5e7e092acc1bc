/*
 * Learns a rider's pace class from the current ride log. RouteKeys matches a ride to a route,
 * first by a route number among the description's words, else by a title that begins the
 * description. RecentRouteRides gathers the latest matched rides as PaceRides from the route's
 * distance and climbing and the ride's speed. FitPace tries each pace class and keeps the one
 * whose predicted hours differ least in squares. LearnedPace reads the log file and chains these
 * steps, and PaceFitText words the result.
 */
#include "ridelog/learned_pace.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "common/file_read.h"
#include "common/numtext.h"
#include "common/session.h"
#include "ridelog/ridelog_file.h"
#include "routes/predictions.h"

namespace {

// A ride counts only if its distance is within this share of its route's. A 20-mile route accepts
// rides of 18 to 22 miles.
constexpr double kMostDistanceShare = 0.1;
constexpr float kSlowestKnownSpeed = 4;  // the input stores 4.0 for a ride typed without speed

bool separator(char ch) {
    return std::isspace(static_cast<unsigned char>(ch)) || ch == ',' || ch == '.' || ch == ';' || ch == ':' ||
           ch == '(' || ch == ')';
}

// Words are upper-cased so they match the upper-cased route numbers regardless of case. "Ride r12,
// wet" gives RIDE, R12, WET.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char ch : text) {
        if (separator(ch)) {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

// Riding hours of a ride at pace P, or nothing when the pace gives no speed on its climbing.
std::optional<double> predictedHours(const PaceRide& ride, int pace) {
    const float speed = PredictedSpeed(ride.feet / ride.miles, pace);
    // The negated test also rejects a NaN speed.
    if (!(speed > 0)) return std::nullopt;
    return ride.miles / static_cast<double>(speed);
}

// Sum of squared hour differences at pace P; infinite when the pace fails a ride.
double squaredError(const std::vector<PaceRide>& rides, int pace) {
    double sum = 0;
    for (const PaceRide& ride : rides) {
        const auto hours = predictedHours(ride, pace);
        // One ride the pace cannot predict rules that pace out entirely.
        if (!hours) return std::numeric_limits<double>::infinity();
        sum += (*hours - ride.hours) * (*hours - ride.hours);
    }
    return sum;
}

}  // namespace

RouteKeys::RouteKeys(const std::vector<Route>& routes) : routes_(routes) {
    for (size_t i = 0; i < routes.size(); ++i) {
        // Keys are trimmed and upper-cased like words(). Empty titles are not keyed, so no
        // description prefix can match them.
        numbers_.emplace(Upper(Trim(routes[i].Number)), i);
        std::string title = Upper(Trim(routes[i].Title));
        if (!title.empty()) titles_.emplace(std::move(title), i);
    }
}

std::optional<size_t> RouteKeys::Named(const std::string& description) const {
    // The first description word that equals a route number decides.
    for (const std::string& word : words(description)) {
        const auto found = numbers_.find(word);
        if (found != numbers_.end()) return found->second;
    }
    return std::nullopt;
}

std::optional<size_t> RouteKeys::OfRide(const Ride& ride) const {
    if (const auto named = Named(ride.Desc)) return named;
    // The ride input puts the route's title into the description; several routes may share a title.
    std::optional<size_t> best;
    const std::string desc = Upper(Trim(ride.Desc));
    const auto nearer = [&](size_t i) {
        if (!best) return true;
        const float mine = std::fabs(routes_[i].Miles - ride.Miles),
                    theirs = std::fabs(routes_[*best].Miles - ride.Miles);
        return mine < theirs || (mine == theirs && i < *best);
    };
    // Every prefix of the description is looked up, so a title matches when the description starts
    // with it. Among all matches the route nearest the ride's miles wins, with ties going to the
    // lower index. With two "HILL LOOP" routes of 20 and 25 miles, a 24-mile ride picks the
    // 25-mile one.
    for (size_t length = 1; length <= desc.size(); ++length) {
        const auto [from, to] = titles_.equal_range(desc.substr(0, length));
        for (auto it = from; it != to; ++it)
            if (nearer(it->second)) best = it->second;
    }
    return best;
}

std::optional<size_t> RouteNamed(const std::string& description, const std::vector<Route>& routes) {
    // Builds the keys anew on every call; RecentRouteRides builds them once for all rides.
    return RouteKeys(routes).Named(description);
}

std::optional<size_t> RouteOfRide(const Ride& ride, const std::vector<Route>& routes) {
    return RouteKeys(routes).OfRide(ride);
}

std::vector<PaceRide> RecentRouteRides(const std::vector<Ride>& rides, const std::vector<Route>& routes) {
    std::vector<PaceRide> found;
    const RouteKeys keys(routes);
    // Walks from the newest ride back. Inserting at the front keeps the result in oldest-first
    // order.
    for (auto it = rides.rbegin(); it != rides.rend() && found.size() < kRecentPaceRides; ++it) {
        const Ride& ride = *it;
        // Rides on bike "M" and rides at or below the placeholder speed are skipped.
        if (ride.Bike == "M" || !(ride.Speed > kSlowestKnownSpeed)) continue;
        const auto index = keys.OfRide(ride);
        if (!index) continue;
        const Route& route = routes[*index];
        // predictedHours divides by the route's miles, so only routes with positive miles and
        // non-negative climbing are kept.
        if (!(route.Miles > 0) || route.Feet < 0) continue;
        if (std::fabs(ride.Miles - route.Miles) > kMostDistanceShare * route.Miles) continue;
        // The route's figures stand for the ride's, and its hours come from the ride's speed: a
        // 30-mile route ridden at 15 takes 2 hours.
        found.insert(found.begin(),
                     PaceRide{route.Miles, route.Feet, route.Miles / static_cast<double>(ride.Speed)});
    }
    return found;
}

std::optional<PaceFit> FitPace(const std::vector<PaceRide>& rides) {
    if (static_cast<int>(rides.size()) < kFewestPaceRides) return std::nullopt;
    int best = -1;
    double bestError = std::numeric_limits<double>::infinity();
    // A strict < keeps the lowest pace on ties. best stays -1 only when no pace gives a finite
    // error.
    for (int pace = 0; pace < kPaceClasses; ++pace) {
        const double error = squaredError(rides, pace);
        if (error < bestError) {
            bestError = error;
            best = pace;
        }
    }
    if (best < 0) return std::nullopt;
    const int n = static_cast<int>(rides.size());
    // The error is the root mean square hour difference, in minutes: a sum of 0.09 over 4 rides
    // gives 0.15 h, which is 9 minutes.
    return PaceFit{best, 60.0 * std::sqrt(bestError / n), n};
}

std::string PaceFitText(const PaceFit& fit) {
    // No-break spaces keep the error and the count whole where a narrow panel wraps the line.
    const std::string nbsp = "\xC2\xA0";
    return "from your ride log: " + PaceCode(fit.pace) + " \xC2\xB1" + nbsp +
           Digits(std::lround(fit.errorMinutes)) + nbsp + "min (" + Digits(fit.rides) + nbsp + "rides)";
}

std::optional<PaceFit> LearnedPace(const Session& s) {
    // A log number of 0 or below means log 1; a number past the log count or an unreadable file
    // gives nothing.
    const int log = s.ridelog.RideLog_current > 0 ? s.ridelog.RideLog_current : 1;
    if (log > s.settings.RideLog_count) return std::nullopt;
    const auto lines = ReadTextLines(s.DataPath(RideLogFileName(log)));
    if (!lines) return std::nullopt;
    return FitPace(RecentRouteRides(ParseRideLogLines(*lines).rides, s.routes.Routes));
}

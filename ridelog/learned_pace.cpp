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

constexpr double kMostDistanceShare = 0.1;
constexpr float kSlowestKnownSpeed = 4;  // the input stores 4.0 for a ride typed without speed

bool separator(char ch) {
    return std::isspace(static_cast<unsigned char>(ch)) || ch == ',' || ch == '.' || ch == ';' || ch == ':' ||
           ch == '(' || ch == ')';
}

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
    if (!(speed > 0)) return std::nullopt;
    return ride.miles / static_cast<double>(speed);
}

// Sum of squared hour differences at pace P; infinite when the pace fails a ride.
double squaredError(const std::vector<PaceRide>& rides, int pace) {
    double sum = 0;
    for (const PaceRide& ride : rides) {
        const auto hours = predictedHours(ride, pace);
        if (!hours) return std::numeric_limits<double>::infinity();
        sum += (*hours - ride.hours) * (*hours - ride.hours);
    }
    return sum;
}

}  // namespace

std::optional<size_t> RouteNamed(const std::string& description, const std::vector<Route>& routes) {
    for (const std::string& word : words(description)) {
        for (size_t i = 0; i < routes.size(); ++i)
            if (Upper(Trim(routes[i].Number)) == word) return i;
    }
    return std::nullopt;
}

std::optional<size_t> RouteOfRide(const Ride& ride, const std::vector<Route>& routes) {
    if (const auto named = RouteNamed(ride.Desc, routes)) return named;
    // The ride input puts the route's title into the description; several routes may share a title.
    std::optional<size_t> best;
    const std::string desc = Upper(Trim(ride.Desc));
    for (size_t i = 0; i < routes.size(); ++i) {
        const std::string title = Upper(Trim(routes[i].Title));
        if (title.empty() || desc.compare(0, title.size(), title) != 0) continue;
        if (!best || std::fabs(routes[i].Miles - ride.Miles) < std::fabs(routes[*best].Miles - ride.Miles))
            best = i;
    }
    return best;
}

std::vector<PaceRide> RecentRouteRides(const std::vector<Ride>& rides, const std::vector<Route>& routes) {
    std::vector<PaceRide> found;
    for (auto it = rides.rbegin(); it != rides.rend() && found.size() < kRecentPaceRides; ++it) {
        const Ride& ride = *it;
        if (ride.Bike == "M" || !(ride.Speed > kSlowestKnownSpeed)) continue;
        const auto index = RouteOfRide(ride, routes);
        if (!index) continue;
        const Route& route = routes[*index];
        if (!(route.Miles > 0) || route.Feet < 0) continue;
        if (std::fabs(ride.Miles - route.Miles) > kMostDistanceShare * route.Miles) continue;
        found.insert(found.begin(),
                     PaceRide{route.Miles, route.Feet, route.Miles / static_cast<double>(ride.Speed)});
    }
    return found;
}

std::optional<PaceFit> FitPace(const std::vector<PaceRide>& rides) {
    if (static_cast<int>(rides.size()) < kFewestPaceRides) return std::nullopt;
    int best = -1;
    double bestError = std::numeric_limits<double>::infinity();
    for (int pace = 0; pace < kPaceClasses; ++pace) {
        const double error = squaredError(rides, pace);
        if (error < bestError) {
            bestError = error;
            best = pace;
        }
    }
    if (best < 0) return std::nullopt;
    const int n = static_cast<int>(rides.size());
    return PaceFit{best, 60.0 * std::sqrt(bestError / n), n};
}

std::string PaceFitText(const PaceFit& fit) {
    // No-break spaces keep the error and the count whole where a narrow panel wraps the line.
    const std::string nbsp = "\xC2\xA0";
    return "from your ride log: " + PaceCode(fit.pace) + " \xC2\xB1" + nbsp +
           Digits(std::lround(fit.errorMinutes)) + nbsp + "min (" + Digits(fit.rides) + nbsp + "rides)";
}

std::optional<PaceFit> LearnedPace(const Session& s) {
    const int log = s.ridelog.RideLog_current > 0 ? s.ridelog.RideLog_current : 1;
    if (log > s.settings.RideLog_count) return std::nullopt;
    const auto lines = ReadTextLines(s.DataPath(RideLogFileName(log)));
    if (!lines) return std::nullopt;
    return FitPace(RecentRouteRides(ParseRideLogLines(*lines).rides, s.routes.Routes));
}

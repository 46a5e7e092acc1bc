#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/ride_log.h"
#include "common/route_model.h"

struct Session;

// The pace class a rider's own rides show, fitted to the prediction model.
//
// A ride log keeps each ride's average riding speed (the ride's pace class is worked out from it as the
// prediction panel works out its average speed), not the time spent stopped, so the rides tell the pace
// class and nothing of the riding factor: the fit is of riding times, and the riding factor stays the
// rider's own.

// At least this many rides on stored routes before a pace is offered: one or two rides say more about
// the day than about the rider.
constexpr int kFewestPaceRides = 3;
// The newest rides on stored routes that count; older ones belong to another season's legs.
constexpr int kRecentPaceRides = 20;

// One ride on a stored route: the route's distance and climbing, and the hours the ride's speed takes
// over that distance.
struct PaceRide {
    float miles = 0;
    float feet = 0;
    double hours = 0;
};

struct PaceFit {
    int pace = 0;             // 0 "SL-" .. 20 "S+"
    double errorMinutes = 0;  // root mean square of predicted minus ridden riding time
    int rides = 0;
};

// The stored routes' numbers and titles as rides name them (upper case, blanks trimmed), worked out once
// for a whole log: a log of 4000 rides is matched against 1500 routes at every start.
class RouteKeys {
  public:
    explicit RouteKeys(const std::vector<Route>& routes);
    std::optional<size_t> Named(const std::string& description) const;
    std::optional<size_t> OfRide(const Ride& ride) const;

  private:
    const std::vector<Route>& routes_;
    std::unordered_map<std::string, size_t> numbers_;      // the first route of each number
    std::unordered_multimap<std::string, size_t> titles_;  // every route by its title
};

// The stored route a ride names: the first word of its description (blanks and the commas, points,
// colons and brackets around it aside) equal to a route number, without regard to case. Nothing when
// no word names one.
std::optional<size_t> RouteNamed(const std::string& description, const std::vector<Route>& routes);

// The stored route a ride was on: the one its description names by number, else the one whose title
// the description begins with (as the ride input fills it; of routes sharing a title, the one nearest
// the ride's distance).
std::optional<size_t> RouteOfRide(const Ride& ride, const std::vector<Route>& routes);

// The newest kRecentPaceRides rides, in log order, on a stored route (RouteOfRide): rides on a
// mountain bike, rides without a speed (4 mph or less, the input's default) and rides whose distance
// differs from the route's by more than a tenth (another way was taken) are left out.
std::vector<PaceRide> RecentRouteRides(const std::vector<Ride>& rides, const std::vector<Route>& routes);

// The pace class whose predicted riding times are nearest the ridden ones in the least-squares sense.
// A class that predicts no speed for one of the rides (too steep) is not a candidate. Nothing for
// fewer than kFewestPaceRides rides.
std::optional<PaceFit> FitPace(const std::vector<PaceRide>& rides);

// "from your ride log: MB+ ± 6 min (12 rides)", the blanks after "±" and in "12 rides" no-break spaces.
std::string PaceFitText(const PaceFit& fit);

// The fit over the rides of the ride log in use (the first log when none was opened), read from its
// file; nothing when there is no such log or too few of its rides name a stored route.
std::optional<PaceFit> LearnedPace(const Session& s);

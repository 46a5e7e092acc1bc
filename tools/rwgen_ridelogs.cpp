// Two riders' ride logs over three seasons on the example region's routes: RIDELOG1.LIB and RIDELOG2.LIB.
#include <algorithm>
#include <cmath>

#include "common/file_read.h"
#include "common/numtext.h"
#include "ridelog/ridelog_file.h"
#include "routes/routes_file.h"
#include "tools/rwgen.h"
#include "tools/rwgen_random.h"

namespace {

struct Rider {
    const char* title;
    float flatSpeed;     // mph on a flat road at the start of a season
    double weekendOdds;  // chance of a ride on a summer weekend day
    double weekdayOdds;
    double mountainOdds;  // share of rides on the mountain bike
    const char* partner;  // named in some descriptions
};

const Rider kRiders[] = {
    {"Ann Kessler", 15.8f, 0.85, 0.4, 0.06, "Ben"},
    {"Ben Ortiz", 14.2f, 0.75, 0.3, 0.22, "Ann"},
};
const char* const kYears[] = {"05", "06", "07"};
const int kMonthStart[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
const char* const kTrails[] = {"trail ride, Misty Glen woods", "trail ride, quarry loop",
                               "trail ride, ridge singletrack"};

std::string TwoDigits(int v) {
    return (v < 10 ? "0" : "") + Digits(v);
}

// "yymmdd" of a day of a year without 29 February.
std::string DateOf(const char* yy, int day) {
    int m = 0;
    while (m < 11 && day > kMonthStart[m + 1]) ++m;
    return yy + TwoDigits(m + 1) + TwoDigits(day - kMonthStart[m]);
}

// Summer rides are more likely than spring and autumn ones; winter days have few.
double SeasonOdds(int day) {
    const double peak = 196;  // mid-July
    return std::max(0.05, std::exp(-std::pow((day - peak) / 70.0, 2)));
}

float Round1(double v) {
    return static_cast<float>(std::round(v * 10) / 10);
}

// Miles an hour lost to climbing, as the pace classes reckon it: nothing up to 20 feet a mile, then
// 0.05 for every foot a mile up to 100 and 0.02 beyond, so a rider keeps the class across the terrain.
double ClimbingCost(double hilly) {
    return 0.05 * std::clamp(hilly - 20, 0.0, 80.0) + 0.02 * std::max(0.0, hilly - 100);
}

// How a ride went beside the rider's usual pace, named in the description.
struct Effort {
    const char* note;
    double mph;
};
const Effort kEfforts[] = {
    {"club ride", 0.8}, {"windy", -1.2}, {"rain at the end", -0.5}, {"easy spin", -1.8}, {"tempo", 1.2}};

Ride RoadRide(const Rider& r, const Route& route, double fitness, GenRandom& rnd) {
    Ride ride;
    ride.Bike = "R";
    ride.Miles = route.Miles;
    ride.Feet = route.Feet;
    const double hilly = route.Feet / std::max(route.Miles, 1.0f);
    double speed = r.flatSpeed + fitness - ClimbingCost(hilly) + rnd.Uniform(-1.2, 1.2);
    ride.Desc = route.Number + " " + TrimRight(route.Title);
    if (hilly > 45) ride.Desc += ", hills";
    if (rnd.Chance(0.25)) {
        const Effort& e = kEfforts[rnd.Below(5)];
        ride.Desc += std::string(", ") + e.note;
        speed += e.mph;
    }
    if (rnd.Chance(0.1)) ride.Desc += std::string(", with ") + r.partner;
    ride.Speed = Round1(speed);
    return ride;
}

Ride MountainRide(const Rider& r, GenRandom& rnd) {
    Ride ride;
    ride.Bike = "M";
    ride.Miles = Round1(rnd.Uniform(8, 24));
    ride.Feet = static_cast<float>(std::round(ride.Miles * rnd.Uniform(60, 130) / 10) * 10);
    ride.Speed = Round1(r.flatSpeed - 6 + rnd.Uniform(-1.0, 1.0));
    ride.Desc = kTrails[rnd.Below(3)];
    return ride;
}

// A long hilly route ridden out further to pass a hundred miles.
Ride HillyCentury(const Rider& r, const Route& route, GenRandom& rnd) {
    Ride ride;
    ride.Bike = "R";
    ride.Miles = Round1(rnd.Uniform(100, 112));
    ride.Feet = static_cast<float>(std::round(route.Feet / route.Miles * ride.Miles / 10) * 10);
    // A long day costs another mile an hour.
    ride.Speed = Round1(r.flatSpeed - ClimbingCost(route.Feet / route.Miles) - 1 + rnd.Uniform(-0.5, 0.5));
    ride.Desc = "Hilly century: " + route.Number + " and on, hills, club ride";
    return ride;
}

std::vector<Ride> Season(const Rider& r, const char* yy, int yearIndex, const std::vector<Route>& routes,
                         const std::vector<Route>& longHilly, GenRandom& rnd) {
    std::vector<Ride> rides;
    const int centuryDays[] = {160 + rnd.Below(10), 200 + rnd.Below(10), 235 + rnd.Below(10)};
    for (int day = 1; day <= 365; ++day) {
        const bool weekend = (day + yearIndex) % 7 < 2;
        const double fitness = 1.5 * SeasonOdds(day) + 0.3 * yearIndex;
        Ride ride;
        if (std::find(std::begin(centuryDays), std::end(centuryDays), day) != std::end(centuryDays)) {
            ride = HillyCentury(
                r, longHilly[static_cast<size_t>(rnd.Below(static_cast<int>(longHilly.size())))], rnd);
        } else if (rnd.Chance(SeasonOdds(day) * (weekend ? r.weekendOdds : r.weekdayOdds))) {
            ride = rnd.Chance(r.mountainOdds)
                       ? MountainRide(r, rnd)
                       : RoadRide(r, routes[static_cast<size_t>(rnd.Below(static_cast<int>(routes.size())))],
                                  fitness, rnd);
        } else {
            continue;
        }
        ride.Date = DateOf(yy, day);
        rides.push_back(ride);
    }
    return rides;
}

}  // namespace

bool GenRideLogs(GenContext& ctx, std::string& error) {
    auto lines = ReadTextLines(ctx.outDir + kRoutesFileName);
    if (!lines) {
        error = "the routes file must be written first";
        return false;
    }
    const auto parsed = ParseRoutesLines(*lines);
    const std::vector<Route> routes = parsed.ok() ? parsed.value() : std::vector<Route>();
    std::vector<Route> longHilly;
    for (const Route& route : routes)
        if (route.Miles > 60 && route.Feet / route.Miles > 40) longHilly.push_back(route);
    if (routes.empty() || longHilly.empty()) {
        error = "the routes file has no long hilly routes for the ride logs";
        return false;
    }
    GenRandom rnd(20070415);
    for (size_t n = 0; n < std::size(kRiders); ++n) {
        std::vector<Ride> rides;
        for (int y = 0; y < 3; ++y) {
            const std::vector<Ride> season = Season(kRiders[n], kYears[y], y, routes, longHilly, rnd);
            rides.insert(rides.end(), season.begin(), season.end());
        }
        const std::string title = kRiders[n].title;
        ctx.rideLogTitles.push_back(title);
        if (!WriteGenFile(ctx, RideLogFileName(static_cast<int>(n) + 1), RideLogFileText(title, rides),
                          error))
            return false;
    }
    ctx.keywords = {"hills", "century", "trail", "club ride", "rain"};
    return true;
}

// Learned pace: the pace class that fits the rides a log holds on stored routes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/numtext.h"
#include "common/session.h"
#include "ridelog/learned_pace.h"
#include "ridelog/ridelog_file.h"
#include "routes/predictions.h"

namespace {

Route MakeRoute(const std::string& number, float miles, float feet, const std::string& title = "") {
    Route r;
    r.Title = PadRight(title, 80);
    r.Number = PadRight(number, 6);
    r.Miles = miles;
    r.Feet = feet;
    return r;
}

// Flat, rolling and hilly routes, so that every band of the model is ridden.
std::vector<Route> Routes() {
    return {MakeRoute("FLT010", 30, 300),   MakeRoute("RLL020", 42, 2100), MakeRoute("HIL030", 25, 3500),
            MakeRoute("MIX040", 55, 4400),  MakeRoute("SHT050", 12, 150),  MakeRoute("BIG060", 80, 9000),
            MakeRoute("abc070", 20.5, 1025)};
}

Ride MakeRide(const std::string& desc, float miles, float feet, float speed, const std::string& bike = "R") {
    Ride r;
    r.Date = "070501";
    r.Bike = bike;
    r.Miles = miles;
    r.Feet = feet;
    r.Speed = speed;
    r.Desc = desc;
    return r;
}

// A log whose rides were ridden at `pace` with the speed off by up to `noise` (a share), one ride per
// route and round again, each ride line written and read back as the file holds it.
std::vector<Ride> SyntheticLog(int pace, double noise, int count) {
    const std::vector<Route> routes = Routes();
    const double wobble[] = {0.6, -1.0, 0.2, 0.9, -0.4, -0.7, 1.0, -0.1};
    std::vector<std::string> lines{"Ridelog File for Test"};
    for (int i = 0; i < count; ++i) {
        const Route& route = routes[static_cast<size_t>(i) % routes.size()];
        const float speed = PredictedSpeed(route.Feet / route.Miles, pace) *
                            static_cast<float>(1 + noise * wobble[static_cast<size_t>(i) % 8]);
        lines.push_back(
            RideFileLine(MakeRide(Trim(route.Number) + " club ride", route.Miles, route.Feet, speed)));
    }
    return ParseRideLogLines(lines).rides;
}

TEST(LearnedPace, RecoversTheKnownPaceFromASyntheticLog) {
    struct Case {
        int pace;
        double noise;
    };
    // The speeds are written with one decimal, which is noise of its own at slow paces.
    const Case cases[] = {{2, 0.0}, {7, 0.02}, {13, 0.03}, {14, 0.02}, {18, 0.03}, {20, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pace " + PaceCode(c.pace));
        const auto fit = FitPace(RecentRouteRides(SyntheticLog(c.pace, c.noise, 14), Routes()));
        ASSERT_TRUE(fit);
        EXPECT_EQ(fit->pace, c.pace);
        EXPECT_EQ(fit->rides, 14);
        // A few minutes on rides of one to fifteen hours.
        EXPECT_LT(fit->errorMinutes, 10.0);
    }
}

TEST(LearnedPace, ErrorIsTheRootMeanSquareOfTheRidingTimes) {
    // Two rides 6 minutes slow and one 6 minutes fast at MB: typical error 6 minutes.
    const int pace = 13;
    std::vector<PaceRide> rides;
    for (double shift : {0.1, 0.1, -0.1}) {
        const float miles = 30, feet = 1500;
        rides.push_back({miles, feet, miles / PredictedSpeed(feet / miles, pace) + shift});
    }
    const auto fit = FitPace(rides);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->pace, pace);
    EXPECT_NEAR(fit->errorMinutes, 6.0, 1e-3);
    EXPECT_EQ(PaceFitText(*fit),
              "from your ride log: MB \xC2\xB1\xC2\xA0"
              "6\xC2\xA0min (3\xC2\xA0rides)");
}

TEST(LearnedPace, WhichRidesCount) {
    const std::vector<Route> routes = Routes();
    const std::vector<Ride> log = {
        MakeRide("FLT010 morning", 30, 300, 15),
        MakeRide("XYZ999 unknown route number", 30, 300, 30),
        MakeRide("trail ride, FLT010 woods", 30, 300, 9, "M"),  // mountain bike
        MakeRide("bike ride", 30, 300, 25),                     // names no route
        MakeRide("(abc070), lower case", 20.5, 1025, 14),       // case and brackets aside
        MakeRide("RLL020 speed not typed", 42, 2100, 4),        // the input's default speed
        MakeRide("RLL020 with a long detour", 60, 2600, 14),    // another way
        MakeRide("Big day: HIL030, hills", 25.4, 3500, 11),     // within a tenth
    };
    const std::vector<PaceRide> rides = RecentRouteRides(log, routes);
    ASSERT_EQ(rides.size(), 3u);
    EXPECT_FLOAT_EQ(rides[0].miles, 30);
    EXPECT_DOUBLE_EQ(rides[0].hours, 2.0);
    EXPECT_FLOAT_EQ(rides[1].miles, 20.5f);
    EXPECT_FLOAT_EQ(rides[2].feet, 3500);  // the route's climbing, the ride's speed over the route
    EXPECT_NEAR(rides[2].hours, 25.0 / 11, 1e-6);
}

TEST(LearnedPace, RidesTypedWithTheRouteLookupCarryItsTitle) {
    // Two routes share a title (out and back from two starts); the ride's distance tells them apart.
    const std::vector<Route> routes = {MakeRoute("GCB010", 45.7f, 700, "Loop out Maple Beach Road"),
                                       MakeRoute("GCB043", 48.7f, 2700, "Loop out Maple Beach Road"),
                                       MakeRoute("OKC011", 14.7f, 1213, "Sunrise loop")};
    const Ride titled[] = {MakeRide("Loop out Maple Beach Road", 48.7f, 2700, 15),
                           MakeRide("Loop out Maple Beach Road                ", 45.7f, 700, 16),
                           MakeRide("SUNRISE LOOP, windy", 14.7f, 1213, 12),
                           MakeRide("Maple Beach Road again", 45.7f, 700, 16)};  // not the title
    const size_t expected[] = {1, 0, 2};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(titled[i].Desc);
        const auto route = RouteOfRide(titled[i], routes);
        ASSERT_TRUE(route);
        EXPECT_EQ(*route, expected[i]);
    }
    EXPECT_FALSE(RouteOfRide(titled[3], routes));
    // A number in the description wins over a title it also holds.
    EXPECT_EQ(RouteOfRide(MakeRide("Loop out Maple Beach Road, really OKC011", 14.7f, 1213, 12), routes), 2u);
}

TEST(LearnedPace, TooFewRidesOrOnlyTheNewestCount) {
    const std::vector<Route> routes = Routes();
    std::vector<Ride> log;
    for (int i = 0; i < kFewestPaceRides - 1; ++i) log.push_back(MakeRide("FLT010", 30, 300, 15));
    log.push_back(MakeRide("NOPE01 unknown", 30, 300, 15));
    EXPECT_FALSE(FitPace(RecentRouteRides(log, routes)));
    EXPECT_FALSE(FitPace({}));

    // Old slow rides, then more than enough new fast ones: only the newest count.
    std::vector<Ride> seasons(30, MakeRide("FLT010 early season", 30, 300, PredictedSpeed(10, 3)));
    for (int i = 0; i < kRecentPaceRides; ++i)
        seasons.push_back(MakeRide("FLT010", 30, 300, PredictedSpeed(10, 17)));
    const auto fit = FitPace(RecentRouteRides(seasons, routes));
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->rides, kRecentPaceRides);
    EXPECT_EQ(fit->pace, 17);
}

TEST(LearnedPace, ReadsTheLogInUseOrTheFirst) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("rw_pace_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Session s;
    s.home = dir.string() + "/";
    s.settings.path = "./";
    s.routes.Routes = Routes();
    EXPECT_FALSE(LearnedPace(s));  // no log at all
    s.settings.RideLog_count = 2;
    for (int log : {1, 2}) {
        std::ofstream out(dir / RideLogFileName(log), std::ios::binary);
        out << "Ridelog File for Test\r\n";
        for (const Ride& ride : SyntheticLog(log == 1 ? 9 : 16, 0.01, 7)) out << RideFileLine(ride) << "\r\n";
    }
    auto fit = LearnedPace(s);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->pace, 9);
    s.ridelog.RideLog_current = 2;
    fit = LearnedPace(s);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->pace, 16);
    fs::remove_all(dir);
}

}  // namespace

/*
 * Tests for importing rides from GPX, TCX, gzipped GPX and FIT files into a ride log. Each fixture
 * test loads the example region, builds a route matcher from its traced route shapes, writes
 * generated activity files into a temporary folder and runs the import planner. The plans are then
 * checked for new, already-logged and refused files, for the summary text and for a log that is
 * nearly full. Free-standing tests cover the activity reader, ISO time parsing and the smoothing
 * of climbing. FIT fixtures come from gpsbabel, and those cases are skipped when it cannot be run.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>

#include "activity_files.h"
#include "case_names.h"
#include "common/child_process.h"
#include "fake_platform.h"
#include "ridelog/activity_reader.h"
#include "ridelog/activity_summary.h"
#include "ridelog/learned_pace.h"
#include "ridelog/ride_import.h"
#include "ridelog/route_match.h"

using activity_files::Riding;

namespace {

// Local dates are those of the rider's zone: the rides start at 08:00 UTC, the same day in UTC.
class InUtc {
  public:
    // Keeps any existing TZ so the destructor can put it back. tzset makes the C library read the
    // variable again, so the code under test converts local times in UTC for as long as the guard
    // lives.
    InUtc() {
        const char* tz = std::getenv("TZ");
        if (tz) saved_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // Puts back the saved zone, or removes TZ if none was set, then calls tzset again so later
    // tests see the process's own zone.
    ~InUtc() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    // Empty when TZ was unset at construction, which keeps "unset" apart from "set to an empty
    // string".
    std::optional<std::string> saved_;
};

// Only checks that `gpsbabel -V` runs and exits with status 0; whether the FIT conversion works
// shows in fitFrom's own status.
bool gpsbabelWritesFit() {
    return RunProgram({"gpsbabel", "-V"}, 4096).status == 0;
}

// FIT converted from a GPX file by gpsbabel; empty when it cannot.
std::string fitFrom(const TempDir& dir, const std::string& gpxName, const std::string& fitName) {
    // -t takes tracks, -i/-f name the GPX input and -o/-F name the garmin_fit output. A nonzero
    // exit gives an empty path, which the callers assert against.
    const ChildOutput run = RunProgram(
        {"gpsbabel", "-t", "-i", "gpx", "-f", dir.file(gpxName), "-o", "garmin_fit", "-F", dir.file(fitName)},
        4096);
    return run.status == 0 ? dir.file(fitName) : std::string();
}

// ASSERT_NE in a void helper returns only from this helper, so the calling test carries on after a
// failed open.
void writeGz(const std::string& path, const std::string& text) {
    gzFile f = gzopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
    gzclose(f);
}

// Members are built in declaration order, so `utc` sets TZ before the Session is built and is
// destroyed last.
class ActivityImport : public ::testing::Test {
  protected:
    // `matcher` stays empty when the test is skipped, so it is dereferenced only in tests where
    // SetUp got past the skip.
    void SetUp() override {
        if (!activity_files::LoadExample(s)) GTEST_SKIP() << "no example region in the source tree";
        matcher.emplace(TracedRouteShapes(s.roads, s.routes));
    }
    // At takes the index that RouteIndex returns, while RouteOfRide's answer is compared with that
    // index less one.
    const Route& route(const std::string& number) {
        return s.routes.At(activity_files::RouteIndex(s, number));
    }
    // Every plan files its rides under bike "R". The log defaults to empty, so nothing counts as
    // already logged.
    RideImportPlan plan(const std::vector<std::string>& files, const std::vector<Ride>& log = {}) {
        return PlanRideImport(files, log, s.routes.Routes, *matcher, "R");
    }
    InUtc utc;
    Session s;
    TempDir dir;
    std::optional<RouteMatcher> matcher;
};

struct RouteCase {
    const char* number;
    const char* format;  // "gpx", "tcx", "gpx.gz" or "fit"
};

class RideOverRoute : public ActivityImport, public ::testing::WithParamInterface<RouteCase> {};

// A loop, an out-and-back ridden over the same roads both ways, and a hilly day, in every format.
TEST_P(RideOverRoute, MatchesItWithItsDistanceAndClimbing) {
    const RouteCase c = GetParam();
    const std::string format = c.format;
    std::string path;
    // A TCX file is written directly; every other format starts from the generated GPX.
    if (format == "tcx") {
        dir.write("ride.tcx", activity_files::RideTcx(s, c.number));
        path = dir.file("ride.tcx");
    } else {
        dir.write("ride.gpx", activity_files::RideGpx(s, c.number));
        path = dir.file("ride.gpx");
        // The gzip case wraps the same GPX text, so only the decompression path differs from the
        // plain GPX case.
        if (format == "gpx.gz") {
            writeGz(dir.file("ride.gpx.gz"), dir.read("ride.gpx"));
            path = dir.file("ride.gpx.gz");
        }
        if (format == "fit") {
            if (!gpsbabelWritesFit())
                GTEST_SKIP() << "gpsbabel, which writes the FIT fixture, is not installed";
            path = fitFrom(dir, "ride.gpx", "ride.fit");
            ASSERT_FALSE(path.empty()) << "gpsbabel could not write FIT";
        }
    }
    // Exactly one file is named, so a correct plan has no refusals and one fresh ride.
    const RideImportPlan p = plan({path});
    ASSERT_TRUE(p.refused.empty()) << p.refused[0].reason;
    ASSERT_EQ(p.fresh.size(), 1u);
    const Ride& ride = p.fresh[0];
    const Route& r = route(c.number);
    EXPECT_EQ(ride.Desc, RouteDescription(r));
    // The date is six characters, year then month then day, taken from the ride's start in the UTC
    // zone set by the fixture.
    EXPECT_EQ(ride.Date, "260501");
    EXPECT_EQ(ride.Bike, "R");
    // A TCX file records the device's distance, here the route's own; GPX and FIT hold only the points,
    // whose line is what a GPS riding the route records.
    const double miles = format == "tcx"
                             ? r.Miles
                             : activity_files::DrawnMetres(s.track).back() / activity_files::kMetresPerMile;
    // The first check compares the ride with what its own source holds, to within 1%. The second
    // compares it with the route's nominal miles, to within 4%.
    EXPECT_NEAR(ride.Miles, miles, 0.01 * miles);
    EXPECT_NEAR(ride.Miles, r.Miles, 0.04 * r.Miles);
    EXPECT_NEAR(ride.Feet, r.Feet, 0.05 * r.Feet);
    EXPECT_NEAR(ride.Speed, 15, 0.3);
    // The learned pace takes the ride as one on that route.
    EXPECT_EQ(RouteOfRide(ride, s.routes.Routes),
              static_cast<size_t>(activity_files::RouteIndex(s, c.number) - 1));
}

INSTANTIATE_TEST_SUITE_P(ExampleRoutes, RideOverRoute,
                         ::testing::Values(RouteCase{"ALV010", "gpx"}, RouteCase{"ALV022", "gpx"},
                                           RouteCase{"ALV033", "gpx"}, RouteCase{"ALV033", "tcx"},
                                           RouteCase{"ALV010", "tcx"}, RouteCase{"ALV022", "gpx.gz"},
                                           RouteCase{"ALV033", "fit"}),
                         [](const ::testing::TestParamInfo<RouteCase>& k) {
                             // The route number and the format together name each case, since
                             // ALV033 appears in three formats and ALV010 in two.
                             return CaseName(std::string(k.param.number) + " " + k.param.format);
                         });

// With the 45-minute stop left out, the moving speed stays near the 12 mph the rider was given.
TEST_F(ActivityImport, ALongStopIsLeftOutOfTheMovingSpeed) {
    Riding riding;
    riding.mph = 12;
    riding.stopAt = 20;
    riding.stopSeconds = 45 * 60;
    dir.write("stop.gpx", activity_files::RideGpx(s, "ALV010", riding));
    const RideImportPlan p = plan({dir.file("stop.gpx")});
    ASSERT_EQ(p.fresh.size(), 1u);
    EXPECT_NEAR(p.fresh[0].Speed, 12, 0.25);
    EXPECT_EQ(p.fresh[0].Desc, RouteDescription(route("ALV010")));
}

TEST_F(ActivityImport, ARouteRiddenBackwardsOrElsewhereMatchesNoRoute) {
    // The loop ridden the other way round: the points in reverse order, times still running forward.
    Activity backwards = ReadActivityText(activity_files::RideGpx(s, "ALV010")).value();
    // The points are reversed, then the original times are copied back in their original order, so
    // the times still rise. Only the direction of travel differs, which the matcher must reject on
    // its own.
    std::vector<ActivityPoint> pts(backwards.points.rbegin(), backwards.points.rend());
    for (size_t i = 0; i < pts.size(); ++i) pts[i].seconds = backwards.points[i].seconds;
    backwards.points = pts;
    EXPECT_FALSE(matcher->Match(backwards));
    // The same ride moved a mile north is near no stored route.
    Activity elsewhere = ReadActivityText(activity_files::RideGpx(s, "ALV010")).value();
    // Every point moves by the same amount, so the shape is unchanged and only the position keeps
    // it from matching.
    for (ActivityPoint& p : elsewhere.points) p.lat += 1.0 / 69;
    EXPECT_FALSE(matcher->Match(elsewhere));
}

TEST_F(ActivityImport, AFileImportedTwiceIsOneRide) {
    dir.write("a.gpx", activity_files::RideGpx(s, "ALV022"));
    dir.write("b.tcx", activity_files::RideTcx(s, "ALV033"));
    RideLogState log;
    // The folder holds a.gpx and b.tcx, and a.gpx is also named by itself. That gives 2 fresh
    // rides and 1 counted as already seen.
    const RideImportPlan first = plan({dir.str(), dir.file("a.gpx")});
    EXPECT_EQ(first.fresh.size(), 2u);
    EXPECT_EQ(first.already, 1);  // the folder's a.gpx named again
    EXPECT_EQ(AddImportedRides(log, first), 2);
    EXPECT_EQ(log.RideLog_changed, 1);
    // Planning the folder again against the log's rides finds both rides already there, so nothing
    // is fresh.
    const RideImportPlan again = plan({dir.str()}, log.Rides);
    EXPECT_TRUE(again.fresh.empty());
    EXPECT_EQ(again.already, 2);
    EXPECT_EQ(RideImportSummary(again), "0 new rides, 2 already in the log, 0 refused.");
}

TEST_F(ActivityImport, DamagedAndForeignFilesAreNamedAndSkipped) {
    const std::string gpx = activity_files::RideGpx(s, "ALV010");
    dir.write("good.gpx", gpx);
    dir.write("cut.gpx", gpx.substr(0, gpx.size() / 2));
    dir.write("photo.gpx", "\x89PNG\r\n\x1a\nnot xml at all");
    dir.write("routes.gpx", TrackGpxText(s.track, "ALV010", "planned"));  // no times: a plan, not a ride
    dir.write("other.tcx", "<?xml version=\"1.0\"?><kml><Document/></kml>");
    dir.write("cut.fit", std::string(".FIT\x0e\x10", 6));
    dir.write("notes.txt", "not an activity");  // not an activity's name: the folder's other files stay out
    // notes.txt is not an activity file and must be absent from `refused`, which is why `why` is
    // expected to hold exactly five entries.
    const RideImportPlan p = plan({dir.str()});
    EXPECT_EQ(p.fresh.size(), 1u);
    std::map<std::string, std::string> why;
    // Reasons are keyed by the part after the last '/'. When a path has no '/', rfind gives npos,
    // and npos+1 wraps to 0, keeping the whole path.
    for (const RefusedRideFile& r : p.refused) why[r.path.substr(r.path.rfind('/') + 1)] = r.reason;
    const std::vector<std::pair<std::string, std::string>> want = {
        {"cut.gpx", "damaged: "},
        {"photo.gpx", "damaged: "},
        {"routes.gpx", "no times"},
        {"other.tcx", "not a GPX or TCX file"},
        {"cut.fit", gpsbabelWritesFit() ? "damaged or not a FIT file" : "gpsbabel"}};
    EXPECT_EQ(why.size(), want.size());
    // Only the start of each reason is fixed, since a reason such as "damaged: " carries the
    // reader's own detail after it.
    for (const auto& [file, start] : want) {
        SCOPED_TRACE(file);
        EXPECT_NE(why[file].find(start), std::string::npos) << why[file];
    }
    const std::string summary = RideImportSummary(p);
    // The summary's first line carries the counts; later lines name each refused path followed by
    // its reason.
    EXPECT_EQ(summary.substr(0, summary.find('\n')), "1 new ride, 0 already in the log, 5 refused.");
    EXPECT_NE(summary.find(dir.file("cut.gpx") + ": damaged: "), std::string::npos) << summary;
}

// One slot below the limit with two new rides: both are planned fresh, only one fits, and
// AddImportedRides adds just that one.
TEST_F(ActivityImport, ANearlyFullLogTakesWhatFitsAndSaysSo) {
    dir.write("a.gpx", activity_files::RideGpx(s, "ALV022"));
    dir.write("b.gpx", activity_files::RideGpx(s, "ALV033"));
    RideLogState log;
    log.Rides.assign(kMaxRides - 1, Ride{});
    const RideImportPlan p = plan({dir.str()}, log.Rides);
    EXPECT_EQ(p.fresh.size(), 2u);
    EXPECT_EQ(p.fit, 1);
    EXPECT_NE(RideImportSummary(p).find("Only 1 of the new rides fit: a ride log holds 4000 rides at most."),
              std::string::npos);
    EXPECT_EQ(AddImportedRides(log, p), 1);
    EXPECT_EQ(log.Ride_Count(), kMaxRides);
}

// Files from phones and other programs: GPX 1.0 with its points' times, TCX activities whose first
// points carry only heart rate, namespace prefixes.
TEST(ActivityReader, ReadsGpxTenAndTcxActivities) {
    // The GPX 1.0 sample decodes &amp; in the title and accepts both "Z" and "+00:00" offsets. Its
    // two points are 5 minutes, that is 300 s, apart.
    const std::string gpx10 =
        "<?xml version=\"1.0\"?>\n<gpx version=\"1.0\" xmlns=\"http://www.topografix.com/GPX/1/0\">"
        "<trk><name>Evening &amp; hills</name><trkseg>"
        "<trkpt lat=\"42.1\" lon=\"-71.1\"><ele>10.5</ele><time>2026-05-01T18:00:00Z</time></trkpt>"
        "<trkpt lat=\"42.11\" lon=\"-71.1\"><ele>20</ele><time>2026-05-01T18:05:00+00:00</time></trkpt>"
        "</trkseg></trk></gpx>";
    const ActivityRead a = ReadActivityText(gpx10);
    ASSERT_TRUE(a.ok()) << a.problem().text;
    EXPECT_EQ(a.value().title, "Evening & hills");
    ASSERT_EQ(a.value().points.size(), 2u);
    EXPECT_DOUBLE_EQ(*a.value().points[0].metres, 10.5);
    EXPECT_DOUBLE_EQ(*a.value().points[1].seconds - *a.value().points[0].seconds, 300);

    // Uses a prefixed namespace throughout. The first trackpoint has a time and heart rate but no
    // position, so only the second is kept.
    const std::string tcx =
        "<ns:TrainingCenterDatabase xmlns:ns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\">"
        "<ns:Activities><ns:Activity Sport=\"Biking\"><ns:Id>2026-05-01T06:00:00Z</ns:Id><ns:Lap><ns:Track>"
        "<ns:Trackpoint><ns:Time>2026-05-01T06:00:00Z</ns:Time><ns:HeartRateBpm><ns:Value>90</ns:Value>"
        "</ns:HeartRateBpm></ns:Trackpoint>"
        "<ns:Trackpoint><ns:Time>2026-05-01T06:00:01Z</ns:Time><ns:Position><ns:LatitudeDegrees>42.1"
        "</ns:LatitudeDegrees><ns:LongitudeDegrees>-71.1</ns:LongitudeDegrees></ns:Position>"
        "<ns:AltitudeMeters>55.2</ns:AltitudeMeters></ns:Trackpoint>"
        "</ns:Track></ns:Lap></ns:Activity></ns:Activities></ns:TrainingCenterDatabase>";
    const ActivityRead t = ReadActivityText(tcx);
    ASSERT_TRUE(t.ok()) << t.problem().text;
    ASSERT_EQ(t.value().points.size(), 1u);
    EXPECT_DOUBLE_EQ(t.value().points[0].lat, 42.1);
    EXPECT_DOUBLE_EQ(t.value().points[0].lon, -71.1);
    EXPECT_DOUBLE_EQ(*t.value().points[0].metres, 55.2);
}

TEST(ActivityReader, RefusesEntityDeclarations) {
    const ActivityRead a = ReadActivityText(
        "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
        "<gpx><trk><name>&b;</name></trk></gpx>");
    // The nested entity declarations are refused with a fixed reason rather than expanded into the
    // track name.
    ASSERT_FALSE(a.ok());
    EXPECT_EQ(a.problem().text, "damaged: it declares entities");
}

// 1970-01-01 to 2026-05-01 is 56·365 + 14 leap days + 120 = 20574 days. "10:00+02:00" is 08:00
// UTC, and "-05:00" adds five hours. The year 2000 start is 10957 days, plus 59 for Feb 29, which
// gives 11016. A space instead of 'T', month 13, trailing text and an empty string all give no
// value.
TEST(ActivityReader, IsoTimes) {
    const struct {
        const char* text;
        std::optional<double> seconds;
    } cases[] = {{"1970-01-01T00:00:00Z", 0},
                 {"2026-05-01T08:00:00Z", 20574.0 * 86400 + 8 * 3600},
                 {"2026-05-01T10:00:00.500+02:00", 20574.0 * 86400 + 8 * 3600 + 0.5},
                 {"2000-02-29T23:59:59-05:00", 11016.0 * 86400 + 86399 + 5 * 3600},
                 {"2026-05-01 08:00:00Z", std::nullopt},
                 {"2026-13-01T08:00:00Z", std::nullopt},
                 {"2026-05-01T08:00:00 later", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsoSeconds(c.text), c.seconds);
    }
}

TEST(ActivitySummary, ClimbingIsSmoothedAsTheRegionImportSmoothsIt) {
    // Two metres of noise on every point of a flat ride count for nothing; a 50 m hill counts whole.
    Activity a;
    // 2001 points, 3 s apart. The ±2 m noise alternates with each point, and the hill is a half
    // sine over points 801–1199 that peaks at 50 m at point 1000.
    for (int i = 0; i <= 2000; ++i) {
        ActivityPoint p;
        p.lat = 42 + i * 0.0001;  // about 11 m apart
        p.lon = -71;
        const double hill = i > 800 && i < 1200 ? 50 * std::sin((i - 800) * 3.14159265 / 400) : 0;
        p.metres = 100 + (i % 2 ? 2 : -2) + hill;
        p.seconds = 1.0e9 + i * 3;
        a.points.push_back(p);
    }
    const auto r = SummariseActivity(a);
    ASSERT_TRUE(r.ok()) << r.problem().text;
    // 50 m is about 164 ft. The distance is 2000 steps × 0.0001° × 69.09 mi per degree, about 13.8
    // miles.
    EXPECT_NEAR(r.value().feet, 50 * 3.28084, 8);
    EXPECT_NEAR(r.value().miles, 2000 * 0.0001 * 69.09, 0.1);
}

}  // namespace

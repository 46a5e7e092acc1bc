/*
 * Loads the shipped example region once per suite, reading both road files and then the start file
 * into one shared database. Each test then checks one property that routes and views depend on:
 * the number of roads and areas, unique 25-character names, crossroads recorded on both roads at
 * the same spot, named crossings and landmarks lying on roads, start codes, elevations and
 * surveyed distances, the fit after densification, and the relative paths in the settings file.
 * Tests only read db_, except the densify test, which works on its own copy.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "app/settings_file.h"
#include "common/session.h"
#include "common/textfile.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "roads/start_file_reader.h"

// The shipped example region: its shape is what routes, views and users rely on.
namespace {

const std::string kExample = std::string(RW_EXAMPLE_DATA) + "/";

class ExampleRegion : public ::testing::Test {
  protected:
    // The start file is parsed into the database that already holds the roads.
    static void SetUpTestSuite() {
        db_ = new RoadDatabase;
        const auto problem = ReadRoadFiles(kExample + "ROADS3a.LIB", kExample + "ROADS3b.LIB", *db_);
        ASSERT_TRUE(problem.ok()) << problem.problem().file << " " << ProblemLineText(problem.problem());
        const auto start = ReadWholeFile(kExample + "START.LIB");
        ASSERT_TRUE(start);
        ASSERT_TRUE(ParseStartFile(*start, *db_).ok());
    }
    static void TearDownTestSuite() { delete db_; }

    // Lists the entries of kind 1 that have points, in Road_List order.
    static std::vector<int> roads() {
        std::vector<int> out;
        for (int n : db_->Road_List)
            if (db_->Road[n].Kind == 1 && db_->Road[n].Npts() > 0) out.push_back(n);
        return out;
    }
    // This tells a point whose Id names another road apart from points whose Id names a crossing,
    // a landmark or nothing.
    static bool isRoad(int n) { return n >= 11 && n <= 999 && db_->Road[n].Kind == 1; }

    static RoadDatabase* db_;
};

RoadDatabase* ExampleRegion::db_ = nullptr;

TEST_F(ExampleRegion, SizeAreasAndNames) {
    const auto list = roads();
    EXPECT_GE(list.size(), 80u);
    EXPECT_LE(list.size(), 120u);
    EXPECT_GE(db_->Area_Count(), 5);
    EXPECT_LE(db_->Area_Count(), 8);
    std::map<int, int> areasOf;
    for (const AreaRecord& a : db_->Area)
        for (int n : a.Roads) ++areasOf[n];
    std::set<std::string> names;
    int inSeveral = 0;
    for (int n : list) {
        EXPECT_GE(areasOf[n], 1) << "road " << n << " is in no area";
        inSeveral += areasOf[n] > 1;
        EXPECT_EQ(db_->Road[n].Name.size(), 25u);
        names.insert(db_->Road[n].Name);
    }
    EXPECT_GT(inSeveral, 0);
    EXPECT_EQ(names.size(), list.size()) << "two roads share a name";
}

// For every road a, each point whose Id names road b needs a point on b with Id a at the same X, Y
// and Elev, and the two counts must match.
TEST_F(ExampleRegion, CrossroadsAreRecordedOnBothRoadsAtOnePlace) {
    int pairsMeetingTwice = 0;
    for (int a : roads()) {
        std::map<int, std::vector<const Road_Point*>> onA;
        for (const Road_Point& p : db_->Road[a].Pts)
            if (isRoad(p.Id)) onA[p.Id].push_back(&p);
        for (const auto& [b, points] : onA) {
            std::vector<const Road_Point*> onB;
            for (const Road_Point& q : db_->Road[b].Pts)
                if (q.Id == a) onB.push_back(&q);
            ASSERT_EQ(points.size(), onB.size()) << "roads " << a << " and " << b;
            for (const Road_Point* p : points) {
                bool matched = false;
                for (const Road_Point* q : onB) matched |= p->X == q->X && p->Y == q->Y && p->Elev == q->Elev;
                EXPECT_TRUE(matched) << "road " << a << " meets " << b << " where " << b
                                     << " has no such point";
            }
            pairsMeetingTwice += points.size() >= 2;
        }
    }
    // Each pair is counted once from each side, so a count of at least 2 proves that at least one
    // pair meets twice.
    EXPECT_GE(pairsMeetingTwice, 2) << "no two roads meet twice";  // counted once from each side
}

// A point with Id 11 or more that names no road places a kind-0 entry. The counters treat 11 to
// 999 as crossings and 1001 to 1999 as landmarks.
TEST_F(ExampleRegion, NamedCrossingsLandmarksAndStartLocations) {
    std::map<int, int> placed;
    for (int n : roads())
        for (const Road_Point& p : db_->Road[n].Pts)
            if (p.Id >= 11 && !isRoad(p.Id)) ++placed[p.Id];
    int crossings = 0, landmarks = 0;
    for (int n : db_->Road_List) {
        if (db_->Road[n].Kind != 0) continue;
        EXPECT_GE(placed[n], 1) << "entry " << n << " lies on no road";
        crossings += n >= 11 && n <= 999;
        landmarks += n >= 1001 && n <= 1999;
    }
    EXPECT_GE(crossings, 3);
    EXPECT_GE(landmarks, 5);

    ASSERT_GE(db_->Start_Count(), 5);
    for (const StartLocationRecord& s : db_->Start_Location) {
        for (char c : s.Code) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << s.Code;
        EXPECT_FALSE(s.Name.empty());
    }
}

TEST_F(ExampleRegion, HillsAndSurveyedDistances) {
    double biggestClimb = 0;
    for (int n : roads()) {
        const RoadEntry& road = db_->Road[n];
        // Point() is 1-based, so Point(1) is the first point and Point(Npts()) is the last.
        ASSERT_GT(road.Point(1).Id, 0) << "road " << n << " must start at a surveyed point";
        ASSERT_GT(road.Point(road.Npts()).Id, 0) << "road " << n << " must end at a surveyed point";
        float low = 1e9f, high = -1e9f;
        const Road_Point* last = nullptr;
        double drawn = 0;  // miles of drawn line since the last surveyed point
        for (int i = 1; i <= road.Npts(); ++i) {
            const Road_Point& p = road.Point(i);
            EXPECT_TRUE(p.X > 121.7f && p.X < 122.3f && p.Y > 37.0f && p.Y < 37.5f) << "road " << n;
            if (i > 1) {
                const Road_Point& q = road.Point(i - 1);
                // The two factors scale the X and Y degree differences to miles.
                drawn += std::hypot((p.X - q.X) * 54.9, (p.Y - q.Y) * 69.0);
            }
            if (p.Id <= 0) continue;
            EXPECT_GT(p.Elev, 0) << "road " << n << " point " << i;  // the profile shows points above 0
            if (last) {
                const double surveyed = p.Dist - last->Dist;
                // Surveyed distance should run about 3% above the drawn line. For example, 1 drawn
                // mile allows 1.03 ± 0.05.
                EXPECT_NEAR(surveyed, drawn * 1.03, 0.02 + 0.03 * drawn) << "road " << n << " point " << i;
            }
            low = std::min(low, p.Elev);
            high = std::max(high, p.Elev);
            last = &p;
            drawn = 0;
        }
        biggestClimb = std::max(biggestClimb, static_cast<double>(high - low));
    }
    EXPECT_GE(biggestClimb, 2000);
}

// Densifying a copy leaves the shared db_ as it was read; an empty result means that every road
// fit.
TEST_F(ExampleRegion, EveryRoadFitsAfterDensification) {
    RoadDatabase dense = *db_;
    EXPECT_FALSE(DensifyAllRoads(dense).has_value());
}

// The settings file names its directories relative to the program's home, so start-up finds the
// road files wherever the folder lies.
TEST_F(ExampleRegion, SettingsFilePointsAtThisFolder) {
    const auto lines = ReadTextLines(kExample + kIniFileName);
    ASSERT_TRUE(lines);
    Session session;
    session.home = kExample;
    // The relative paths below only mean something because session.home is set to the example
    // folder.
    EXPECT_GE(ParseIniLines(*lines, session.settings).recognised, 20);
    EXPECT_EQ(session.settings.path, "./");
    EXPECT_EQ(session.settings.Lpath, "./LISTINGS/");
    EXPECT_EQ(session.settings.Background_Picture, "./BACKGRD.BMP");
    EXPECT_TRUE(FileExists(session.DataPath("ROADS3b.LIB")));
    EXPECT_EQ(session.ListingPath("X.txt"), kExample + "LISTINGS/X.txt");  // shown without "./"
}

}  // namespace

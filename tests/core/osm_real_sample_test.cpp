// The real sample region (Monaco) imported whole: its network holds together, every road end can be
// reached, and a ride along its main road is told as one road.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/session.h"
#include "real_sample.h"
#include "routes/route_cues.h"
#include "routes/tracing.h"

namespace {

class RealSample : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ImportInput input = real_sample::Extract();
        wayPieceMiles = real_sample::LargestWayPieceMiles(input);
        result = new RegionImport(real_sample::Import(std::move(input)));
    }
    static void TearDownTestSuite() { delete result; }

    static const RoadDatabase& db() { return result->db; }
    static const RoadEntry& road(int n) { return db().Road[static_cast<size_t>(n)]; }

    static inline double wayPieceMiles = 0;
    static inline RegionImport* result = nullptr;
};

TEST_F(RealSample, TheLargestPieceOfTheRoadsHoldsNearlyAllOfTheRideableNetwork) {
    ASSERT_EQ(result->error, "");
    ASSERT_GT(wayPieceMiles, 10);
    const double share = real_sample::LargestRoadPieceMiles(db()) / wayPieceMiles;
    RecordProperty("connected_share_percent", static_cast<int>(share * 100));
    RecordProperty("rideable_piece_hundredths_of_a_mile", static_cast<int>(wayPieceMiles * 100));
    EXPECT_GE(share, 0.95);
}

TEST_F(RealSample, EveryRoadEndIsAPlaceARouteCanEndAt) {
    int roads = 0;
    for (int n : db().Road_List) {
        if (road(n).Kind != 1) continue;
        ++roads;
        for (const Road_Point* p : {&road(n).Pts.front(), &road(n).Pts.back()})
            EXPECT_GE(p->Id, 2) << Trim(road(n).Name) << " ends at a plain point";
    }
    RecordProperty("roads", roads);
    EXPECT_EQ(result->leftOut.Count("road ends left unnamed (landmark numbers used up)"), 0);
}

TEST_F(RealSample, UnnamedPiecesAreNamedAfterTheirRoads) {
    std::set<std::string> names;
    for (int n : db().Road_List)
        if (road(n).Kind == 1) names.insert(Trim(road(n).Name));
    EXPECT_EQ(names.count("Roundabout"), 0u);
    const auto startsWith = [&](const std::string& head) {
        return std::count_if(names.begin(), names.end(),
                             [&](const std::string& s) { return s.rfind(head, 0) == 0; });
    };
    EXPECT_GE(startsWith("Roundabout at ") + startsWith("Rbt at "), 3);
    EXPECT_GE(startsWith("Link to "), 3);
}

// The road numbers of `name`, chained from the first one along crossroads between them: the entries of
// a route that rides the whole chain.
std::vector<int16_t> alongTheRoad(const RoadDatabase& db, const std::string& name) {
    std::vector<int> pieces;
    for (int n : db.Road_List)
        if (db.Road[static_cast<size_t>(n)].Kind == 1 && Trim(db.Road[static_cast<size_t>(n)].Name) == name)
            pieces.push_back(n);
    std::vector<int16_t> pts;
    std::set<int> seen;
    int at = pieces.empty() ? 0 : pieces.front();
    int from = 0;
    while (at != 0 && seen.insert(at).second) {
        pts.push_back(static_cast<int16_t>(at));
        const RoadEntry& r = db.Road[static_cast<size_t>(at)];
        if (pts.size() == 1) pts.push_back(r.Pts.front().Id);
        int next = 0;
        for (const Road_Point& p : r.Pts)
            if (p.Id != from && !seen.count(p.Id) && Trim(db.Road[static_cast<size_t>(p.Id)].Name) == name &&
                db.Road[static_cast<size_t>(p.Id)].Kind == 1)
                next = p.Id;
        from = at;
        at = next;
    }
    pts.pop_back();  // the last piece is reached, not ridden
    pts.push_back(kRouteEnd);
    return pts;
}

TEST_F(RealSample, ARideAlongTheMainRoadIsToldAsOneRoad) {
    // The street with the most pieces: the one the import had to number apart most often.
    std::map<std::string, int> pieces;
    for (int n : db().Road_List) {
        const std::string name = Trim(road(n).Name);
        bool made = false;
        for (const char* head : {"Rbt at ", "Roundabout at ", "Link to ", "Minor road", "Residential street",
                                 "Primary road", "Secondary road", "Tertiary road"})
            made = made || name.rfind(head, 0) == 0;
        if (road(n).Kind == 1 && !made) ++pieces[name];
    }
    const auto most = std::max_element(pieces.begin(), pieces.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    ASSERT_NE(most, pieces.end());
    const std::vector<int16_t> pts = alongTheRoad(db(), most->first);
    ASSERT_GE(pts.size(), 4u) << most->first;
    Session session;
    session.roads = db();
    const TraceResult trace = TraceRoutePoints(session.roads, session.track, pts, "MC0001");
    ASSERT_TRUE(trace.traced) << trace.message;
    RecordProperty("main_road_pieces", most->second);
    RecordProperty("listing_lines", static_cast<int>(trace.lines.size()));
    // The head, the start line and the finish line: no line for a piece of the same road.
    EXPECT_EQ(trace.lines.size(), 7u);
    // Where the chain runs against one of the road's one-way pieces it is still traced, and the road
    // is named once however many of its pieces are ridden the wrong way.
    ASSERT_LE(trace.wrongWay.size(), 1u);
    for (const std::string& warning : trace.wrongWay)
        EXPECT_EQ(warning, most->first + " is one-way, and this route rides it the wrong way.");
    // Landmarks passed are cues of their own; a road change is not, the road being the same.
    const std::vector<RouteCue> cues = RouteCues(session.track, session.roads, trace);
    ASSERT_GE(cues.size(), 2u);
    EXPECT_EQ(cues.front().kind, CueKind::Start);
    EXPECT_EQ(cues.back().kind, CueKind::Finish);
    for (const RouteCue& cue : cues) EXPECT_NE(cue.kind, CueKind::RoadChange) << cue.text;
}

}  // namespace

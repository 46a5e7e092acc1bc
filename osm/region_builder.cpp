/*
 * Turns the read extract into a road database through a fixed pipeline in BuildRegion. It clips to
 * the bbox, names unnamed ways, refuses an empty or out-of-range region, joins carriageways,
 * merges ways into roads and profiles their elevations. It then keeps the most important roads,
 * places landmarks, splits roads to fit, trims to the road limit and drops what still fails,
 * before writing entries, areas and start locations. Three tallies collect what was kept, changed
 * and left out, and one made-node counter is shared by every step that creates nodes.
 */
#include "osm/region_builder.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/numtext.h"
#include "osm/carriageways.h"
#include "osm/landmark_spots.h"
#include "osm/network_pieces.h"
#include "osm/region_areas.h"
#include "osm/road_ends.h"
#include "osm/road_network.h"
#include "osm/road_points.h"
#include "osm/road_profile.h"
#include "osm/short_names.h"
#include "osm/way_naming.h"

namespace {

// The count of road numbers from kFirstRoad to kLastRoad inclusive, which caps the roads kept.
constexpr int kMostRoads = kLastRoad - kFirstRoad + 1;
constexpr int kMostLandmarks = kLastLandmark - kFirstLandmark + 1;
// Bounds the splitting rounds; a road still unfit after them is removed by dropUnfit.
constexpr int kSplitRounds = 200;
// Both road cuts use this one string, so their counts add up in a single tally entry.
const std::string kOverRoadLimit = "roads over the limit of " + std::to_string(kMostRoads);

// The runs of a way that lie inside the box, each a way of its own.
void clipWays(ImportInput& in, const BoundingBox& box, ImportTally& leftOut) {
    std::vector<WayInput> inside;
    for (WayInput& w : in.ways) {
        // Each run keeps the way's id, name, class and flags; only nodes and positions are
        // rebuilt.
        WayInput run = w;
        run.nodes.clear();
        run.at.clear();
        bool any = false;
        // Runs to i equal to the size so that a final pass flushes the run reaching the way's last
        // node.
        for (size_t i = 0; i <= w.nodes.size(); ++i) {
            if (i < w.nodes.size() && box.Contains(w.at[i])) {
                run.nodes.push_back(w.nodes[i]);
                run.at.push_back(w.at[i]);
                continue;
            }
            // A one-node run makes no segment and is dropped, yet it still marks the way as
            // touching the box.
            if (run.nodes.size() >= 2) inside.push_back(run);
            any = any || !run.nodes.empty();
            run.nodes.clear();
            run.at.clear();
        }
        // Counted only when no node at all fell inside, so a way cut into several runs is not
        // counted.
        if (!any) leftOut.Add("ways outside the bbox");
    }
    in.ways = std::move(inside);
    std::vector<PlaceInput> places;
    for (PlaceInput& p : in.places)
        if (box.Contains(p.at)) places.push_back(std::move(p));
    in.places = std::move(places);
}

std::string degrees(double v, char pos, char neg) {
    // Rounds the absolute value to four decimal places and takes the letter from the sign:
    // -3.18756 rounds to 3.1876 and takes neg.
    return Trim(Str(std::round(std::fabs(v) * 1e4) / 1e4)) + " " + (v < 0 ? neg : pos);
}

// The first node the files cannot hold, as a refusal; empty when every node fits.
std::string outsideFormat(const std::vector<WayInput>& ways) {
    for (const WayInput& w : ways) {
        for (const GeoPoint& p : w.at) {
            // Returns on the first failing node in way order, so the message names one point only.
            if (p.lon <= kEastmostLongitude && p.lat >= 0 && p.lat <= kNorthmostLatitude) continue;
            return "The region reaches " + degrees(p.lat, 'N', 'S') + " " + degrees(p.lon, 'E', 'W') +
                   ", which the road files cannot hold: they hold longitudes from 100 E westward to 180 W "
                   "and "
                   "latitudes from the equator to 84 N. Choose a region inside these with --bbox.";
        }
    }
    return {};
}

// Keeps the most important roads (class, then length) up to the limit, and numbers them by importance.
void keepMostImportant(std::vector<NetRoad>& roads, ImportTally& leftOut) {
    std::vector<std::pair<double, size_t>> rank;
    for (size_t i = 0; i < roads.size(); ++i)
        rank.emplace_back(static_cast<int>(roads[i].cls) * 1e6 - roads[i].Miles(), i);
    std::sort(rank.begin(), rank.end());
    std::vector<NetRoad> kept;
    for (size_t k = 0; k < rank.size() && k < static_cast<size_t>(kMostRoads); ++k) {
        kept.push_back(std::move(roads[rank[k].second]));
        // keepWholeRoads later groups roads by this rank.
        kept.back().origin = static_cast<int>(k);
    }
    if (roads.size() > kept.size())
        leftOut.Add(kOverRoadLimit, static_cast<long>(roads.size() - kept.size()));
    roads = std::move(kept);
}

// After splitting: the pieces of the most important roads, whole roads only, up to the limit.
void keepWholeRoads(std::vector<NetRoad>& roads, ImportTally& leftOut) {
    if (roads.size() <= static_cast<size_t>(kMostRoads)) return;
    std::vector<size_t> pieces(roads.size());
    // Counts how many pieces each ranked road now has.
    for (const NetRoad& r : roads) ++pieces[static_cast<size_t>(r.origin)];
    size_t total = 0;
    int lastKept = -1;
    // Takes ranks in importance order while all their pieces fit, and stops at the first road that
    // would overflow, so a later, smaller road never takes its place. Example: with a limit of 10
    // and piece counts 4, 5, 3, 1, ranks 0 and 1 are kept (9 roads) and ranks 2 and 3 are dropped.
    while (lastKept + 1 < static_cast<int>(pieces.size()) &&
           total + pieces[static_cast<size_t>(lastKept + 1)] <= static_cast<size_t>(kMostRoads))
        total += pieces[static_cast<size_t>(++lastKept)];
    std::vector<NetRoad> kept;
    long dropped = 0;
    for (NetRoad& r : roads) {
        if (r.origin <= lastKept) kept.push_back(std::move(r));
    }
    // Counts dropped roads by rank rather than pieces, matching the whole-road count
    // keepMostImportant adds under the same reason.
    for (size_t o = static_cast<size_t>(lastKept + 1); o < pieces.size(); ++o) dropped += pieces[o] > 0;
    leftOut.Add(kOverRoadLimit, dropped);
    roads = std::move(kept);
}

std::vector<int> provisionalNumbers(size_t count) {
    std::vector<int> numbers(count);
    // Wraps past the limit, so a list longer than the limit, as during splitting, still gets
    // numbers in range: index kMostRoads gets kFirstRoad again.
    for (size_t i = 0; i < count; ++i) numbers[i] = kFirstRoad + static_cast<int>(i % kMostRoads);
    return numbers;
}

// Splits roads until every road passes each node once, every pair meets in a way the program can
// follow, and every road's points fit.
void splitToFit(std::vector<NetRoad>& roads, const std::vector<Spot>& spots, ImportTally& changed,
                int64_t& madeNode) {
    const size_t before = roads.size();
    for (int round = 0; round < kSplitRounds; ++round) {
        const NodeRoads shared = SharedNodes(roads);
        std::vector<SplitPlace> splits = CrossingConflicts(roads, shared);
        // Points are tested only in a round with no crossing conflicts left, so each round either
        // resolves crossings or checks fit.
        if (splits.empty()) {
            const NodeLandmarks marks = LandmarkOwners(spots, roads, nullptr);
            const std::vector<int> numbers = provisionalNumbers(roads.size());
            const PointContext ctx{shared, numbers, marks};
            for (size_t i = 0; i < roads.size(); ++i) {
                if (!PointsFit(BuildRoadPoints(roads, static_cast<int>(i), ctx)))
                    splits.push_back({i, 0, roads[i].nodes.size() - 1});
            }
        }
        if (splits.empty()) break;
        for (const SplitPlace& s : splits) SplitRoad(roads, s, madeNode);
    }
    // Reports the net growth in road count.
    if (roads.size() > before)
        changed.Add("roads split to fit the files", static_cast<long>(roads.size() - before));
}

// A safety net behind the splitting: a road that still breaks a rule (splitting gave up after its
// rounds) is left out rather than written into files the program would complain about.
void dropUnfit(std::vector<NetRoad>& roads, const std::vector<Spot>& spots, ImportTally& leftOut) {
    // Repeats because removing a road changes which nodes are shared, and so can change the
    // crossings and points of others. Each pass that goes on removes at least one road, and the
    // loop stops once a pass finds nothing bad.
    while (true) {
        const NodeRoads shared = SharedNodes(roads);
        std::vector<bool> bad(roads.size());
        for (const SplitPlace& s : CrossingConflicts(roads, shared)) bad[s.road] = true;
        const NodeLandmarks marks = LandmarkOwners(spots, roads, nullptr);
        const std::vector<int> numbers = provisionalNumbers(roads.size());
        const PointContext ctx{shared, numbers, marks};
        for (size_t i = 0; i < roads.size(); ++i)
            if (!bad[i] && !PointsFit(BuildRoadPoints(roads, static_cast<int>(i), ctx))) bad[i] = true;
        if (std::find(bad.begin(), bad.end(), true) == bad.end()) return;
        std::vector<NetRoad> kept;
        for (size_t i = 0; i < roads.size(); ++i)
            if (!bad[i]) kept.push_back(std::move(roads[i]));
        leftOut.Add("roads that could not be made to fit", static_cast<long>(roads.size() - kept.size()));
        roads = std::move(kept);
    }
}

// The landmark numbers the landmarks left: road ends are places along a road as landmarks are.
std::vector<int> unusedLandmarkNumbers(const std::vector<int>& placed) {
    // Free numbers start above the highest placed one; the 0 and -1 of unplaced spots fall below
    // this start. Example: placed {1001, 1002, 0, -1} leaves 1003 to 1999.
    int lastLandmark = kFirstLandmark - 1;
    for (int n : placed) lastLandmark = std::max(lastLandmark, n);
    std::vector<int> free;
    for (int n = lastLandmark + 1; n <= kLastLandmark; ++n) free.push_back(n);
    return free;
}

void addEntry(RoadDatabase& db, int n, const std::string& name, int kind) {
    db.Road_List.push_back(n);
    RoadEntry& e = db.Road[static_cast<size_t>(n)];
    // The name goes through ShortName to 25 characters, then PadRight to 25.
    e.Name = PadRight(ShortName(name, 25), 25);
    e.Kind = static_cast<int16_t>(kind);
}

// Merged roads run the way their one-way ways do, so a one-way road is ridden forward along its points.
void recordOneWays(RegionImport& out, const std::vector<NetRoad>& roads, const std::vector<int>& numbers) {
    long mixed = 0;
    for (size_t i = 0; i < roads.size(); ++i) {
        if (roads[i].oneway) out.db.One_Way.Road[numbers[i]] = OneWay::Forward;
        mixed += roads[i].mixedOneway;
    }
    // Counted from the map's size, so this is the number of distinct road numbers marked one-way.
    out.kept.Add("one-way roads", static_cast<long>(out.db.One_Way.Road.size()));
    if (mixed > 0) out.changed.Add("roads of one-way and two-way ways left two-way", mixed);
}

void fillDatabase(RegionImport& out, std::vector<NetRoad>& roads, const std::vector<Spot>& spots,
                  const std::vector<PlaceInput>& places) {
    // Sorting by name before numbering gives road numbers in name order; the stable sort keeps
    // equal names in their importance order.
    std::stable_sort(roads.begin(), roads.end(),
                     [](const NetRoad& a, const NetRoad& b) { return a.name < b.name; });
    const NodeRoads shared = SharedNodes(roads);
    std::vector<int> placed(spots.size());
    // placed receives each spot's number: 0 when its node is on no kept road, -1 when over the
    // limit.
    NodeLandmarks marks = LandmarkOwners(spots, roads, &placed);
    const std::vector<int> numbers = provisionalNumbers(roads.size());
    long unnumbered = 0;
    // Road ends get only the landmark numbers left above those the landmarks took.
    const std::vector<RoadEnd> ends =
        NumberRoadEnds(roads, shared, marks, unusedLandmarkNumbers(placed), unnumbered);
    const PointContext ctx{shared, numbers, marks};
    RoadDatabase& db = out.db;
    std::vector<std::string> names;
    for (const NetRoad& r : roads) names.push_back(r.name);
    const std::vector<std::string> shortNames = UniqueShortNames(names, 25);
    for (size_t i = 0; i < roads.size(); ++i) {
        addEntry(db, numbers[i], shortNames[i], 1);
        db.Road[static_cast<size_t>(numbers[i])].Pts = BuildRoadPoints(roads, static_cast<int>(i), ctx);
        if (shortNames[i] != roads[i].name) out.changed.Add("names shortened to 25 characters");
    }
    long lost = 0, over = 0, landmarks = 0;
    for (size_t k = 0; k < spots.size(); ++k) {
        if (placed[k] > 0) {
            addEntry(db, placed[k], spots[k].name, 0);
            ++landmarks;
        }
        // A spot whose node lies on no kept road counts as lost; one past the number limit counts
        // as over.
        lost += placed[k] == 0;
        over += placed[k] < 0;
    }
    // Road ends are written with kind 0, as landmarks are.
    for (const RoadEnd& e : ends) addEntry(db, e.number, e.name, 0);
    if (unnumbered > 0) out.leftOut.Add("road ends left unnamed (landmark numbers used up)", unnumbered);
    if (lost > 0) out.leftOut.Add("landmarks whose road was left out", lost);
    if (over > 0) out.leftOut.Add("landmarks over the limit of " + Digits(kMostLandmarks), over);
    double sumY = 0;
    long count = 0;
    for (int n : db.Road_List)
        for (const Road_Point& p : db.Road[static_cast<size_t>(n)].Pts) sumY += p.Y, ++count;
    // The mean Y of every written point serves as the latitude, and its secant stretches X to
    // match Y: at a mean of 60 the cosine is 0.5, so XYFACTOR is 2. max(1, count) keeps an empty
    // list from dividing by zero.
    db.XYFACTOR =
        static_cast<float>(1.0 / std::cos(Radians(sumY / static_cast<double>(std::max(1L, count)))));
    db.XMAP_SCALE = 1;
    // Areas come after the road entries and XYFACTOR, because GridAreas reads Road_List and refine
    // compares sides using XYFACTOR.
    db.Area = GridAreas(db, places);
    db.Start_Location = StartLocations(places);
    out.kept.Add("roads", static_cast<long>(roads.size()));
    recordOneWays(out, roads, numbers);
    out.kept.Add("landmarks", landmarks);
    out.kept.Add("road ends a route can end at", static_cast<long>(ends.size()));
    out.kept.Add("areas", db.Area_Count());
    out.kept.Add("start locations", db.Start_Count());
}

}  // namespace

RegionImport BuildRegion(ImportInput input, const std::optional<BoundingBox>& bbox, ElevationSource& dem) {
    RegionImport out;
    // Starts from the reader's tally, so the reasons it recorded keep their place first.
    out.leftOut = input.leftOut;
    if (bbox) clipWays(input, *bbox, out.leftOut);
    // Naming runs after clipping, so unnamed ways are named only from the ways and places inside
    // the box.
    NameUnnamedWays(input.ways, input.places, out.leftOut);
    if (input.ways.empty()) {
        out.error = bbox ? "No rideable road lies inside the bbox." : "The extract holds no rideable road.";
        return out;
    }
    // Checked after clipping, so a bbox can bring a region within the files' range.
    out.error = outsideFormat(input.ways);
    if (!out.error.empty()) return out;
    out.kept.Add("ways", static_cast<long>(input.ways.size()));
    // One counter of made node ids runs through joining, profiling, landmark placement and
    // splitting.
    int64_t madeNode = kFirstMadeNode;
    if (const long joined = JoinCarriageways(input.ways, madeNode))
        out.changed.Add("one-way carriageway stretches joined into two-way roads", joined);
    // Structures are read from the ways before MergeWays consumes them; profiling, landmark
    // placement and the segment grid look up bridges and tunnels by node pair.
    StructureSegments structures(input.ways);
    std::vector<NetRoad> roads = MergeWays(std::move(input.ways));
    if (Outcome profiled = ProfileRoads(roads, structures, dem, madeNode); !profiled.ok()) {
        out.error = profiled.problem().text;
        return out;
    }
    // Cut to the limit before landmarks and splitting, so those work only on roads that may be
    // written; this also sets each road's origin rank.
    keepMostImportant(roads, out.leftOut);
    const std::vector<Spot> spots = PlaceLandmarks(roads, input.places, structures, out.leftOut, madeNode);
    splitToFit(roads, spots, out.changed, madeNode);
    // Splitting can push the count past the limit again, so this cut drops whole ranked roads.
    keepWholeRoads(roads, out.leftOut);
    // Runs after the cut, because removing roads can change the conflicts of the roads that
    // remain.
    dropUnfit(roads, spots, out.leftOut);
    // Warns on the final roads without stopping the import.
    out.warning = FarApartWarning(roads);
    fillDatabase(out, roads, spots, input.places);
    return out;
}

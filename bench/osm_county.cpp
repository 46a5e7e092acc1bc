/*
 * Writes a repeatable synthetic OSM extract as PBF. It holds a 200 by 200 grid of crossings joined
 * by wiggling street ways, 594015 four-corner buildings closed into ways, 3120 tagged point nodes
 * and eight bicycle route relations. Every id, position and metadata field comes from formulas
 * over an index scrambled by mix, so ways can name their nodes without a lookup table. The writers
 * append into the County buffer, which flushIfFull hands to the libosmium writer at 8 MiB.
 * WriteSyntheticCounty calls them nodes first, then ways, then relations, and writes the remainder
 * before closing.
 */
#include "bench/osm_county.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <osmium/builder/attr.hpp>
#include <osmium/io/any_output.hpp>
#include <osmium/io/header.hpp>
#include <osmium/io/writer.hpp>
#include <osmium/osm/box.hpp>
#include <string>
#include <vector>

namespace {

using namespace osmium::builder::attr;  // NOLINT: the builder's attribute names read best bare

constexpr int kLines = 200;         // street lines each way
constexpr int kShape = 4;           // shape nodes between two crossings
constexpr int kBlocksPerName = 40;  // a street changes name every this many blocks
constexpr int kBuildingsPerBlock = 15;
// 200 lines over 0.5° by 0.4° give kStepX = 0.0025° and kStepY = 0.002°.
constexpr double kStepX = (kCountyEast - kCountyWest) / kLines;
constexpr double kStepY = (kCountyNorth - kCountySouth) / kLines;
// The buffer gets 1 MiB of headroom above this threshold, plus auto_grow, so the item that crosses
// the threshold still fits before the flush.
constexpr size_t kFlushBytes = 8u << 20;

const char* const kNames[] = {"Oak",      "Maple",   "Cedar",    "Pine",    "Elm",    "Willow",
                              "Birch",    "Aspen",   "Walnut",   "Cherry",  "Laurel", "Madrone",
                              "Sycamore", "Alder",   "Juniper",  "Poplar",  "Spruce", "Hazel",
                              "Magnolia", "Redwood", "Chestnut", "Hickory", "Linden", "Olive"};
const char* const kKinds[] = {"Street", "Avenue", "Road", "Lane", "Drive", "Boulevard"};

struct County {
    osmium::io::Writer& writer;
    osmium::memory::Buffer buffer{kFlushBytes + (1u << 20), osmium::memory::Buffer::auto_grow::yes};

    void flushIfFull() {
        if (buffer.committed() < kFlushBytes) return;
        // Moving the buffer into the writer leaves it without storage, so a new one must be
        // assigned before the next add.
        writer(std::move(buffer));
        buffer = osmium::memory::Buffer{kFlushBytes + (1u << 20), osmium::memory::Buffer::auto_grow::yes};
    }
};

// Deterministic noise: real extracts have irregular ids, positions and edit histories, and compress
// far less than a clean grid would.
uint64_t mix(uint64_t x) {
    // The same x always gives the same result, which is what makes reruns produce the same file.
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}
double jitter(int64_t k, double size) {
    // mix % 2001 spans 0..2000, so the factor runs from -1.0 to 1.0 in steps of 0.001; a value of
    // 1500 gives 0.5 * size.
    return (static_cast<double>(mix(static_cast<uint64_t>(k)) % 2001) / 1000.0 - 1.0) * size;
}
// The k-th id of a kind: increasing, with gaps as deleted objects leave them.
int64_t gapped(int64_t k) {
    // 4k plus 0..3 stays below 4(k+1), so ids strictly increase with k and never collide; k = 10
    // gives one of 40..43.
    return 4 * k + static_cast<int64_t>(mix(static_cast<uint64_t>(k) * 7) % 4);
}

const char* const kUsers[] = {"ann", "ben", "carla", "dmitri", "eun-ji", "farid", "greta", "hugo"};

// uid and user both take mix(k + 3) % 8, so each user name always pairs with the same uid 1..8;
// versions run 1..9.
#define RW_META(k)                                                                                           \
    _version(1 + static_cast<int>(mix(static_cast<uint64_t>(k)) % 9)),                                       \
        _timestamp(osmium::Timestamp{                                                                        \
            static_cast<uint32_t>(1300000000 + mix(static_cast<uint64_t>(k) + 1) % 480000000)}),             \
        _cid(                                                                                                \
            static_cast<osmium::changeset_id_type>(1000000 + mix(static_cast<uint64_t>(k) + 2) % 90000000)), \
        _uid(static_cast<osmium::user_id_type>(1 + mix(static_cast<uint64_t>(k) + 3) % 8)),                  \
        _user(kUsers[mix(static_cast<uint64_t>(k) + 3) % 8])

// Node ids: crossings first, then the shape nodes of east-west and north-south lines, then buildings
// and places, each range from a formula so ways can name them without a table.
int64_t crossing(int i, int j) {
    // Index 1 + i*200 + j, with column i (longitude) outer and row j (latitude) inner, covering
    // 1..40000.
    return gapped(1 + static_cast<int64_t>(i) * kLines + j);
}
constexpr int64_t kShapeBase = 1 + int64_t{kLines} * kLines;
int64_t shape(bool vertical, int line, int block, int k) {
    return gapped(kShapeBase + ((vertical ? int64_t{kLines} : 0) + line) * kLines * kShape +
                  int64_t{block} * kShape + k);
}
// Shape slots reserve 200 blocks for each of 400 lines (east-west first, then north-south), though
// only blocks 0..198 are used.
constexpr int64_t kBuildingBase = kShapeBase + 2 * int64_t{kLines} * kLines * kShape;
// Reserves four corners for 15 buildings in each of 200 × 200 blocks, more than the 199 × 199
// used, so place ids lie above every building id.
constexpr int64_t kPlaceBase = kBuildingBase + int64_t{kLines} * kLines * kBuildingsPerBlock * 4;

double lonOf(double i) {
    // Positions sit at cell centres: lonOf(0) = -122 + 0.5 × 0.0025 = -121.99875.
    return kCountyWest + (i + 0.5) * kStepX;
}
double latOf(double j) {
    return kCountySouth + (j + 0.5) * kStepY;
}

void node(County& c, int64_t id, double lon, double lat) {
    osmium::builder::add_node(c.buffer, _id(id), RW_META(id),
                              _location(lon + jitter(id, 2e-5), lat + jitter(id + 5, 2e-5)));
    c.flushIfFull();
}

void writeRoadNodes(County& c) {
    for (int i = 0; i < kLines; ++i)
        for (int j = 0; j < kLines; ++j) node(c, crossing(i, j), lonOf(i), latOf(j));
    for (int v = 0; v < 2; ++v) {
        for (int line = 0; line < kLines; ++line) {
            for (int b = 0; b + 1 < kLines; ++b) {
                for (int k = 0; k < kShape; ++k) {
                    // Places four shape nodes at 0.2, 0.4, 0.6 and 0.8 of the way from crossing b
                    // to b + 1; the sine pushes them up to 0.06 of a cell off the line.
                    const double along = b + (k + 1.0) / (kShape + 1);
                    const double wiggle = 0.06 * std::sin(along * 2.1 + line);
                    // North-south lines keep longitude near `line` and advance in latitude;
                    // east-west lines do the reverse.
                    if (v)
                        node(c, shape(true, line, b, k), lonOf(line + wiggle), latOf(along));
                    else
                        node(c, shape(false, line, b, k), lonOf(along), latOf(line + wiggle));
                }
            }
        }
    }
}

void writeBuildingNodes(County& c) {
    // Must start at kBuildingBase and advance by four per building, exactly as writeBuildings
    // steps n, or building ways would name the wrong nodes.
    int64_t k = kBuildingBase;
    for (int i = 0; i + 1 < kLines; ++i) {
        for (int j = 0; j + 1 < kLines; ++j) {
            for (int n = 0; n < kBuildingsPerBlock; ++n) {
                // Lays out five columns (x offsets 0.15 to 0.71) by three rows (y offsets 0.15,
                // 0.383, 0.617); integer n / 5 picks the row.
                const double x = i + 0.15 + 0.7 * (n % 5) / 5.0, y = j + 0.15 + 0.7 * (n / 5) / 3.0;
                // Each footprint is 0.08 by 0.1 of a cell, with corners south-west, south-east,
                // north-east, north-west.
                node(c, gapped(k++), lonOf(x), latOf(y));
                node(c, gapped(k++), lonOf(x + 0.08), latOf(y));
                node(c, gapped(k++), lonOf(x + 0.08), latOf(y + 0.1));
                node(c, gapped(k++), lonOf(x), latOf(y + 0.1));
            }
        }
    }
}

void writePlaces(County& c) {
    // Places take consecutive ids from here and bypass node(), so they get no jitter.
    int64_t id = gapped(kPlaceBase);
    const char* marks[][2] = {{"amenity", "cafe"},
                              {"tourism", "viewpoint"},
                              {"amenity", "drinking_water"},
                              {"natural", "peak"},
                              {"amenity", "bench"}};
    for (int k = 0; k < 3000; ++k) {
        // 37 and 91 scatter the 3000 points over the grid; k = 3 lands in cell (111, 73).
        const int i = (k * 37) % kLines, j = (k * 91) % kLines;
        const std::string name =
            std::string(kNames[k % 24]) + " " + (k % 2 ? "Corner" : "Point") + " " + std::to_string(k);
        osmium::builder::add_node(c.buffer, _id(id), RW_META(id), _location(lonOf(i + 0.02), latOf(j + 0.01)),
                                  _tag(marks[k % 5][0], marks[k % 5][1]), _tag("name", name));
        ++id;
        c.flushIfFull();
    }
    const char* ranks[] = {"city", "town", "village", "village", "hamlet"};
    for (int k = 0; k < 60; ++k) {
        osmium::builder::add_node(
            c.buffer, _id(id), RW_META(id),
            _location(lonOf((k * 53) % kLines + 0.5), latOf((k * 29) % kLines + 0.5)),
            _tag("place", ranks[k % 5]),
            _tag("name", std::string(kNames[k % 24]) + (k < 24 ? " Valley" : " Hills ") +
                             (k < 24 ? "" : std::to_string(k))));
        ++id;
        osmium::builder::add_node(
            c.buffer, _id(id), RW_META(id),
            _location(lonOf((k * 71) % kLines + 0.3), latOf((k * 13) % kLines + 0.3)),
            _tag("amenity", "parking"),
            _tag("name", std::string(kNames[(k + 5) % 24]) + " Parking " + std::to_string(k)));
        ++id;
        c.flushIfFull();
    }
}

const char* highwayOf(int line) {
    if (line % 80 == 5) return "primary";
    if (line % 40 == 5) return "secondary";
    if (line % 10 == 5) return "tertiary";
    if (line % 50 == 17) return "motorway";
    if (line % 13 == 3) return "service";
    if (line % 17 == 4) return "footway";
    return "residential";
}

// One way per block, named by its stretch of the line.
void writeStreets(County& c, int64_t& wayId) {
    for (int v = 0; v < 2; ++v) {
        for (int line = 0; line < kLines; ++line) {
            for (int b = 0; b + 1 < kLines; ++b) {
                std::vector<int64_t> refs;
                // Each way runs from a crossing through four shape nodes to the next crossing,
                // sharing crossings with neighbouring blocks and crossing lines so the grid
                // connects.
                refs.push_back(v ? crossing(line, b) : crossing(b, line));
                for (int k = 0; k < kShape; ++k) refs.push_back(shape(v != 0, line, b, k));
                refs.push_back(v ? crossing(line, b + 1) : crossing(b + 1, line));
                const int stretch = b / kBlocksPerName;
                const std::string name = std::string(kNames[(line * 7 + stretch * 3 + v) % 24]) + " " +
                                         std::to_string(line) + " " + kKinds[(line + stretch) % 6];
                // Way ids come out as 1 + (v × 200 + line) × 199 + b, which writeRoutes relies on.
                osmium::builder::add_way(c.buffer, _id(wayId), RW_META(wayId), _nodes(refs),
                                         _tag("highway", highwayOf(line)), _tag("name", name),
                                         _tag("surface", b % 97 == 3 ? "gravel" : "asphalt"));
                ++wayId;
                c.flushIfFull();
            }
        }
    }
}

void writeBuildings(County& c, int64_t& wayId) {
    int64_t n = kBuildingBase;
    // Covers 199 × 199 × 15 = 594015 buildings, each using the four ids writeBuildingNodes gave
    // it, with way ids continuing after the streets.
    for (int64_t b = 0; b < int64_t{kLines - 1} * (kLines - 1) * kBuildingsPerBlock; ++b, n += 4) {
        const int64_t first = gapped(n);
        osmium::builder::add_way(c.buffer, _id(wayId), RW_META(wayId),
                                 _nodes({first, gapped(n + 1), gapped(n + 2), gapped(n + 3), first}),
                                 _tag("building", "yes"));
        ++wayId;
        c.flushIfFull();
    }
}

void writeRoutes(County& c) {
    for (int r = 0; r < 8; ++r) {
        std::vector<osmium::builder::attr::member_type> members;
        // Picks the way of block 0 on east-west line r*20+2; r = 1 gives way 4379, and the route
        // spans that line's blocks 0..149.
        const int64_t first = 1 + int64_t{r * 20 + 2} * (kLines - 1);
        for (int64_t w = first; w < first + 150; ++w) members.emplace_back(osmium::item_type::way, w, "");
        // Relation ids run 1..8, and their metadata is seeded from r.
        osmium::builder::add_relation(c.buffer, _id(r + 1), RW_META(r), _members(members),
                                      _tag("type", "route"), _tag("route", "bicycle"),
                                      _tag("name", "County Cycle Route " + std::to_string(r + 1)));
    }
}

}  // namespace

std::string WriteSyntheticCounty(const std::string& path) {
    try {
        osmium::io::Header header;
        header.add_box(osmium::Box{kCountyWest, kCountySouth, kCountyEast, kCountyNorth});
        header.set("generator", "routewright county benchmark");
        // An existing file at path is replaced.
        osmium::io::Writer writer{osmium::io::File{path, "pbf"}, header, osmium::io::overwrite::allow};
        County c{writer};
        writeRoadNodes(c);
        writeBuildingNodes(c);
        writePlaces(c);
        // Streets and buildings share this counter, so building way ids follow the last street.
        int64_t wayId = 1;
        writeStreets(c, wayId);
        writeBuildings(c, wayId);
        writeRoutes(c);
        // Writes whatever stayed below the flush threshold.
        writer(std::move(c.buffer));
        writer.close();
        return {};
    } catch (const std::exception& e) {
        return std::string("cannot write the county extract: ") + e.what();
    }
}

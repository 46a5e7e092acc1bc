#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/geo.h"
#include "osm/tag_table.h"

// A way carried off the ground: its elevations are not the ground's under it.
enum class Structure : uint8_t { None, Bridge, Tunnel };

// What the import takes from an extract, free of any reading library: the kept ways with their node
// positions, and the named places. Built by the extract reader, or by hand in tests.
struct WayInput {
    int64_t id = 0;
    std::string name;  // the way's name, else its ref or its cycle route's name
    WayClass cls = WayClass::Other;
    int oneway = 0;  // 1 along the node order, -1 against it, 0 both ways
    // A way with no name, ref or cycle route of its own is named after the roads it meets.
    enum class Unnamed { No, Plain, Link, Roundabout };
    Unnamed unnamed = Unnamed::No;
    Structure structure = Structure::None;
    bool roundabout = false;  // a roundabout's sides run opposite ways without being two carriageways
    std::vector<int64_t> nodes;
    std::vector<GeoPoint> at;  // the position of each node
};

struct PlaceInput {
    enum class Kind { Landmark, Settlement };
    Kind kind = Kind::Landmark;
    std::string name;
    GeoPoint at;
    int rank = 0;  // settlements: PlaceRank
};

// Counts of what was kept and left out, by reason, in the order the reasons first came up.
class ImportTally {
  public:
    void Add(const std::string& reason, long n = 1);
    long Count(const std::string& reason) const;
    const std::vector<std::pair<std::string, long>>& Items() const { return items_; }

  private:
    std::vector<std::pair<std::string, long>> items_;
};

// West, south, east, north in degrees.
struct BoundingBox {
    double west = -180, south = -90, east = 180, north = 90;
    bool Contains(GeoPoint p) const {
        return p.lon >= west && p.lon <= east && p.lat >= south && p.lat <= north;
    }
    bool Meets(const BoundingBox& o) const {
        return west <= o.east && o.west <= east && south <= o.north && o.south <= north;
    }
};

struct ImportInput {
    bool hasExtent = false;  // the extract states the box it covers
    BoundingBox extent;
    std::vector<WayInput> ways;
    std::vector<PlaceInput> places;
    ImportTally leftOut;  // highways and places the reader already left out
};

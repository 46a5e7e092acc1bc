#pragma once
#include <string>

// The ways a road cyclist rides and the places worth naming, decided from OpenStreetMap tags alone.
// The README's "Your own region" holds the same table for riders.

// The tags of one object, looked up by key: nullptr when the key is absent.
class TagSource {
  public:
    virtual ~TagSource() = default;
    virtual const char* Get(const char* key) const = 0;
};

// A kept way's class; a lower number is the more important road (kept first when the road limit bites).
enum class WayClass { Primary = 1, Secondary, Tertiary, Unclassified, Residential, Cycleway, Other };

struct WayVerdict {
    bool kept = false;
    WayClass cls = WayClass::Other;
    int oneway = 0;  // 1 along the way's node order, -1 against it, 0 both ways
    // Why a highway was left out ("motorway", "private or no access", ...); empty for ways that are no
    // highway at all, which are not counted.
    std::string reason;
};

// `cycleRoute`: the way is a member of a route=bicycle relation, which keeps it whatever its class
// (motorways and closed ways still go).
WayVerdict ClassifyWay(const TagSource& tags, bool cycleRoute);

// The object's name, unless it is a mapper's note rather than a name ("FIXME", "Go here!", "???"):
// nullptr then, as when it has none.
const char* OwnName(const TagSource& tags);

// The name a kept way goes by: its name, else its ref ("B 27"), else the name of the cycle route it
// belongs to, else "Roundabout" or "Cycleway" for those; empty (the way is left out) otherwise.
std::string WayName(const TagSource& tags, WayClass cls, const std::string* routeName);

// A node worth a landmark (viewpoints, cafés, water, passes, summits) and its default name when it has
// none of its own ("Drinking water"); empty when the node is none of these.
struct LandmarkKind {
    bool is = false;
    std::string fallbackName;
};
LandmarkKind ClassifyLandmark(const TagSource& tags);

// Settlements and car parks that give areas their names and start locations: 1 city, 2 town,
// 3 village, 4 car park, 5 hamlet or suburb; 0 for anything else.
int PlaceRank(const TagSource& tags);

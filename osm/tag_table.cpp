/*
 * Decides from OpenStreetMap tags which highways a road bike rides, their class and their one-way
 * direction, and what names ways and landmarks go by. ClassifyWay applies the forbidding rules
 * first, then the class table, then the trunk and bike-path cases, then one-way and its cyclist
 * exemptions. Every lookup goes through TagSource::Get and compares exact strings, so a missing
 * key never matches.
 */
#include "osm/tag_table.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

// A null value never matches, so an absent tag counts as "not this value".
bool is(const char* value, const char* want) {
    return value && std::strcmp(value, want) == 0;
}

bool isAny(const char* value, std::initializer_list<const char*> wants) {
    for (const char* w : wants)
        if (is(value, w)) return true;
    return false;
}

struct ClassRow {
    const char* highway;
    WayClass cls;
};

// The highway classes ridden on a road bike.
constexpr ClassRow kRidden[] = {
    {"primary", WayClass::Primary},           {"primary_link", WayClass::Primary},
    {"secondary", WayClass::Secondary},       {"secondary_link", WayClass::Secondary},
    {"tertiary", WayClass::Tertiary},         {"tertiary_link", WayClass::Tertiary},
    {"unclassified", WayClass::Unclassified}, {"residential", WayClass::Residential},
    {"living_street", WayClass::Residential}, {"cycleway", WayClass::Cycleway},
};

bool bikesAllowed(const TagSource& t) {
    return isAny(t.Get("bicycle"), {"yes", "designated", "permissive"});
}

// The reason a highway is not ridden, or nullptr when nothing forbids it.
const char* forbidden(const TagSource& t) {
    const char* hw = t.Get("highway");
    if (isAny(hw, {"motorway", "motorway_link"})) return "motorway";
    if (is(t.Get("bicycle"), "no") || is(t.Get("bicycle"), "private")) return "bicycles not allowed";
    if (isAny(t.Get("access"), {"no", "private"}) && !bikesAllowed(t)) return "private or no access";
    if (is(t.Get("area"), "yes")) return "area, not a way";
    if (isAny(t.Get("surface"), {"unpaved", "gravel", "dirt", "ground", "grass", "sand", "mud", "earth"}))
        return "unpaved";
    return nullptr;
}

// A roundabout is one way unless tagged oneway=no; values such as "no" or unknown words give 0.
int onewayOf(const TagSource& t) {
    const char* v = t.Get("oneway");
    if (isAny(v, {"yes", "true", "1"})) return 1;
    if (isAny(v, {"-1", "reverse"})) return -1;
    if (is(t.Get("junction"), "roundabout") && !is(v, "no")) return 1;
    return 0;
}

// cycleway=opposite, opposite_lane, opposite_track (also on one side): cyclists ride against the one way.
bool contraflow(const TagSource& t) {
    for (const char* key : {"cycleway", "cycleway:left", "cycleway:right", "cycleway:both"}) {
        const char* v = t.Get(key);
        // The 8-byte prefix test matches "opposite", "opposite_lane" and "opposite_track".
        if (v && std::strncmp(v, "opposite", 8) == 0) return true;
    }
    return false;
}

}  // namespace

WayVerdict ClassifyWay(const TagSource& tags, bool cycleRoute) {
    WayVerdict v;
    const char* hw = tags.Get("highway");
    if (!hw) return v;
    // Runs before cycle-route membership is considered, so a route cannot keep a motorway, closed
    // or unpaved way.
    if (const char* why = forbidden(tags)) {
        v.reason = why;
        return v;
    }
    for (const ClassRow& row : kRidden)
        if (is(hw, row.highway)) v.cls = row.cls;
    const bool bikePath = isAny(hw, {"path", "footway", "track"}) && is(tags.Get("bicycle"), "designated");
    const bool trunk = isAny(hw, {"trunk", "trunk_link"}) && bikesAllowed(tags);
    if (bikePath) v.cls = WayClass::Cycleway;
    if (trunk) v.cls = WayClass::Primary;
    // A cycle route keeps a way of any other class, such as a service road, but its class stays
    // Other.
    v.kept = v.cls != WayClass::Other || cycleRoute;
    if (!v.kept) {
        v.reason = isAny(hw, {"trunk", "trunk_link"}) ? "trunk road" : "not a riding road class";
        return v;
    }
    v.oneway = onewayOf(tags);
    // A cycleway's one-way tag often binds only motor traffic elsewhere; oneway:bicycle=no opens it, as
    // does a contraflow lane or track for cyclists.
    if (is(tags.Get("oneway:bicycle"), "no") || contraflow(tags)) v.oneway = 0;
    return v;
}

// The lowered copy is used only for the tests; the original pointer is returned. A "?" or "!"
// anywhere rejects the name, and rfind with position 0 tests for a prefix.
const char* OwnName(const TagSource& tags) {
    const char* name = tags.Get("name");
    if (!name) return nullptr;
    std::string l(name);
    for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* note : {"fixme", "todo", "?", "!"})
        if (l.find(note) != std::string::npos) return nullptr;
    // Instructions to other mappers or to a router, not names.
    for (const char* order : {"please ", "click ", "go here", "add ", "do not ", "don't ", "delete "})
        if (l.rfind(order, 0) == 0) return nullptr;
    // A name of only spaces and tabs, or an empty one, counts as no name.
    return l.find_first_not_of(" \t") == std::string::npos ? nullptr : name;
}

std::string WayName(const TagSource& tags, WayClass cls, const std::string* routeName) {
    if (const char* n = OwnName(tags)) return n;
    if (const char* r = tags.Get("ref")) return r;
    // An empty route name is skipped, so the roundabout and cycleway defaults still apply.
    if (routeName && !routeName->empty()) return *routeName;
    if (is(tags.Get("junction"), "roundabout")) return "Roundabout";
    return cls == WayClass::Cycleway ? "Cycleway" : "";
}

LandmarkKind ClassifyLandmark(const TagSource& t) {
    // The first match wins, so a viewpoint that is also a café is named Viewpoint.
    if (is(t.Get("tourism"), "viewpoint")) return {true, "Viewpoint"};
    if (is(t.Get("amenity"), "cafe")) return {true, "Cafe"};
    if (is(t.Get("amenity"), "drinking_water")) return {true, "Drinking water"};
    if (is(t.Get("mountain_pass"), "yes") || is(t.Get("natural"), "saddle")) return {true, "Pass"};
    if (is(t.Get("natural"), "peak")) return {true, "Summit"};
    return {};
}

int PlaceRank(const TagSource& t) {
    const char* place = t.Get("place");
    if (is(place, "city")) return 1;
    if (is(place, "town")) return 2;
    if (is(place, "village")) return 3;
    // A car park ranks only with a real name. place is tested first, so a named place that is also
    // a car park keeps its place rank.
    if (is(t.Get("amenity"), "parking") && OwnName(t)) return 4;
    if (isAny(place, {"hamlet", "suburb"})) return 5;
    return 0;
}

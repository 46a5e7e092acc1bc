/*
 * Reads an OpenStreetMap extract with libosmium in a single pass and fills an ImportInput with
 * places and way runs. A FlexMem index attaches node positions to ways, and Collector turns tagged
 * nodes into places and kept ways into WayInput runs split wherever a node has no position. Ways
 * whose keeping or naming depends on cycle routes are held until every route relation has been
 * read. Settle then slots them back in file order. XML extracts get a check pass before the read,
 * and the progress callback is spread across both passes.
 */
#include "osm/extract_reader.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/any_input.hpp>
#include <osmium/visitor.hpp>
#include <unordered_map>

#include "osm/structures.h"
#include "osm/xml_check.h"

namespace {

// Adapts an osmium tag list to TagSource for the shared classification helpers. It holds a
// reference, so each instance is made on the stack for the one object being handled.
class OsmTags : public TagSource {
  public:
    explicit OsmTags(const osmium::TagList& tags) : tags_(tags) {}
    const char* Get(const char* key) const override { return tags_.get_value_by_key(key); }

  private:
    const osmium::TagList& tags_;
};

// Way id -> the name of a cycle route it belongs to ("" when the route has none).
using RouteWays = std::unordered_map<osmium::object_id_type, std::string>;

using Progress = std::function<void(int percent)>;

// Share of the file read, taken from the reader's byte offset and capped at 100. A size of 0 gives
// 100, so nothing is divided by zero.
int percentRead(const osmium::io::Reader& reader, size_t size) {
    return size > 0 ? static_cast<int>(std::min<size_t>(100, reader.offset() * 100 / size)) : 100;
}

// A way whose fate hangs on the cycle routes, which an extract lists after its ways: one kept only on a
// route, or one whose name would come from its route. Held until the routes are known, so that the
// extract is read once.
struct PendingWay {
    osmium::object_id_type id = 0;
    // Settle relies on these positions rising in the order the ways were held, which reading in
    // file order gives.
    size_t position = 0;  // how many ways were kept before it
    // Built with the on-route verdict; their names are filled in only when the way is settled.
    std::vector<WayInput> runs;
    bool keptOnlyOnRoute = false;
    std::string reasonOffRoute;  // why it is left out when on no route
    std::string nameOffRoute;
    WayInput::Unnamed unnamedOffRoute = WayInput::Unnamed::No;
    // A name tag is present but OwnName rejects it.
    bool nameIsNote = false;
    bool nodesMissing = false;
    std::vector<PlaceInput> carPark;  // a named car park's place, when the way is left out
};

// A libosmium handler fed nodes, ways and relations in file order. It writes places and ways into
// the ImportInput at once, except the ways held in pending_, which wait until Settle is called
// after the whole file.
class Collector : public osmium::handler::Handler {
  public:
    explicit Collector(ImportInput& in) : in_(in) {}

    // Only tagged nodes with a position matter. A rejected name is counted only for nodes that
    // would be a landmark or a place. One node can yield both a landmark and a settlement.
    void node(const osmium::Node& n) {
        if (n.tags().empty() || !n.location().valid()) return;
        const OsmTags tags(n.tags());
        const char* name = OwnName(tags);
        const GeoPoint at{n.location().lon(), n.location().lat()};
        const LandmarkKind mark = ClassifyLandmark(tags);
        if (!name && tags.Get("name") && (mark.is || tags.Get("place")))
            in_.leftOut.Add("names that are notes, not names (FIXME, ...)");
        if (mark.is)
            in_.places.push_back({PlaceInput::Kind::Landmark, name ? name : mark.fallbackName, at, 0});
        const int rank = PlaceRank(tags);
        if (rank > 0 && name) in_.places.push_back({PlaceInput::Kind::Settlement, name, at, rank});
    }

    void way(const osmium::Way& w) {
        const OsmTags tags(w.tags());
        // The way is classified as if off any cycle route and as if on one, because which verdict
        // applies is known only after the relations are read.
        const WayVerdict off = ClassifyWay(tags, false);
        const WayVerdict on = ClassifyWay(tags, true);
        const bool ownName = OwnName(tags) || tags.Get("ref");
        // The way is held when only a route would keep it, or when it has neither its own name nor
        // a ref, so a route could name it. For example, an unnamed path kept either way is held,
        // but a named street kept either way goes straight in.
        if (on.kept && (!off.kept || !ownName)) {
            hold(w, tags, off, on);
            return;
        }
        // Here on.kept is false, or the way would have been held, so it is left out whether or not
        // it is on a route.
        if (!off.kept) {
            if (!off.reason.empty()) in_.leftOut.Add(off.reason);
            carPark(w, tags);
            return;
        }
        // Kept whatever the routes say, and named from its own tags with the off-route class.
        WayInput way = wayOf(w, tags, off);
        way.name = WayName(tags, off.cls, nullptr);
        const bool missing = addRuns(w, way, in_.ways);
        noteKept(tags.Get("name") && !OwnName(tags), missing);
    }

    // Records each way of each bicycle route. emplace keeps the first route's name when a way is
    // in several routes. An unnamed route maps to "", which settle treats as no name.
    void relation(const osmium::Relation& rel) {
        const char* route = rel.tags()["route"];
        if (!route || std::string(route) != "bicycle") return;
        const char* name = rel.tags()["name"];
        for (const osmium::RelationMember& m : rel.members())
            if (m.type() == osmium::item_type::way) routes_.emplace(m.ref(), name ? name : "");
    }

    // Settles the held ways now that every cycle route is known, in the order the extract gave them.
    void Settle() {
        // Merges the ways kept at read time with the held ones. For example, with A, B and C kept
        // and one pending way at position 1, the result is A, then that way's runs, then B and C.
        std::vector<WayInput> ways;
        ways.reserve(in_.ways.size());
        size_t next = 0;
        for (PendingWay& p : pending_) {
            for (; next < p.position; ++next) ways.push_back(std::move(in_.ways[next]));
            settle(p, ways);
        }
        for (; next < in_.ways.size(); ++next) ways.push_back(std::move(in_.ways[next]));
        in_.ways = std::move(ways);
        pending_.clear();
    }

  private:
    // Fills the fields shared by every run of a way; the caller adds nodes and the name. Both
    // "roundabout" and "circular" count as a roundabout here.
    static WayInput wayOf(const osmium::Way& w, const OsmTags& tags, const WayVerdict& v) {
        WayInput way;
        way.id = w.id();
        way.cls = v.cls;
        way.oneway = v.oneway;
        way.structure = StructureOf(tags);
        const char* junction = tags.Get("junction");
        way.roundabout =
            junction && (std::string(junction) == "roundabout" || std::string(junction) == "circular");
        return way;
    }

    void hold(const osmium::Way& w, const OsmTags& tags, const WayVerdict& off, const WayVerdict& on) {
        PendingWay p;
        p.id = w.id();
        // The number of ways already kept, so the runs can later be placed after exactly those.
        p.position = in_.ways.size();
        WayInput way = wayOf(w, tags, on);
        p.nodesMissing = addRuns(w, way, p.runs);
        p.keptOnlyOnRoute = !off.kept;
        p.reasonOffRoute = off.reason;
        // Uses the on-route class, matching the class the held runs carry.
        p.nameOffRoute = WayName(tags, on.cls, nullptr);
        p.unnamedOffRoute = unnamedKind(tags);
        p.nameIsNote = tags.Get("name") && !OwnName(tags);
        // A car park place is kept back only for ways that may yet be left out. settle releases it
        // if the way turns out to be on no route.
        if (p.keptOnlyOnRoute) carParkOf(w, tags, p);
        pending_.push_back(std::move(p));
    }

    void settle(PendingWay& p, std::vector<WayInput>& ways) {
        const auto route = routes_.find(p.id);
        const bool onRoute = route != routes_.end();
        // A way kept only on a route but found on none is dropped as it would have been at read
        // time: its reason is counted and its car park place added.
        if (p.keptOnlyOnRoute && !onRoute) {
            if (!p.reasonOffRoute.empty()) in_.leftOut.Add(p.reasonOffRoute);
            for (PlaceInput& place : p.carPark) in_.places.push_back(std::move(place));
            return;
        }
        // A named route names every run and overrides the way's own name. An unnamed route, or no
        // route, leaves the off-route name and its unnamed kind.
        const bool namedRoute = onRoute && !route->second.empty();
        for (WayInput& run : p.runs) {
            run.name = namedRoute ? route->second : p.nameOffRoute;
            run.unnamed = namedRoute ? WayInput::Unnamed::No : p.unnamedOffRoute;
            ways.push_back(std::move(run));
        }
        noteKept(p.nameIsNote, p.nodesMissing);
    }

    // Called once per way, so each note is counted once however many runs the way was split into.
    void noteKept(bool nameIsNote, bool nodesMissing) {
        if (nameIsNote) in_.leftOut.Add("names that are notes, not names (FIXME, ...)");
        if (nodesMissing) in_.leftOut.Add("ways with nodes missing from the extract (partly kept)");
    }

    // How a way without a name of its own or a named cycle route is to be named from its neighbours
    // (after the import has seen them all).
    static WayInput::Unnamed unnamedKind(const OsmTags& tags) {
        // For example, "motorway_link" gives Link, while "_link" alone is not longer than the
        // suffix and gives Plain. Unlike wayOf, only "roundabout" gives Roundabout.
        if (OwnName(tags) || tags.Get("ref")) return WayInput::Unnamed::No;
        const char* junction = tags.Get("junction");
        if (junction && std::string(junction) == "roundabout") return WayInput::Unnamed::Roundabout;
        const std::string hw = tags.Get("highway");
        const std::string link = "_link";
        if (hw.size() > link.size() && hw.compare(hw.size() - link.size(), link.size(), link) == 0)
            return WayInput::Unnamed::Link;
        return WayInput::Unnamed::Plain;
    }

    // A named car park drawn as an area starts riders at its first corner.
    std::optional<PlaceInput> carParkPlace(const osmium::Way& w, const OsmTags& tags) const {
        // A place is made only for place rank 4 and a first node with a valid position.
        if (PlaceRank(tags) != 4 || w.nodes().empty() || !w.nodes().front().location().valid())
            return std::nullopt;
        const osmium::Location l = w.nodes().front().location();
        return PlaceInput{PlaceInput::Kind::Settlement, OwnName(tags), {l.lon(), l.lat()}, 4};
    }
    void carPark(const osmium::Way& w, const OsmTags& tags) {
        if (auto place = carParkPlace(w, tags)) in_.places.push_back(std::move(*place));
    }
    void carParkOf(const osmium::Way& w, const OsmTags& tags, PendingWay& p) {
        if (auto place = carParkPlace(w, tags)) p.carPark.push_back(std::move(*place));
    }

    // The way, or its runs between nodes the extract lacks, added to `out`; true when nodes were missing.
    static bool addRuns(const osmium::Way& w, const WayInput& way, std::vector<WayInput>& out) {
        // Splits at nodes with no position. For example, the nodes A B ? C D E ? F give the runs
        // A–B and C–D–E; F alone is dropped.
        WayInput run = way;
        bool missing = false;
        for (const osmium::NodeRef& ref : w.nodes()) {
            if (ref.location().valid()) {
                run.nodes.push_back(ref.ref());
                run.at.push_back({ref.location().lon(), ref.location().lat()});
                continue;
            }
            missing = true;
            keepRun(run, out);
        }
        keepRun(run, out);
        return missing;
    }

    // Copies the run out, then clears only the node lists, so the same run with the way's other
    // fields starts the next piece. Pieces of fewer than two nodes are dropped.
    static void keepRun(WayInput& run, std::vector<WayInput>& out) {
        if (run.nodes.size() >= 2) out.push_back(run);
        run.nodes.clear();
        run.at.clear();
    }

    ImportInput& in_;
    RouteWays routes_;
    std::vector<PendingWay> pending_;
};

using LocationIndex = osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location>;

void readExtractOnce(const osmium::io::File& file, ImportInput& in, const Progress& progress, size_t size) {
    LocationIndex index;
    // Must come before the collector in apply, so ways arrive with their node positions.
    // ignore_errors leaves a missing node's location invalid instead of throwing, which addRuns
    // uses to split the way.
    osmium::handler::NodeLocationsForWays<LocationIndex> locations{index};
    locations.ignore_errors();
    Collector collector{in};
    osmium::io::Reader reader{file, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way |
                                        osmium::osm_entity_bits::relation};
    // The header's bounding box, when it has a valid one, becomes the input's extent.
    const osmium::Box box = reader.header().box();
    if (box.valid()) {
        in.hasExtent = true;
        in.extent = {box.bottom_left().lon(), box.bottom_left().lat(), box.top_right().lon(),
                     box.top_right().lat()};
    }
    while (osmium::memory::Buffer buffer = reader.read()) {
        osmium::apply(buffer, locations, collector);
        progress(percentRead(reader, size));
    }
    reader.close();
    // Runs only after the whole file is read, so every cycle route is known before the held ways
    // are settled.
    collector.Settle();
}

// The progress of one of `count` passes over the file, as a share of the whole reading.
Progress passProgress(const Progress& progress, int pass, int count) {
    // Maps one pass's percent onto the whole read. For example, pass 1 of 2 at 50 gives (100 + 50)
    // / 2 = 75. An empty callback is simply skipped.
    return [progress, pass, count](int percent) {
        if (progress) progress((pass * 100 + percent) / count);
    };
}

// Says how an XML extract is packed so it can be checked. Other formats give nothing, and any
// compression other than gzip or bzip2 is treated as plain.
std::optional<XmlPacking> xmlPacking(const osmium::io::File& file) {
    if (file.format() != osmium::io::file_format::xml) return std::nullopt;
    switch (file.compression()) {
        case osmium::io::file_compression::gzip:
            return XmlPacking::Gzip;
        case osmium::io::file_compression::bzip2:
            return XmlPacking::Bzip2;
        default:
            return XmlPacking::Plain;
    }
}

}  // namespace

Result<ImportInput> ReadExtract(const std::string& path, const std::function<void(int percent)>& progress) {
    // Every refusal names the file and has no line number.
    const auto refused = [&](const std::string& why) {
        return Problem{path, 0, "The extract " + path + why};
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return refused(" does not exist or is not a file.");
    // The size serves only to turn byte offsets into percentages.
    const size_t size = static_cast<size_t>(std::filesystem::file_size(path, ec));
    try {
        osmium::io::File file{path};
        if (file.format() == osmium::io::file_format::unknown)
            return refused(" is not named as an OpenStreetMap file (.osm, .osm.pbf, .osm.bz2 or .osm.gz).");
        // XML is looked over before the parser sees it: one pass more.
        const auto packing = xmlPacking(file);
        // XML takes two passes, the check as pass 0 and the read as pass 1; other formats are read
        // in one.
        const int passes = packing ? 2 : 1;
        if (packing) {
            Outcome checked = CheckXmlExtract(path, *packing, passProgress(progress, 0, passes));
            if (!checked.ok()) return checked.problem();
        }
        ImportInput in;
        readExtractOnce(file, in, passProgress(progress, passes - 1, passes), size);
        return in;
    } catch (const std::exception& e) {
        return refused(std::string(" cannot be read as OpenStreetMap data: ") + e.what() + ".");
    }
}

#include "osm/extract_reader.h"

#include <algorithm>
#include <filesystem>
#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/any_input.hpp>
#include <osmium/visitor.hpp>
#include <unordered_map>

#include "osm/xml_check.h"
#include "osm/structures.h"

namespace {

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

int percentRead(const osmium::io::Reader& reader, size_t size) {
    return size > 0 ? static_cast<int>(std::min<size_t>(100, reader.offset() * 100 / size)) : 100;
}

RouteWays cycleRouteWays(const osmium::io::File& file, const Progress& progress, size_t size) {
    RouteWays ways;
    osmium::io::Reader reader{file, osmium::osm_entity_bits::relation};
    while (osmium::memory::Buffer buffer = reader.read()) {
        progress(percentRead(reader, size));
        for (const osmium::Relation& rel : buffer.select<osmium::Relation>()) {
            const char* route = rel.tags()["route"];
            if (!route || std::string(route) != "bicycle") continue;
            const char* name = rel.tags()["name"];
            for (const osmium::RelationMember& m : rel.members())
                if (m.type() == osmium::item_type::way) ways.emplace(m.ref(), name ? name : "");
        }
    }
    reader.close();
    return ways;
}

class Collector : public osmium::handler::Handler {
  public:
    Collector(ImportInput& in, const RouteWays& routes) : in_(in), routes_(routes) {}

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
        const auto route = routes_.find(w.id());
        const WayVerdict v = ClassifyWay(tags, route != routes_.end());
        if (!v.kept) {
            if (!v.reason.empty()) in_.leftOut.Add(v.reason);
            carPark(w, tags);
            return;
        }
        WayInput way;
        way.id = w.id();
        const std::string* routeName = route == routes_.end() ? nullptr : &route->second;
        way.name = WayName(tags, v.cls, routeName);
        way.unnamed = unnamedKind(tags, routeName);
        if (!OwnName(tags) && tags.Get("name")) in_.leftOut.Add("names that are notes, not names (FIXME, ...)");
        way.cls = v.cls;
        way.oneway = v.oneway;
        way.structure = StructureOf(tags);
        addRuns(w, way);
    }

  private:
    // How a way without a name of its own is to be named from its neighbours (after the import has
    // seen them all).
    static WayInput::Unnamed unnamedKind(const OsmTags& tags, const std::string* routeName) {
        if (OwnName(tags) || tags.Get("ref") || (routeName && !routeName->empty()))
            return WayInput::Unnamed::No;
        const char* junction = tags.Get("junction");
        if (junction && std::string(junction) == "roundabout") return WayInput::Unnamed::Roundabout;
        const std::string hw = tags.Get("highway");
        const std::string link = "_link";
        if (hw.size() > link.size() && hw.compare(hw.size() - link.size(), link.size(), link) == 0)
            return WayInput::Unnamed::Link;
        return WayInput::Unnamed::Plain;
    }

    // A named car park drawn as an area starts riders at its first corner.
    void carPark(const osmium::Way& w, const OsmTags& tags) {
        if (PlaceRank(tags) != 4 || w.nodes().empty() || !w.nodes().front().location().valid()) return;
        const osmium::Location l = w.nodes().front().location();
        in_.places.push_back({PlaceInput::Kind::Settlement, OwnName(tags), {l.lon(), l.lat()}, 4});
    }

    // The way, or its runs between nodes the extract lacks.
    void addRuns(const osmium::Way& w, WayInput& way) {
        WayInput run = way;
        bool missing = false;
        for (const osmium::NodeRef& ref : w.nodes()) {
            if (ref.location().valid()) {
                run.nodes.push_back(ref.ref());
                run.at.push_back({ref.location().lon(), ref.location().lat()});
                continue;
            }
            missing = true;
            keepRun(run);
        }
        keepRun(run);
        if (missing) in_.leftOut.Add("ways with nodes missing from the extract (partly kept)");
    }

    void keepRun(WayInput& run) {
        if (run.nodes.size() >= 2) in_.ways.push_back(run);
        run.nodes.clear();
        run.at.clear();
    }

    ImportInput& in_;
    const RouteWays& routes_;
};

using LocationIndex = osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location>;

void readNodesAndWays(const osmium::io::File& file, ImportInput& in, const RouteWays& routes,
                      const Progress& progress, size_t size) {
    LocationIndex index;
    osmium::handler::NodeLocationsForWays<LocationIndex> locations{index};
    locations.ignore_errors();
    Collector collector{in, routes};
    osmium::io::Reader reader{file, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way};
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
}

// The progress of one of `count` passes over the file, as a share of the whole reading.
Progress passProgress(const Progress& progress, int pass, int count) {
    return [progress, pass, count](int percent) {
        if (progress) progress((pass * 100 + percent) / count);
    };
}

std::optional<XmlPacking> xmlPacking(const osmium::io::File& file) {
    if (file.format() != osmium::io::file_format::xml) return std::nullopt;
    switch (file.compression()) {
        case osmium::io::file_compression::gzip: return XmlPacking::Gzip;
        case osmium::io::file_compression::bzip2: return XmlPacking::Bzip2;
        default: return XmlPacking::Plain;
    }
}

}  // namespace

std::optional<ImportInput> ReadExtract(const std::string& path, std::string& error,
                                       const std::function<void(int percent)>& progress) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "The extract " + path + " does not exist or is not a file.";
        return std::nullopt;
    }
    const size_t size = static_cast<size_t>(std::filesystem::file_size(path, ec));
    try {
        osmium::io::File file{path};
        if (file.format() == osmium::io::file_format::unknown) {
            error = "The extract " + path +
                    " is not named as an OpenStreetMap file (.osm, .osm.pbf, .osm.bz2 or .osm.gz).";
            return std::nullopt;
        }
        // XML is looked over before the parser sees it: one pass more.
        const auto packing = xmlPacking(file);
        const int passes = packing ? 3 : 2;
        if (packing) {
            if (auto refused = CheckXmlExtract(path, *packing, passProgress(progress, 0, passes))) {
                error = *refused;
                return std::nullopt;
            }
        }
        ImportInput in;
        const RouteWays routes = cycleRouteWays(file, passProgress(progress, passes - 2, passes), size);
        readNodesAndWays(file, in, routes, passProgress(progress, passes - 1, passes), size);
        return in;
    } catch (const std::exception& e) {
        error = "The extract " + path + " cannot be read as OpenStreetMap data: " + e.what() + ".";
        return std::nullopt;
    }
}

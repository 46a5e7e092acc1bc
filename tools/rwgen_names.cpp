/*
 * Invents road names by joining a random base name to a suffix that suits the kind of country the
 * road crosses. The caller's set records every base already taken as well as every full name.
 * NewRoadName both reads and extends that set, so the same set must be passed on each call for
 * names to stay distinct.
 */
#include "tools/rwgen_names.h"

#include <stdexcept>
#include <vector>

namespace {

const char* const kBaseNames[] = {
    "Madrone",       "Tanbark",      "Manzanita",   "Buckeye",     "Black Oak",   "Live Oak",
    "Sycamore",      "Alder",        "Laurel",      "Bay Tree",    "Hazel",       "Toyon",
    "Chamise",       "Coyote",       "Bear Creek",  "Deer Hollow", "Elk Meadow",  "Gray Fox",
    "Quail",         "Redtail",      "Raven",       "Heron",       "Kingfisher",  "Bobcat",
    "Cougar",        "Old Mill",     "Quarry",      "Lumber",      "Tannery",     "Old Stage",
    "Mission",       "Rancho",       "Vineyard",    "Orchard",     "Prune",       "Apricot",
    "Cherry",        "Walnut",       "Almond",      "Olive",       "Chestnut",    "Granite",
    "Shale",         "Sandstone",    "Flint",       "Iron Spring", "Copper",      "Silver Pine",
    "Gold Gulch",    "Vista",        "Panorama",    "Eagle Rock",  "Castle Crag", "Table Top",
    "Lookout",       "Sunrise",      "Sunset",      "Harbor",      "Lighthouse",  "Gull Cove",
    "Dune",          "Tidewater",    "Kelp",        "Pelican",     "Sandpiper",   "Cypress",
    "Ponderosa",     "Douglas Fir",  "Cedar",       "Spruce",      "Hemlock",     "Meadow",
    "Glen",          "Dell",         "Hollow Oak",  "Spring Hill", "Fountain",    "Cascade",
    "Falls",         "Willow",       "Aspen",       "Poplar",      "Elm",         "Maple",
    "Juniper",       "Sage",         "Lupine",      "Poppy",       "Clover",      "Fern Gully",
    "Mossy Rock",    "Stony Point",  "Rocky Ridge", "Windy Hill",  "Foggy Bend",  "Misty Glen",
    "Hidden Valley", "Lost Lake",    "Lone Pine",   "Twin Oaks",   "Three Oaks",  "Seven Springs",
    "Half Moon",     "Morning Star", "Mount Eden",  "Bald Knob",   "Blue Ridge",  "Green Valley",
    "Pleasant",      "Fairview",     "Highland",    "Hillcrest",   "Parkside",    "Railroad",
    "Depot",         "Schoolhouse",  "Chapel",      "Grange",      "Creamery",    "Dairy",
    "Hayfield",      "Saddle",       "Stirrup",     "Wagon Wheel", "Oxbow",       "Horseshoe",
};

// Rows follow the order of RoadCountry, which indexes them. A suffix listed twice, like Road for
// the coast, is drawn twice as often.
const std::vector<std::vector<const char*>> kSuffixes = {
    {"Road", "Beach Road", "Lane", "Road", "Farm Road"},                // coast
    {"Grade", "Canyon Road", "Creek Road", "Mountain Road", "Road"},    // climb
    {"Ridge Road", "Summit Road", "Road", "Lookout Road"},              // ridge
    {"Road", "Lane", "Drive", "Way", "Hill Road"},                      // foothills
    {"Avenue", "Boulevard", "Road", "Lane", "Drive", "Way", "Street"},  // valley
};

// Longest name accepted, in characters.
constexpr size_t kNameWidth = 25;

}  // namespace

std::string NewRoadName(RoadCountry country, GenRandom& rng, std::set<std::string>& used) {
    const auto& suffixes = kSuffixes[static_cast<int>(country)];
    const int bases = static_cast<int>(sizeof kBaseNames / sizeof kBaseNames[0]);
    // A base name is used once only, whatever its suffix, so no two roads sound alike.
    for (int tries = 0; tries < 4 * bases; ++tries) {
        const std::string base = kBaseNames[rng.Below(bases)];
        if (used.count(base)) continue;
        const std::string name = base + " " + suffixes[(rng.Below(static_cast<int>(suffixes.size())))];
        // Over-long pairs are retried with fresh draws; for example, Hidden Valley Mountain Road
        // has 27 characters and is skipped.
        if (name.size() > kNameWidth) continue;
        // Storing the base keeps it from being drawn again, and storing the full name lets callers
        // check a result against the set.
        used.insert(base);
        used.insert(name);
        return name;
    }
    // Reached after four draws per base name have failed, which becomes likely once most bases are
    // taken.
    throw std::runtime_error("ran out of road names");
}

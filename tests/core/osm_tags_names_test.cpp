/*
 * Tests how ways and nodes are judged from their OpenStreetMap tags, and how names are shortened
 * to fit fixed-width fields. MapTags lets each case be a plain key/value map, because ClassifyWay,
 * WayName, OwnName, ClassifyLandmark and PlaceRank read tags only through TagSource::Get. The
 * ShortName tests give 25 bytes as the limit, which the checks measure with size(), so they count
 * bytes, not characters. UniqueShortNames and StartCode go further and keep their results distinct
 * across many names.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "osm/short_names.h"
#include "osm/tag_table.h"

namespace {

using Tags = std::map<std::string, std::string>;

// A TagSource over an owned map, built fresh for each call under test.
class MapTags : public TagSource {
  public:
    explicit MapTags(std::map<std::string, std::string> tags) : tags_(std::move(tags)) {}
    // Returns nullptr for an absent key; otherwise a pointer into the stored string, valid only
    // while this MapTags lives.
    const char* Get(const char* key) const override {
        const auto it = tags_.find(key);
        return it == tags_.end() ? nullptr : it->second.c_str();
    }

  private:
    std::map<std::string, std::string> tags_;
};

struct WayCase {
    std::map<std::string, std::string> tags;
    bool cycleRoute;
    bool kept;
    const char* reason;
    // Expected direction: 1 for oneway=1 or a roundabout, -1 for oneway=-1 or reverse, 0 where no
    // one-way applies or cyclists may ride against it.
    int oneway;
};

// The cycle-route flag keeps a service road, but it does not save a motorway or a secondary road
// with bicycle=no. An explicit bicycle=yes keeps a trunk road and overrides access=no.
TEST(TagTable, KeepsTheWaysARoadCyclistRides) {
    const WayCase cases[] = {
        {{{"highway", "primary"}}, false, true, "", 0},
        {{{"highway", "residential"}, {"oneway", "-1"}}, false, true, "", -1},
        {{{"highway", "tertiary"}, {"junction", "roundabout"}}, false, true, "", 1},
        {{{"highway", "cycleway"}, {"oneway", "yes"}, {"oneway:bicycle", "no"}}, false, true, "", 0},
        {{{"highway", "residential"}, {"oneway", "reverse"}}, false, true, "", -1},
        {{{"highway", "residential"}, {"oneway", "no"}, {"junction", "roundabout"}}, false, true, "", 0},
        {{{"highway", "residential"}, {"oneway", "yes"}, {"cycleway", "opposite_lane"}}, false, true, "", 0},
        {{{"highway", "residential"}, {"cycleway:left", "opposite_lane"}, {"oneway", "true"}},
         false,
         true,
         "",
         0},
        {{{"highway", "residential"}, {"oneway", "1"}, {"cycleway:right", "lane"}}, false, true, "", 1},
        {{{"highway", "path"}, {"bicycle", "designated"}}, false, true, "", 0},
        {{{"highway", "service"}}, true, true, "", 0},
        {{{"highway", "trunk"}, {"bicycle", "yes"}}, false, true, "", 0},
        {{{"highway", "residential"}, {"access", "no"}, {"bicycle", "yes"}}, false, true, "", 0},
        {{{"highway", "motorway"}}, true, false, "motorway", 0},
        {{{"highway", "trunk"}}, false, false, "trunk road", 0},
        {{{"highway", "residential"}, {"access", "private"}}, false, false, "private or no access", 0},
        {{{"highway", "secondary"}, {"bicycle", "no"}}, true, false, "bicycles not allowed", 0},
        {{{"highway", "unclassified"}, {"surface", "gravel"}}, false, false, "unpaved", 0},
        {{{"highway", "footway"}}, false, false, "not a riding road class", 0},
        {{{"waterway", "river"}}, false, false, "", 0},
    };
    for (const WayCase& c : cases) {
        // The label is the value of the first key in map order, plus the second key's name. Keys
        // sort alphabetically, so {highway=residential, access=private} is labelled "private
        // +highway".
        SCOPED_TRACE(c.tags.begin()->second +
                     (c.tags.size() > 1 ? " +" + std::next(c.tags.begin())->first : ""));
        // The MapTags temporary lives until the end of this statement, which covers the whole
        // call.
        const WayVerdict v = ClassifyWay(MapTags(c.tags), c.cycleRoute);
        EXPECT_EQ(v.kept, c.kept);
        EXPECT_EQ(v.reason, c.reason);
        EXPECT_EQ(v.oneway, c.oneway);
    }
}

// The name comes from the first of these that applies: the name tag, ref, the route's name, then a
// word for a roundabout or cycleway. A plain residential way gets an empty name.
TEST(TagTable, NamesWaysWithoutANameByRefRouteOrKind) {
    const std::string route = "Coast Route";
    EXPECT_EQ(WayName(MapTags(Tags{{"name", "Elm Road"}, {"ref", "B 27"}}), WayClass::Residential, &route),
              "Elm Road");
    EXPECT_EQ(WayName(MapTags(Tags{{"ref", "B 27"}}), WayClass::Secondary, &route), "B 27");
    EXPECT_EQ(WayName(MapTags(Tags{{"highway", "tertiary"}}), WayClass::Tertiary, &route), "Coast Route");
    EXPECT_EQ(WayName(MapTags(Tags{{"junction", "roundabout"}}), WayClass::Tertiary, nullptr), "Roundabout");
    EXPECT_EQ(WayName(MapTags(Tags{{"highway", "cycleway"}}), WayClass::Cycleway, nullptr), "Cycleway");
    EXPECT_EQ(WayName(MapTags(Tags{{"highway", "residential"}}), WayClass::Residential, nullptr), "");
}

// A car park ranks 0 without a name and 4 with one, while a town ranks 2 from its place tag alone.
TEST(TagTable, NamesLandmarksAndRanksPlaces) {
    EXPECT_EQ(ClassifyLandmark(MapTags(Tags{{"amenity", "drinking_water"}})).fallbackName, "Drinking water");
    EXPECT_TRUE(ClassifyLandmark(MapTags(Tags{{"mountain_pass", "yes"}})).is);
    EXPECT_FALSE(ClassifyLandmark(MapTags(Tags{{"amenity", "bench"}})).is);
    EXPECT_EQ(PlaceRank(MapTags(Tags{{"place", "town"}})), 2);
    EXPECT_EQ(PlaceRank(MapTags(Tags{{"amenity", "parking"}})), 0);  // a car park needs a name
    EXPECT_EQ(PlaceRank(MapTags(Tags{{"amenity", "parking"}, {"name", "P1"}})), 4);
}

// Cases cover trimming and collapsing blanks, abbreviating road words, and cutting at the byte
// limit. For example, "Kaiser-Wilhelm-Gedächtni" is 25 bytes because "ä" takes two.
TEST(ShortNames, FitTwentyFiveCharactersAndStillRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"Main Street", "Main Street"},
        {"  Old   Mill Road ", "Old Mill Road"},
        {"Old Ridge Mountain Lookout Road", "Old Ridge Mtn Lookout Rd"},
        {"North Saint Helena Boulevard East", "North Saint Helena Blvd E"},
        {"Kaiser-Wilhelm-Gedächtnisstraße", "Kaiser-Wilhelm-Gedächtni"},
        {"Avenida de los Reyes Católicos del Norte", "Avenida de los Reyes"},
    };
    for (const auto& [name, want] : cases) {
        const std::string got = ShortName(name, 25);
        EXPECT_EQ(got, want) << name;
        // The limit is checked in bytes, because size() counts bytes, not characters.
        EXPECT_LE(got.size(), 25u);
    }
    // A cut never splits a character: "ä" is two bytes, at bytes 24 and 25.
    EXPECT_EQ(ShortName("Xxxxxxxxxxxxxxxxxxxxxxxää", 25), "Xxxxxxxxxxxxxxxxxxxxxxxä");
}

// Each case carries a ref, so a name that OwnName rejects falls back to "D 6007" in WayName.
TEST(TagTable, NotesToMappersAreNoNames) {
    const std::pair<const char*, bool> cases[] = {
        {"Rue Grimaldi", true},       {"FIXME", false}, {"fixme: name?", false},
        {"Go here!", false},          {"???", false},   {"TODO", false},
        {"Please add name", false},   {"  ", false},    {"Addison Road", true},
        {"Golden Gate Avenue", true},
    };
    for (const auto& [name, isName] : cases) {
        const MapTags tags(Tags{{"name", name}, {"ref", "D 6007"}});
        EXPECT_EQ(OwnName(tags) != nullptr, isName) << name;
        // A rejected name must never reach the road name, even though it is the way's only name
        // tag.
        EXPECT_EQ(WayName(tags, WayClass::Primary, nullptr), isName ? name : "D 6007") << name;
    }
}

// Per language: a name too long for its field is abbreviated the way that language's signs do, and a
// name cut at a word never ends on a small word.
TEST(ShortNames, AbbreviateByTheNamesLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        // English
        {"Old Ridge Mountain Lookout Road", "Old Ridge Mtn Lookout Rd"},
        {"Roundabout at Boulevard Albert", "Roundabout at Blvd Albert"},
        // French: the small words inside go before any word is cut
        {"Boulevard de la Princesse Charlotte", "Bd Princesse Charlotte"},
        {"Avenue de la Costa et du Port", "Av. Costa et du Port"},
        {"Chemin de la Turbie vers le Col", "Ch. Turbie vers le Col"},
        // Spanish
        {"Calle de la Virgen de los Peligros", "C. Virgen de los Peligros"},
        {"Carretera de Castellón a Zaragoza", "Ctra. Castellón Zaragoza"},
        // Catalan
        {"Carrer de les Escoles Pies de Barcelona", "C. Escoles Pies Barcelona"},
        {"Avinguda del Paral·lel i del Port", "Av. Paral·lel i del Port"},
        // Portuguese: cut at a word, never after "da"
        {"Estrada Nacional da Serra da Estrela", "Estrada Nacional da Serra"},
        {"Rua Dom Pedro Quinto dos Santos", "Rua Dom Pedro Quinto"},
        // Italian
        {"Via Vittorio Emanuele Secondo di Savoia", "Via Vittorio Emanuele"},
        {"Piazza della Repubblica Italiana", "P.za Repubblica Italiana"},
        // German: compounds too, and a cut never leaves a hyphen
        {"Kaiser-Friedrich-Wilhelm-Straße", "Kaiser-Friedrich-Wilhelm"},
        {"Hauptstraße am Alten Marktplatz", "Hauptstraße am Alten"},
        {"Untere Bahnhofstraße Süd", "Untere Bahnhofstr. Süd"},
    };
    // The same byte check as above, applied to each language's abbreviations.
    for (const auto& [name, want] : cases) {
        const std::string got = ShortName(name, 25);
        EXPECT_EQ(got, want) << name;
        EXPECT_LE(got.size(), 25u) << name;
    }
}

// Equal inputs get equal short names. "East" and "West" both shorten to the same text, so the
// later one ends in " 2" instead. The repeats keep the short name of their first occurrence.
TEST(ShortNames, DifferentNamesNeverReadTheSame) {
    const std::vector<std::string> names = {"Old Ridge Mountain Lookout Road East", "Main Street",
                                            "Old Ridge Mountain Lookout Road West", "Main Street",
                                            "Old Ridge Mountain Lookout Road East"};
    const std::vector<std::string> got = UniqueShortNames(names, 25);
    EXPECT_EQ(got,
              (std::vector<std::string>{"Old Ridge Mtn Lookout Rd", "Main Street", "Old Ridge Mtn Lookout 2",
                                        "Main Street", "Old Ridge Mtn Lookout Rd"}));
}

// Every code returned is added to `taken`, so a later name whose first letters clash gets another
// code: Springdale gets SPN because SPR is taken.
TEST(ShortNames, StartCodesAreThreeLettersAndUnique) {
    std::set<std::string> taken;
    EXPECT_EQ(StartCode("Santa Cruz Harbor", taken), "SCH");
    EXPECT_EQ(StartCode("Springfield", taken), "SPR");
    EXPECT_EQ(StartCode("Springdale", taken), "SPN");
    for (int i = 0; i < 40; ++i) {
        const std::string code = StartCode("Oak", taken);
        EXPECT_EQ(code.size(), 3u) << code;
    }
    // 3 + 40 = 43 entries, so all forty "Oak" calls returned distinct codes.
    EXPECT_EQ(taken.size(), 43u);
}

}  // namespace

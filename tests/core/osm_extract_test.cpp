#include <gtest/gtest.h>

#include <algorithm>
#include <osmium/io/any_input.hpp>
#include <osmium/io/any_output.hpp>
#include <string>

#include "common/file_read.h"
#include "fake_platform.h"
#include "osm/extract_reader.h"
#include "osm/road_network.h"
#include "outcome_check.h"

namespace {

const std::string kFixture = std::string(RW_TEST_DATA) + "/osm/region.osm";

// The hand-made fixture as .osm.pbf, written by libosmium.
void writePbf(const std::string& path) {
    osmium::io::Reader reader{kFixture};
    osmium::io::Header header = reader.header();
    osmium::io::Writer writer{path, header, osmium::io::overwrite::allow};
    while (osmium::memory::Buffer buffer = reader.read()) writer(std::move(buffer));
    writer.close();
    reader.close();
}

TEST(ExtractReader, ReadsPbfAsXmlAndRefusesATruncatedFile) {
    TempDir dir;
    writePbf(dir.file("region.osm.pbf"));
    const auto xmlRead = ReadExtract(kFixture);
    const auto pbfRead = ReadExtract(dir.file("region.osm.pbf"));
    ASSERT_TRUE(Done(xmlRead));
    ASSERT_TRUE(Done(pbfRead));
    const ImportInput* xml = &xmlRead.value();
    const ImportInput* pbf = &pbfRead.value();
    ASSERT_EQ(pbf->ways.size(), xml->ways.size());
    for (size_t i = 0; i < xml->ways.size(); ++i) {
        EXPECT_EQ(pbf->ways[i].name, xml->ways[i].name);
        EXPECT_EQ(pbf->ways[i].nodes, xml->ways[i].nodes);
    }
    EXPECT_EQ(pbf->places.size(), xml->places.size());
    EXPECT_TRUE(pbf->hasExtent);
    EXPECT_DOUBLE_EQ(pbf->extent.west, -122.0);

    const std::string bytes = *ReadWholeFile(dir.file("region.osm.pbf"));
    dir.write("cut.osm.pbf", bytes.substr(0, bytes.size() * 2 / 3));
    const auto cut = ReadExtract(dir.file("cut.osm.pbf"));
    ASSERT_FALSE(cut.ok());
    EXPECT_NE(cut.problem().text.find("cannot be read as OpenStreetMap data"), std::string::npos)
        << cut.problem().text;
}

WayInput way(const std::string& name, std::vector<int64_t> nodes, int oneway = 0) {
    WayInput w;
    w.name = name;
    w.cls = WayClass::Residential;
    w.oneway = oneway;
    for (int64_t n : nodes) w.at.push_back({-121.0 + static_cast<double>(n) * 0.001, 37.0});
    w.nodes = std::move(nodes);
    return w;
}

std::vector<std::vector<int64_t>> merged(std::vector<WayInput> ways) {
    std::vector<std::vector<int64_t>> out;
    for (const NetRoad& r : MergeWays(std::move(ways))) out.push_back(r.nodes);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(MergeWays, JoinsEndToEndTurningTwoWayWaysButNeverOneWayOnes) {
    using Roads = std::vector<std::vector<int64_t>>;
    // A two-way way drawn backwards is turned round to continue the road.
    EXPECT_EQ(merged({way("A", {1, 2, 3}), way("A", {5, 4, 3})}), (Roads{{1, 2, 3, 4, 5}}));
    // A one-way way against the road is not; oneway=-1 runs against its node order.
    EXPECT_EQ(merged({way("A", {1, 2, 3}, 1), way("A", {5, 4, 3}, 1)}), (Roads{{1, 2, 3}, {5, 4, 3}}));
    EXPECT_EQ(merged({way("A", {1, 2, 3}, 1), way("A", {5, 4, 3}, -1)}), (Roads{{1, 2, 3, 4, 5}}));
    // Where three ends of one name meet, the road forks: nothing joins there.
    EXPECT_EQ(merged({way("A", {1, 2}), way("A", {2, 3}), way("A", {2, 4})}),
              (Roads{{1, 2}, {2, 3}, {2, 4}}));
    // Other names never join; a node repeated in a row is dropped.
    EXPECT_EQ(merged({way("A", {1, 2, 2}), way("B", {2, 3})}), (Roads{{1, 2}, {2, 3}}));
}

}  // namespace

namespace {

// Extracts list their relations after the ways, yet a way's fate and name hang on its cycle route.
TEST(ExtractReader, CycleRoutesListedAfterTheirWaysKeepAndNameThemInTheExtractsOrder) {
    const auto in = ReadExtract(std::string(RW_TEST_DATA) + "/osm/cycle_route.osm");
    ASSERT_TRUE(Done(in));
    struct Expected {
        int64_t id;
        std::string name;
        WayInput::Unnamed unnamed;
    };
    const std::vector<Expected> expected = {
        {10, "Main Street", WayInput::Unnamed::No},
        {11, "Coast Trail", WayInput::Unnamed::No},  // a footway ridden only because the route runs on it
        {12, "Coast Trail", WayInput::Unnamed::No},
        {13, "Quarry Road", WayInput::Unnamed::No},  // its own name beats the route's
        {15, "Roundabout", WayInput::Unnamed::Roundabout},
    };
    ASSERT_EQ(in.value().ways.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(in.value().ways[i].id, expected[i].id);
        EXPECT_EQ(in.value().ways[i].name, expected[i].name);
        EXPECT_EQ(in.value().ways[i].unnamed, expected[i].unnamed);
    }
    EXPECT_EQ(in.value().leftOut.Count("not a riding road class"), 1);  // the footway off the route
}

}  // namespace
